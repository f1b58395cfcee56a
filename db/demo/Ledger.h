#pragma once

#include "Municipality.h"
#include "TableWriter.h"

#include <QDate>
#include <QMap>

#include <functional>
#include <tuple>

namespace kaldademo {

// One double entry of the daily ledger: the same amount debited to one account and
// credited to another.
struct Posting {
    QDate date;
    int ie = 0;     // entry type
    int histo = 0;  // history code
    QString debit;
    QString credit;
    std::int64_t cents = 0;
    QString text;
    Binding binding;
};

// Writes the daily ledger (CONDIA) two balanced rows per posting, and keeps the
// movement of every account per unit, binding and month for the court's monthly
// balances and the closing entries.
class Ledger {
public:
    Ledger(fb::Transaction& transaction, const ChartOfAccounts& chart);

    void post(const Posting& posting);
    std::int64_t rowCount() const { return m_rows.count(); }

    struct Key {
        int empresa;
        QString balco;
        QString group, code;
        int month;
        bool operator<(const Key& other) const
        {
            return std::tie(empresa, balco, group, code, month)
                < std::tie(other.empresa, other.balco, other.group, other.code, other.month);
        }
    };
    struct Movement {
        std::int64_t debit = 0;
        std::int64_t credit = 0;
    };
    const QMap<Key, Movement>& movements() const { return m_movements; }

    // Debits minus credits of each account and binding whose code `wanted` accepts,
    // over the months from `firstMonth` to `lastMonth`.
    struct Balance {
        QString balco;
        Binding binding;
        std::int64_t cents;
    };
    std::vector<Balance> balances(const std::function<bool(const QString&)>& wanted, int firstMonth,
                                  int lastMonth) const;

private:
    void writeRow(const Posting& posting, const QString& balco, std::int64_t debit, std::int64_t credit);

    TableWriter m_rows;
    const ChartOfAccounts& m_chart;
    int m_entry = 0;
    QMap<Key, Movement> m_movements;
};

}  // namespace kaldademo

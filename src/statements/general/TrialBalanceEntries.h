#pragma once

#include "core/Decimal.h"
#include "core/Value.h"
#include "main/VinculoFilter.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace fb {
class Connection;
}

namespace veror {

// One entry the trial balance appends to its working copy of the ledger: an account
// entry (debit or credit) or a marker that only separates groups (no account).
struct WorkingEntry {
    QString balco;
    QString titco;  // markers: "SISTEMA PATRIMONIAL", ...
    QDate datae;
    int histo = 0;                       // 0: appended directly, with a description
    std::optional<core::Decimal> debit;  // the side not written stays empty
    std::optional<core::Decimal> credi;
    int ie = 0;
    QString discri;
    int imp = 0;  // batch number
    int seq = 0;
    QString tipo;  // budget type (year-end split)
};

enum class Side { Debit, Credit };

// Debits and credits of one account before the period and within it.
struct AccountSums {
    core::Decimal previousDebit, previousCredit, monthDebit, monthCredit;
};

// The trial balance's private copy of the ledger up to the period's last day: the
// year's entries (without the database's own result transfers, type 35, and in
// December without its closing entries, types 34 and 36) plus the transfers and closing
// entries computed here. Nothing is written to the accounting database.
//
// The database's entries are never copied row by row: every sum the trial balance and
// its adjustments need comes from one aggregate pass over the entries table, and only
// the few computed entries live in memory.
class TrialBalanceEntries {
public:
    // first/last: the period; vinculo restricts every selection by prefix.
    TrialBalanceEntries(fb::Connection& connection, QDate first, QDate last, Vinculo vinculo);

    // `salva_condia`: appends an entry of the current batch, next sequence number.
    void salva_condia(const QString& account, int history, const QDate& date, const core::Decimal& amount, int ie,
                      Side side);
    // Result transfer of every month (accounts 491101 → 451101/461101 and 391101 →
    // 351101/361101). Any failure is absorbed: the computed entries are dropped and the
    // trial balance goes on with the ledger as it stands.
    void CALCULO();
    // Year-end closing of December (budget result, split of 325101, 242101 → 241101);
    // errors reach the caller.
    void REVERSO();

    const std::vector<WorkingEntry>& appended() const { return m_appended; }
    // Sums per account of the working copy: the ledger entries and the appended ones.
    std::map<QString, AccountSums> sumsByAccount() const;
    // Every (account, unit) pair with an entry in the year, whatever its date or type.
    const std::vector<std::pair<QString, core::Value>>& accountsWithEntries() const { return m_accountsWithEntries; }

private:
    // What one pass over the year's entries gives per account, all within the vínculo
    // and up to the period's last day unless said otherwise.
    struct LedgerColumns {
        AccountSums kept;                             // every type but the database's transfers (35), untyped included
        AccountSums closing;                          // its closing entries (34 and 36), part of `kept`
        core::Decimal transferDebit, transferCredit;  // its transfers (35)
        core::Decimal openingDebit, openingCredit;    // types 1-3 dated 1 January, any date limit
        std::int64_t yearEndCount = 0;                // entries outside 34, 35 and 36
    };

    void readLedger();
    static void addToColumns(LedgerColumns& c, int ie, bool previous, const core::Decimal& debit,
                             const core::Decimal& credit, int count);
    // Debits minus credits (or the reverse) of the entries of every type but 34, 35, 36.
    core::Decimal yearEndBalance(const QString& account, bool creditBalance) const;
    void marker(const QString& caption, int ie);
    void appendDirect(const QString& account, const core::Decimal& amount, Side side, const QString& description,
                      const QString& tipo = {});
    void patrimonialTransfer(const core::Decimal& a, const core::Decimal& b, const core::Decimal& p,
                             const core::Decimal& n);
    void budgetClosing(const core::Decimal& e, const core::Decimal& v);
    void budgetTypePasses();

    fb::Connection& m_connection;
    QDate m_first;
    QDate m_last;
    Vinculo m_vinculo;
    std::map<QString, LedgerColumns> m_ledger;
    std::vector<std::pair<QString, core::Value>> m_accountsWithEntries;
    std::vector<WorkingEntry> m_appended;
    int m_imp = 0;
    int m_seq = 1;
    bool m_december = false;
};

}  // namespace veror

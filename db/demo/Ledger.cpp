/*
 * Posts each double entry as two CONDIA rows, debit first and then credit, both carrying the same
 * entry number. Alongside the rows it keeps running debit and credit totals per company, account,
 * vínculo and month. balances() reads these totals back, so balances come without querying the
 * table.
 */
#include "Ledger.h"

#include <map>

using namespace Qt::StringLiterals;

namespace kaldademo {

Ledger::Ledger(fb::Transaction& transaction, const ChartOfAccounts& chart)
    : m_rows(transaction, u"CONDIA"_s,
             {u"SEQUENCIA"_s, u"BALCO"_s, u"TITCO"_s, u"DATAE"_s, u"HISTO"_s, u"DEBIT"_s, u"CREDI"_s, u"IE"_s,
              u"DISCRI"_s, u"IMP"_s, u"SEQ"_s, u"VINGRUPO"_s, u"VINCODIGO"_s, u"AUTOMA"_s, u"EMPRESA"_s}),
      m_chart(chart)
{}

void Ledger::post(const Posting& posting)
{
    // Incremented before both rows are written, so the debit row and the credit row share the
    // entry number.
    ++m_entry;
    writeRow(posting, posting.debit, posting.cents, 0);
    writeRow(posting, posting.credit, 0, posting.cents);
}

void Ledger::writeRow(const Posting& posting, const QString& balco, std::int64_t debit, std::int64_t credit)
{
    const Binding& binding = posting.binding;
    // SEQUENCIA runs across all postings as the row count plus one. The title is cut to 30
    // characters, and IMP holds the month padded to three digits, so March gives "003".
    m_rows.add({static_cast<std::int64_t>(m_rows.count() + 1), balco, m_chart.title(balco).left(30), posting.date,
                posting.histo, money(debit), money(credit), posting.ie, posting.text,
                QString::number(posting.date.month()).rightJustified(3, u'0'), m_entry, binding.group, binding.code, 0,
                binding.empresa()});
    Movement& movement = m_movements[Key{binding.empresa(), balco, binding.group, binding.code, posting.date.month()}];
    movement.debit += debit;
    movement.credit += credit;
}

std::vector<Ledger::Balance> Ledger::balances(const std::function<bool(const QString&)>& wanted, int firstMonth,
                                              int lastMonth) const
{
    // A std::map keeps the result sorted by account, group and code. Each sum is debit minus
    // credit over the months from firstMonth to lastMonth inclusive; 500 debited in February and
    // 200 credited in March give 300 over months 1 to 3. Sums of zero are dropped.
    std::map<std::tuple<QString, QString, QString>, std::int64_t> sums;
    for (auto it = m_movements.cbegin(); it != m_movements.cend(); ++it) {
        const Key& k = it.key();
        if (k.month >= firstMonth && k.month <= lastMonth && wanted(k.balco))
            sums[{k.balco, k.group, k.code}] += it.value().debit - it.value().credit;
    }
    std::vector<Balance> result;
    for (const auto& [key, cents] : sums)
        if (cents != 0)
            result.push_back({std::get<0>(key), Binding{std::get<1>(key), std::get<2>(key)}, cents});
    return result;
}

}  // namespace kaldademo

#include "TrialBalanceEntries.h"

#include "core/NumberMask.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;

// Amounts of the ledger are kept to the cent, like the entries table.
constexpr int LedgerScale = 2;

const QString Patrimonial = u"SISTEMA PATRIMONIAL"_s;

// A query whose text holds "%F" where the vínculo condition goes (its columns qualified
// with `alias`) and the period parameters where it needs them: :FD the first day, :L1
// the day after the last (entries carry a time of day: the last day counts whole).
std::unique_ptr<fb::Query> prepare(fb::Connection& connection, QString sql, const Vinculo& vinculo,
                                   const QString& alias, const QDate& first, const QDate& last)
{
    const SqlCondition condition = vinculo.DEVOLVE_FILTRO(alias);
    sql.replace(u"%F"_s, condition.text);
    auto query = std::make_unique<fb::Query>(connection, sql);
    for (const auto& [name, value] : condition.params)
        query->bind(name, value);
    if (query->hasParameter(u"FD"_s))
        query->bind(u"FD"_s, first);
    if (query->hasParameter(u"L1"_s))
        query->bind(u"L1"_s, core::sql::dayAfter(last));
    return query;
}

// Two values as one key; an empty one is compared as the text " null ".
QString keyOf(const core::Value& first, const core::Value& second)
{
    const auto text = [](const core::Value& v) { return v.isNull() ? u" null "_s : v.toString(); };
    return text(first) + u'\x1f' + text(second);
}

}  // namespace

TrialBalanceEntries::TrialBalanceEntries(fb::Connection& connection, QDate first, QDate last, Vinculo vinculo)
    : m_connection(connection), m_first(first), m_last(last), m_vinculo(std::move(vinculo))
{
    readLedger();
}

void TrialBalanceEntries::salva_condia(const QString& account, int history, const QDate& date, const Decimal& amount,
                                       int ie, Side side)
{
    WorkingEntry entry;
    entry.balco = account;
    entry.histo = history;
    entry.datae = date;
    (side == Side::Debit ? entry.debit : entry.credi) = amount.rescaled(LedgerScale);
    entry.ie = ie;
    entry.imp = m_imp;
    entry.seq = m_seq++;
    m_appended.push_back(entry);
}

void TrialBalanceEntries::marker(const QString& caption, int ie)
{
    WorkingEntry entry;
    entry.titco = caption;
    entry.datae = m_last;
    entry.ie = ie;
    entry.imp = m_imp;
    entry.seq = m_seq++;
    m_appended.push_back(entry);
}

void TrialBalanceEntries::appendDirect(const QString& account, const Decimal& amount, Side side,
                                       const QString& description, const QString& tipo)
{
    WorkingEntry entry;
    entry.balco = account;
    entry.datae = m_last;
    (side == Side::Debit ? entry.debit : entry.credi) = amount.rescaled(LedgerScale);
    entry.ie = 36;
    entry.discri = description;
    entry.imp = m_imp;
    entry.tipo = tipo;
    m_appended.push_back(entry);
}

void TrialBalanceEntries::CALCULO()
{
    const std::size_t before = m_appended.size();
    const int batchBefore = m_imp;
    const int sequenceBefore = m_seq;
    try {
        fb::Query mexer(m_connection, u"select mexer from cadcli"_s);
        const QDate j(mexer.scalar().toString().trimmed().toInt(), 1, 1);
        const auto opening = [this](const QString& account, bool creditBalance) {
            const auto found = m_ledger.find(account);
            if (found == m_ledger.end())
                return Decimal();
            const LedgerColumns& c = found->second;
            return creditBalance ? c.openingCredit - c.openingDebit : c.openingDebit - c.openingCredit;
        };
        Decimal a = opening(u"351101"_s, false);
        Decimal b = opening(u"361101"_s, true);

        // The opening balances of the two result accounts compensate each other.
        if (b < a && b > Decimal()) {
            salva_condia(u"351101"_s, 466, j, b, 1, Side::Credit);
            salva_condia(u"391101"_s, 466, j, b, 1, Side::Debit);
            salva_condia(u"361101"_s, 466, j, b, 1, Side::Debit);
            salva_condia(u"391101"_s, 466, j, b, 1, Side::Credit);
            b = Decimal();
        } else if (b >= a && a > Decimal()) {
            salva_condia(u"361101"_s, 466, j, a, 1, Side::Debit);
            salva_condia(u"391101"_s, 466, j, a, 1, Side::Credit);
            salva_condia(u"351101"_s, 466, j, a, 1, Side::Credit);
            salva_condia(u"391101"_s, 466, j, a, 1, Side::Debit);
            a = Decimal();
        }
        (b < a ? b : a) = Decimal();

        // Every entry of the account up to the last day counts here, transfers included.
        Decimal r;
        if (const auto found = m_ledger.find(u"491101"_s); found != m_ledger.end()) {
            const LedgerColumns& c = found->second;
            r = c.kept.previousDebit + c.kept.monthDebit + c.transferDebit
                - (c.kept.previousCredit + c.kept.monthCredit + c.transferCredit);
        }
        const Decimal p = r >= Decimal() ? r : Decimal();
        const Decimal n = r < Decimal() ? -r : Decimal();

        m_imp = 700;
        marker(Patrimonial, 35);
        patrimonialTransfer(a, b, p, n);

        m_imp = 701;
        marker(u"SISTEMA ECONOMICO"_s, 35);
        if (r < Decimal()) {
            salva_condia(u"491101"_s, 469, m_last, -r, 35, Side::Debit);
            salva_condia(u"461101"_s, 470, m_last, -r, 35, Side::Credit);
        } else {
            salva_condia(u"491101"_s, 492, m_last, r, 35, Side::Credit);
            salva_condia(u"451101"_s, 491, m_last, r, 35, Side::Debit);
        }
    } catch (const std::exception&) {
        // The trial balance is still printed, from the ledger as it stands.
        m_appended.resize(before);
        m_imp = batchBefore;
        m_seq = sequenceBefore;
    }
}

void TrialBalanceEntries::patrimonialTransfer(const Decimal& a, const Decimal& b, const Decimal& p, const Decimal& n)
{
    const Decimal zero;
    const QDate l = m_last;
    const auto entry = [this, &l](const char16_t* account, const Decimal& amount, Side side, int history) {
        salva_condia(QString::fromUtf16(account), history, l, amount, 35, side);
    };
    if (b > zero && n != zero) {  // a
        entry(u"391101", n, Side::Debit, 466);
        entry(u"361101", n, Side::Credit, 468);
    }
    if (a != zero && n != zero && n < a) {  // b
        entry(u"391101", n, Side::Debit, 496);
        entry(u"351101", n, Side::Credit, 467);
    }
    if (a != zero && n != zero && n > a) {
        entry(u"391101", a, Side::Debit, 465);
        entry(u"391101", n - a, Side::Debit, 466);
        entry(u"351101", a, Side::Credit, 467);
        entry(u"361101", n - a, Side::Credit, 482);
    }
    if (b > zero && p != zero && p < b) {  // c
        entry(u"391101", p, Side::Credit, 484);
        entry(u"361101", p, Side::Debit, 494);
    }
    if (b > zero && p != zero && p > b) {
        entry(u"391101", b, Side::Credit, 493);
        entry(u"361101", b, Side::Debit, 495);
        entry(u"391101", p - b, Side::Credit, 484);
        entry(u"351101", p - b, Side::Debit, 482);
    }
    if (a != zero && p != zero) {  // d
        entry(u"391101", p, Side::Credit, 484);
        entry(u"351101", p, Side::Debit, 482);
    }
    if (a + b == zero && p != zero) {  // e
        entry(u"391101", p, Side::Credit, 484);
        entry(u"351101", p, Side::Debit, 482);
    }
    if (a + b == zero && n != zero) {
        entry(u"391101", n, Side::Debit, 466);
        entry(u"361101", n, Side::Credit, 468);
    }
}

void TrialBalanceEntries::REVERSO()
{
    m_december = true;
    std::erase_if(m_appended, [](const WorkingEntry& entry) { return entry.ie == 34 || entry.ie == 36; });

    const Decimal e = yearEndBalance(u"163101"_s, true);
    const Decimal v = yearEndBalance(u"153101"_s, false);

    m_imp = 800;
    marker(u"SISTEMA ORCAMENTARIO"_s, 36);
    budgetClosing(e, v);

    const Decimal c = yearEndBalance(u"325101"_s, true);
    if (c != Decimal()) {
        m_imp = 801;
        marker(Patrimonial, 36);
        appendDirect(u"325101"_s, c, Side::Debit, {});
        budgetTypePasses();
    }

    ++m_imp;
    const Decimal g = yearEndBalance(u"242101"_s, true);
    if (g != Decimal()) {
        ++m_imp;
        marker(u"SISTEMA FINANCEIRO"_s, 36);
        appendDirect(u"242101"_s, g, Side::Debit, u"Saldo desta conta transferido para conta 241101"_s);
        appendDirect(u"241101"_s, g, Side::Credit, u"Saldo Transferido da conta 242101"_s);
    }
}

void TrialBalanceEntries::budgetClosing(const Decimal& e, const Decimal& v)
{
    // The budget accounts are closed one by one: the expense allocations (1611, 1621)
    // on their credit balance, the revenue ones (1511, 1521) on their debit balance.
    const auto isExpense = [](const QString& a) { return a.startsWith(u"1611"_s) || a.startsWith(u"1621"_s); };
    const auto isRevenue = [](const QString& a) { return a.startsWith(u"1511"_s) || a.startsWith(u"1521"_s); };
    bool revenueEntries = false;
    for (const auto& [account, columns] : m_ledger)
        if (isExpense(account))
            if (const Decimal x = yearEndBalance(account, true); x > Decimal())
                salva_condia(account, 471, m_last, x, 36, Side::Debit);
    for (const auto& [account, columns] : m_ledger) {
        if (!isRevenue(account))
            continue;
        revenueEntries = revenueEntries || columns.yearEndCount > 0;
        if (const Decimal x = yearEndBalance(account, false); x > Decimal())
            salva_condia(account, 471, m_last, x, 36, Side::Credit);
    }
    if (revenueEntries) {
        salva_condia(u"163101"_s, 472, m_last, e, 36, Side::Debit);
        salva_condia(u"153101"_s, 473, m_last, e, 36, Side::Credit);
    }
    const auto amount = [](const Decimal& value) { return core::formatFloat(u"0.00"_s, value); };
    const QString description = u"Valor transf. da conta 153101-Receita Arrecadada, resultado da exec financ/orcam a "
                                u"saber: Receita Arrec:"_s
        + amount(v) + u" Despesa Realizd:"_s + amount(e);
    if (e >= v) {
        appendDirect(u"142101"_s, e - v, Side::Credit, description + u"  Deficit Verif:"_s + amount(e - v));
        salva_condia(u"153101"_s, 477, m_last, e - v, 36, Side::Debit);
    } else {
        appendDirect(u"132101"_s, v - e, Side::Debit, description + u"  Superav Verif:"_s + amount(v - e));
        salva_condia(u"153101"_s, 476, m_last, v - e, 36, Side::Credit);
    }
}

void TrialBalanceEntries::budgetTypePasses()
{
    // Account 325101 splits by expense class: other than personnel (321102), personnel
    // (321104), and personnel of code 3.1.90.13 (321105), each by budget type and unit:
    // what was committed and not paid in the year.
    struct Pass {
        QString account;
        QString description;
        bool rounded;
    };
    const Pass passes[] = {
        {u"321102"_s, u"Parte transf. da conta 325101"_s, true},
        {u"321104"_s, u"Parte transf. da conta 325101"_s, false},
        {u"321105"_s, u"Empenhada no exercício"_s, true},
    };
    struct Row {
        QString tipoorc;
        double credit = 0;  // committed
        double debit = 0;   // paid
    };
    std::vector<Row> rows[3];
    // Each ordinary allocation's class and its row: budget type and unit. An allocation
    // without economic class is not personnel expense: it goes with the other classes.
    // The allocations are few; the commitments and payments are many, so the engine sums
    // them by allocation alone and the sums are put together here.
    struct Share {
        std::size_t pass;
        std::size_t row;
    };
    QMultiHash<int, Share> shares;
    {
        fb::Query allocations(
            m_connection,
            u"select b.ficha, case when b.catec like '3.1.90.13%' then 2 when b.catec like '3.1%' then 1"
            u" else 0 end, b.tipoorc, v.empresa from desdis b join vincodigo v on v.vingrupo = "
            u"b.vingrupo and v.vincodigo = b.vincodigo where b.extra = 'N' and b.ficha is not null"_s);
        allocations.execute();
        QHash<QString, std::size_t> byKey[3];
        while (allocations.next()) {
            const auto p = static_cast<std::size_t>(allocations.value(1).toInt());
            const QString key = keyOf(allocations.value(2), allocations.value(3));
            auto found = byKey[p].constFind(key);
            if (found == byKey[p].cend()) {
                found = byKey[p].insert(key, rows[p].size());
                rows[p].push_back({allocations.value(2).toString()});
            }
            shares.insert(allocations.value(0).toInt(), {p, *found});
        }
    }
    struct Reading {
        QString sql;
        bool payments;
    };
    const Reading readings[] = {
        {u"select a.ficha, cast(sum(a.vadem) as double precision) from despes a where a.ficha is not null and "_s
             + core::sql::before(u"a.datae"_s, u"L1"_s) + u" %F group by 1"_s,
         false},
        // The payments of the completed orders, read from the orders' tables: summed by
        // commitment first, each commitment then read once for its allocation.
        {u"select a.ficha, cast(sum(p.paid) as double precision) from (select i.pkemp, sum(i.valor) paid"
         u" from ordpagemp i join ordpag o on o.ordpg = i.ordpg where o.comp = 'S' and "_s
             + core::sql::before(u"o.dtpag"_s, u"L1"_s)
             + u" group by i.pkemp) p join despes a on a.pkemp = p.pkemp where a.ficha is not null %F group by 1"_s,
         true},
    };
    for (const Reading& reading : readings) {
        const auto query = prepare(m_connection, reading.sql, m_vinculo, u"A"_s, m_first, m_last);
        query->execute();
        while (query->next()) {
            const double amount = query->value(1).toDouble();
            const auto [first, end] = shares.equal_range(query->value(0).toInt());
            for (auto share = first; share != end; ++share) {
                Row& row = rows[share->pass][share->row];
                (reading.payments ? row.debit : row.credit) += amount;
            }
        }
    }
    for (std::size_t p = 0; p < 3; ++p) {
        for (const Row& row : rows[p]) {
            const double difference = row.credit - row.debit;
            if (Decimal::fromDouble(difference, 2).isZero())
                continue;
            appendDirect(passes[p].account, Decimal::fromDouble(difference, passes[p].rounded ? 2 : 6), Side::Credit,
                         passes[p].description, row.tipoorc);
        }
    }
}

void TrialBalanceEntries::readLedger()
{
    // One pass over the year's entries, grouped by account, type, day and whether they
    // are within the vínculo: the engine sums each group once, and the sums are put
    // together here by what tells them apart (before or within the period, 1 January).
    // Grouping by the day costs the engine less than telling the periods apart itself.
    // An entry without type is none of the types singled out: it is kept like any
    // ordinary entry; one without date is after the period and on no 1 January.
    const auto query = prepare(m_connection,
                               u"select balco, empresa, ie, cast(datae as date), case when 1 = 1 %F then 1 else 0 end,"
                               u" coalesce(sum(debit), 0), coalesce(sum(credi), 0), count(*)"
                               u" from condia where balco is not null group by 1, 2, 3, 4, 5"_s,
                               m_vinculo, {}, m_first, m_last);
    query->execute();
    QSet<QString> accounts;
    while (query->next()) {
        const QString balco = query->value(0).toString();
        const core::Value empresa = query->value(1);
        if (const QString key = keyOf(query->value(0), empresa); !accounts.contains(key)) {
            accounts.insert(key);
            m_accountsWithEntries.emplace_back(balco, empresa);
        }
        LedgerColumns& c = m_ledger[balco];
        if (query->value(4).toInt() == 0)
            continue;  // outside the vínculo: the account is listed, its entries not summed
        const int ie = query->value(2).isNull() ? -1 : query->value(2).toInt();
        const QDate day = query->value(3).isNull() ? QDate() : query->value(3).toDate();
        const Decimal debit = query->value(5).toDecimal();
        const Decimal credit = query->value(6).toDecimal();
        if (day.isValid() && day <= m_last)
            addToColumns(c, ie, day < m_first, debit, credit, query->value(7).toInt());
        if (day.isValid() && day.month() == 1 && day.day() == 1 && ie >= 1 && ie <= 3) {
            c.openingDebit += debit;
            c.openingCredit += credit;
        }
    }
}

// A group of entries up to the period's last day, before the period or within it.
void TrialBalanceEntries::addToColumns(LedgerColumns& c, int ie, bool previous, const Decimal& debit,
                                       const Decimal& credit, int count)
{
    const auto add = [&](AccountSums& sums) {
        (previous ? sums.previousDebit : sums.monthDebit) += debit;
        (previous ? sums.previousCredit : sums.monthCredit) += credit;
    };
    if (ie == 35) {
        c.transferDebit += debit;
        c.transferCredit += credit;
        return;
    }
    add(c.kept);
    if (ie == 34 || ie == 36)
        add(c.closing);
    else
        c.yearEndCount += count;
}

Decimal TrialBalanceEntries::yearEndBalance(const QString& account, bool creditBalance) const
{
    const auto found = m_ledger.find(account);
    if (found == m_ledger.end())
        return {};
    const LedgerColumns& c = found->second;
    const Decimal debit = c.kept.previousDebit + c.kept.monthDebit - c.closing.previousDebit - c.closing.monthDebit;
    const Decimal credit =
        c.kept.previousCredit + c.kept.monthCredit - c.closing.previousCredit - c.closing.monthCredit;
    return creditBalance ? credit - debit : debit - credit;
}

std::map<QString, AccountSums> TrialBalanceEntries::sumsByAccount() const
{
    std::map<QString, AccountSums> sums;
    for (const auto& [balco, c] : m_ledger) {
        AccountSums& account = sums[balco];
        account = c.kept;
        if (m_december) {  // the database's own closing entries give way to ours
            account.previousDebit -= c.closing.previousDebit;
            account.previousCredit -= c.closing.previousCredit;
            account.monthDebit -= c.closing.monthDebit;
            account.monthCredit -= c.closing.monthCredit;
        }
    }
    for (const WorkingEntry& entry : m_appended) {
        if (entry.balco.isEmpty())
            continue;  // markers carry no amounts
        AccountSums& account = sums[entry.balco];
        const bool previous = entry.datae < m_first;
        (previous ? account.previousDebit : account.monthDebit) += entry.debit.value_or(Decimal());
        (previous ? account.previousCredit : account.monthCredit) += entry.credi.value_or(Decimal());
    }
    return sums;
}

}  // namespace veror

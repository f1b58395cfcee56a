#include "TrialBalanceEntries.h"

#include "core/NumberMask.h"
#include "core/fb/Query.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;

// Amounts of the ledger are kept to the cent, like the entries table.
constexpr int LedgerScale = 2;

const QString Patrimonial = u"SISTEMA PATRIMONIAL"_s;
const QString YearEndSelection = u"ie<>34 and ie<>35 and ie<>36 and datae<=:L"_s;

// A sum the database leaves null counts as zero.
QString difference(const QString& plus, const QString& minus)
{
    return u"coalesce(sum("_s + plus + u"),0)-coalesce(sum("_s + minus + u"),0)"_s;
}

}  // namespace

TrialBalanceEntries::TrialBalanceEntries(fb::Connection& connection, QDate first, QDate last, Vinculo vinculo)
    : m_connection(connection), m_first(first), m_last(last), m_vinculo(std::move(vinculo)),
      m_december(false)
{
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

// Runs a query whose text holds "%F" where the vínculo condition goes (with the given
// column alias) and the period parameters :FD, :L and :J where it needs them.
static void bindPeriod(fb::Query& query, const QDate& first, const QDate& last)
{
    if (query.hasParameter(u"FD"_s))
        query.bind(u"FD"_s, first);
    if (query.hasParameter(u"L"_s))
        query.bind(u"L"_s, last);
}

static fb::Query* prepare(std::unique_ptr<fb::Query>& holder, fb::Connection& connection, QString sql,
                          const Vinculo& vinculo, const QString& alias, const QDate& first, const QDate& last)
{
    const SqlCondition condition = vinculo.DEVOLVE_FILTRO(alias);
    sql.replace(u"%F"_s, condition.text);
    holder = std::make_unique<fb::Query>(connection, sql);
    for (const auto& [name, value] : condition.params)
        holder->bind(name, value);
    bindPeriod(*holder, first, last);
    return holder.get();
}

Decimal TrialBalanceEntries::sum(const QString& sql, const QString& alias) const
{
    std::unique_ptr<fb::Query> holder;
    return prepare(holder, m_connection, sql, m_vinculo, alias, m_first, m_last)->scalar().toDecimal();
}

void TrialBalanceEntries::CALCULO()
{
    const std::size_t before = m_appended.size();
    const int batchBefore = m_imp;
    const int sequenceBefore = m_seq;
    try {
        fb::Query mexer(m_connection, u"select mexer from cadcli"_s);
        const QDate j(mexer.scalar().toString().trimmed().toInt(), 1, 1);
        const QString opening = u" from condia where ie in (1,2,3) and extract(month from datae)=1 and "
                                u"extract(day from datae)=1 and balco=:CONTA %F"_s;
        const auto openingOf = [&opening](const QString& account) {
            return QString(opening).replace(u":CONTA"_s, u"'"_s + account + u"'"_s);
        };
        Decimal a = sum(u"select "_s + difference(u"debit"_s, u"credi"_s) + openingOf(u"351101"_s));
        Decimal b = sum(u"select "_s + difference(u"credi"_s, u"debit"_s) + openingOf(u"361101"_s));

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

        const Decimal r = sum(u"select "_s + difference(u"debit"_s, u"credi"_s)
                              + u" from condia where balco='491101' and datae<=:L %F"_s);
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

    const QString from = u" from condia where "_s + YearEndSelection;
    const Decimal e = sum(u"select "_s + difference(u"credi"_s, u"debit"_s) + from + u" and balco='163101' %F"_s);
    const Decimal v = sum(u"select "_s + difference(u"debit"_s, u"credi"_s) + from + u" and balco='153101' %F"_s);

    m_imp = 800;
    marker(u"SISTEMA ORCAMENTARIO"_s, 36);
    budgetClosing(from, e, v);

    const Decimal c = sum(u"select "_s + difference(u"credi"_s, u"debit"_s) + from + u" and balco='325101' %F"_s);
    if (c != Decimal()) {
        m_imp = 801;
        marker(Patrimonial, 36);
        appendDirect(u"325101"_s, c, Side::Debit, {});
        budgetTypePass(u"b.catec not like '3.1%'"_s, u"321102"_s, u"Parte transf. da conta 325101"_s, true);
        budgetTypePass(u"b.catec like '3.1%' and b.catec not like '3.1.90.13%'"_s, u"321104"_s,
                       u"Parte transf. da conta 325101"_s, false);
        budgetTypePass(u"b.catec like '3.1.90.13%'"_s, u"321105"_s, u"Empenhada no exercício"_s, true);
    }

    ++m_imp;
    const Decimal g = sum(u"select "_s + difference(u"credi"_s, u"debit"_s) + from + u" and balco='242101' %F"_s);
    if (g != Decimal()) {
        ++m_imp;
        marker(u"SISTEMA FINANCEIRO"_s, 36);
        appendDirect(u"242101"_s, g, Side::Debit, u"Saldo desta conta transferido para conta 241101"_s);
        appendDirect(u"241101"_s, g, Side::Credit, u"Saldo Transferido da conta 242101"_s);
    }
}

void TrialBalanceEntries::budgetClosing(const QString& from, const Decimal& e, const Decimal& v)
{
    struct Closing {
        QString accounts;
        QString balance;
        Side side;
    };
    const Closing closings[] = {
        {u"(balco like '1611%' or balco like '1621%')"_s, difference(u"credi"_s, u"debit"_s), Side::Debit},
        {u"(balco like '1511%' or balco like '1521%')"_s, difference(u"debit"_s, u"credi"_s), Side::Credit},
    };
    for (const Closing& closing : closings) {
        std::unique_ptr<fb::Query> holder;
        fb::Query* query = prepare(holder, m_connection,
                                   u"select balco, "_s + closing.balance + from + u" and "_s + closing.accounts
                                       + u" %F group by balco order by balco"_s,
                                   m_vinculo, {}, m_first, m_last);
        query->execute();
        while (query->next())
            if (const Decimal x = query->value(1).toDecimal(); x > Decimal())
                salva_condia(query->value(0).toString(), 471, m_last, x, 36, closing.side);
    }
    if (sum(u"select count(balco) as QTD"_s + from + u" and "_s + closings[1].accounts + u" %F"_s) > Decimal()) {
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

void TrialBalanceEntries::budgetTypePass(const QString& classCondition, const QString& account,
                                         const QString& description, bool rounded)
{
    struct Row {
        QString tipoorc;
        QString empresa;
        double credit = 0;  // committed
        double debit = 0;   // paid
    };
    std::vector<Row> rows;
    QHash<QString, std::size_t> byKey;
    // An empty budget type or unit is compared as the text " null ".
    const auto key = [](const core::Value& tipoorc, const core::Value& empresa) {
        const auto text = [](const core::Value& v) { return v.isNull() ? u" null "_s : v.toString(); };
        return text(tipoorc) + u'\x1f' + text(empresa);
    };
    const QString joins = u" join desdis b on a.ficha=b.ficha join vincodigo v on v.vingrupo=b.vingrupo and "
                          u"v.vincodigo=b.vincodigo where b.extra='N' and "_s
                          + classCondition;
    std::unique_ptr<fb::Query> holder;
    fb::Query* commitments = prepare(holder, m_connection,
                                     u"select b.tipoorc, v.empresa, cast(sum(a.vadem) as double precision) from despes a"_s
                                         + joins + u" and a.datae<=:L %F group by b.tipoorc, v.empresa"_s,
                                     m_vinculo, u"A"_s, m_first, m_last);
    commitments->execute();
    while (commitments->next()) {
        byKey.insert(key(commitments->value(0), commitments->value(1)), rows.size());
        rows.push_back({commitments->value(0).toString(), commitments->value(1).toString(),
                        commitments->value(2).toDouble(), 0});
    }
    fb::Query* payments = prepare(holder, m_connection,
                                  u"select b.tipoorc, v.empresa, cast(sum(a.vapag) as double precision) from viewvapag a"_s
                                      + joins + u" and a.dtpag<=:L %F group by b.tipoorc, v.empresa"_s,
                                  m_vinculo, u"A"_s, m_first, m_last);
    payments->execute();
    while (payments->next()) {
        const QString k = key(payments->value(0), payments->value(1));
        if (const auto found = byKey.constFind(k); found != byKey.cend()) {
            rows[*found].debit += payments->value(2).toDouble();
        } else {
            byKey.insert(k, rows.size());
            rows.push_back({payments->value(0).toString(), payments->value(1).toString(), 0,
                            payments->value(2).toDouble()});
        }
    }
    for (const Row& row : rows) {
        const double difference = row.credit - row.debit;
        if (Decimal::fromDouble(difference, 2).isZero())
            continue;
        appendDirect(account, Decimal::fromDouble(difference, rounded ? 2 : 6), Side::Credit, description,
                     row.tipoorc);
    }
}

std::map<QString, AccountSums> TrialBalanceEntries::sumsByAccount(
    std::vector<std::pair<QString, core::Value>>* accountsWithEntries) const
{
    // Every entry of the year is read once: the account list takes all of them, the sums
    // only those of the working copy (up to the last day, without the database's own
    // transfers and, in December, its closing entries, within the vínculo).
    QString counted = u"datae<=:L and ie<>35"_s;
    if (m_december)
        counted += u" and ie<>34 and ie<>36"_s;
    counted += u"%F"_s;
    const auto column = [&counted](const QString& when, const QString& amount) {
        return u"coalesce(sum(case when "_s + counted + u" and "_s + when + u" then "_s + amount + u" end),0)"_s;
    };
    const QString sql = u"select balco, empresa, "_s + column(u"datae<:FD"_s, u"debit"_s) + u", "_s
                        + column(u"datae<:FD"_s, u"credi"_s) + u", "_s + column(u"datae>=:FD"_s, u"debit"_s) + u", "_s
                        + column(u"datae>=:FD"_s, u"credi"_s)
                        + u" from condia where balco is not null group by balco, empresa"_s;
    std::map<QString, AccountSums> sums;
    std::unique_ptr<fb::Query> holder;
    fb::Query* query = prepare(holder, m_connection, sql, m_vinculo, {}, m_first, m_last);
    query->execute();
    while (query->next()) {
        const QString balco = query->value(0).toString();
        if (accountsWithEntries)
            accountsWithEntries->emplace_back(balco, query->value(1));
        AccountSums& account = sums[balco];
        account.previousDebit += query->value(2).toDecimal();
        account.previousCredit += query->value(3).toDecimal();
        account.monthDebit += query->value(4).toDecimal();
        account.monthCredit += query->value(5).toDecimal();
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

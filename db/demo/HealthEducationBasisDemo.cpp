#include "HealthEducationBasisDemo.h"

#include "Books.h"
#include "ChartCodes.h"
#include "DemoRandom.h"
#include "TableWriter.h"

#include "core/fb/Query.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

// Integer keys of these rows (collections, commitments, liquidations, orders, the decree
// and its alterations); text keys (cheque numbers) begin with "DD".
constexpr int FirstKey = 9'100'001;
constexpr std::uint64_t Seed = 9'100'000;
// Creditors of the register: the payroll and two suppliers of the schools.
constexpr int Payroll = 12;
constexpr int Suppliers[] = {1, 10};

using Monthly = std::array<std::int64_t, 13>;  // cents of each month, 1 to 12

// The revenue the minimum applications are measured against: the municipality's taxes
// and the constitutional transfers, with their fines and active debt.
const QStringList BasePrefixes = {
    u"1112.02"_s,    u"1113.05"_s, u"1112.08"_s, u"1112.04"_s,    u"1721.01.02"_s, u"1721.01.12"_s,
    u"1721.01.05"_s, u"1721.32"_s, u"1721.36"_s, u"1722.01.01"_s, u"1722.01.02"_s, u"1722.32"_s,
    u"1911.02"_s,    u"1911.38"_s, u"1911.39"_s, u"1911.40"_s,    u"1931.01"_s,    u"1931.11"_s,
    u"1931.12"_s,    u"1931.13"_s, u"1913.02"_s, u"1913.11"_s,    u"1913.12"_s,    u"1913.13"_s,
};

QString baseCondition()
{
    QStringList conditions;
    for (const QString& prefix : BasePrefixes)
        conditions << u"B.CODRE STARTING WITH '%1'"_s.arg(prefix);
    return conditions.join(u" OR "_s);
}

const QString FundRevenue = u"B.CODRE STARTING WITH '1724' OR (B.CODRE STARTING WITH '1325' AND B.TIPO = 'FU')"_s;

// A budget line the application pays on.
struct Line {
    int ficha = 0;
    QString balco, tipo, catec, cfpro, group, code;
};

// One minimum application: what it counts as paid (each condition over the
// apportionment A, the commitment B, its line C, the paying account D and the vínculos
// of the account E and of the line FD, summed apart) and the revenue deductions it counts
// as applied, the share of the revenue it reaches, the account that pays it, the line of
// the year before's payables with their element, and the year's lines with their shares
// in per mille.
struct Application {
    QString name;
    QStringList counted;
    QString deducted;
    int perMille = 0;
    QString account;
    std::optional<Line> payables;
    QString payablesElement;
    std::vector<std::pair<Line, int>> lines;
    bool payroll = true;
};

class Writer {
public:
    Writer(fb::Transaction& transaction, int year, Books& books)
        : m_transaction(transaction), m_year(year), m_books(books)
    {}

    void run()
    {
        fillThinMonths();
        const Monthly base = revenue(baseCondition());
        const Monthly fund = revenue(FundRevenue);
        apply(health(), base);
        apply(education(), base);
        apply(fundShare(u"FM"_s, 660, 740), fund);
        apply(fundShare(u"FO"_s, 180, 230), fund);
        writeSupplement();
    }

private:
    int nextKey() { return FirstKey + m_keys++; }

    Monthly monthly(const QString& sql)
    {
        fb::Query query(m_transaction, sql);
        query.bind(u"ANO"_s, m_year).execute();
        Monthly cents{};
        while (query.next())
            cents[query.value(0).toInt()] = query.value(1).toInt();
        return cents;
    }

    Monthly revenue(const QString& condition)
    {
        return monthly(u"SELECT EXTRACT(MONTH FROM A.DTLAN), CAST(ROUND(SUM(A.VAREC) * 100, 0) AS BIGINT) "
                       u"FROM RECEIT A JOIN RECDIS B ON B.FICHA = A.FICHA "
                       u"WHERE EXTRACT(YEAR FROM A.DTLAN) = :ANO AND ("_s
                       + condition + u") GROUP BY 1"_s);
    }

    Monthly paid(const QString& condition)
    {
        return monthly(u"SELECT EXTRACT(MONTH FROM A.DTLAN), CAST(ROUND(SUM(A.VALOR) * 100, 0) AS BIGINT) "
                       u"FROM RATEIO_PAGAMENTO A JOIN DESPES B ON B.PKEMP = A.PKEMP "
                       u"JOIN DESDIS C ON C.FICHA = B.FICHA JOIN DESCON D ON D.CONTA = A.CONTA "
                       u"LEFT JOIN VINCODIGO E ON E.VINGRUPO = D.VINGRUPO AND E.VINCODIGO = D.VINCODIGO "
                       u"LEFT JOIN VINCODIGO FD ON FD.VINGRUPO = C.VINGRUPO AND FD.VINCODIGO = C.VINCODIGO "
                       u"WHERE EXTRACT(YEAR FROM A.DTLAN) = :ANO AND ("_s
                       + condition + u") GROUP BY 1"_s);
    }

    static std::int64_t averageMonth(const Monthly& cents)
    {
        std::int64_t total = 0;
        for (int month = 1; month <= 12; ++month)
            total += cents[month];
        return total / 12;
    }

    // Revenue a real municipality collects every month and the generated year, which
    // collects as it commits, leaves thin: the union's and the state's shares (less the
    // fifth that forms the education fund) of a month whose base falls below three fifths
    // of the year's average month, and the fund's transfers of a month below the year's
    // average month or short of what the month pays the teachers.
    void fillThinMonths()
    {
        const Monthly base = revenue(baseCondition());
        const Monthly fund = revenue(FundRevenue);
        const Monthly teaching = paid(u"C.TIPO = 'FM' AND D.TIPO = 'FU'"_s);
        const std::int64_t baseFloor = averageMonth(base) * 3 / 5, fundFloor = averageMonth(fund);
        const QString own = u"VINGRUPO = '001' AND VINCODIGO = '001'"_s;
        const QString ownAccount = account(u"TIPO IS NULL AND "_s + own);
        const QString fundAccount = account(u"TIPO = 'FU'"_s);
        // Each share with its deduction: FPM and ICMS, as the municipality's shares of them weigh.
        const std::pair<int, int> shares[] = {
            {revenueLine(u"1721.01.02.00"_s, own), revenueLine(u"9721.01.02.00"_s, own)},
            {revenueLine(u"1722.01.01.00"_s, own), revenueLine(u"9722.01.01.00"_s, own)},
        };
        const int weights[] = {55, 45};
        const int fundLine = revenueLine(u"1724.01.00.00"_s, u"VINGRUPO = '003' AND VINCODIGO = '060'"_s);
        for (int month = 1; month <= 12; ++month) {
            const std::int64_t lacking = (baseFloor - base[month]) * (100 + m_random.between(0, 10)) / 100 / 100 * 100;
            if (lacking > 0 && !ownAccount.isEmpty())
                for (int i = 0; i < 2; ++i) {
                    const auto [line, deduction] = shares[i];
                    const std::int64_t cents = lacking * weights[i] / 100;
                    if (line == 0 || deduction == 0)
                        continue;
                    collect(line, day(month, 20), cents, ownAccount);
                    collect(deduction, day(month, 20), -cents / 5, ownAccount);
                }
            const std::int64_t needed = std::max(fundFloor, teaching[month] * 100 / 85);
            const std::int64_t transfer = (needed - fund[month]) * (100 + m_random.between(0, 10)) / 100 / 100 * 100;
            if (transfer > 0 && fundLine != 0 && !fundAccount.isEmpty())
                collect(fundLine, day(month, 10), transfer, fundAccount);
        }
    }

    int revenueLine(const QString& codre, const QString& binding)
    {
        fb::Query query(m_transaction,
                        u"SELECT FIRST 1 FICHA FROM RECDIS WHERE CODRE = :CODRE AND "_s + binding
                            + u" ORDER BY FICHA"_s);
        const core::Value ficha = query.bind(u"CODRE"_s, codre).scalar();
        return ficha.isNull() ? 0 : static_cast<int>(ficha.toInt());
    }

    void collect(int line, const QDate& date, std::int64_t cents, const QString& account)
    {
        m_books.collect(line, date, cents, account);
    }

    std::optional<Line> line(const QString& where)
    {
        fb::Query query(m_transaction,
                        u"SELECT FIRST 1 FICHA, BALCO, TIPO, CATEC, CFPRO, VINGRUPO, VINCODIGO "
                        u"FROM DESDIS WHERE "_s
                            + where + u" ORDER BY FICHA"_s);
        query.execute();
        if (!query.next())
            return std::nullopt;
        return Line{static_cast<int>(query.value(0).toInt()),
                    query.value(1).toString(),
                    query.value(2).toString(),
                    query.value(3).toString(),
                    query.value(4).toString(),
                    query.value(5).toString(),
                    query.value(6).toString()};
    }

    QString account(const QString& where)
    {
        fb::Query query(m_transaction, u"SELECT FIRST 1 CONTA FROM DESCON WHERE "_s + where + u" ORDER BY CONTA"_s);
        return query.scalar().toString();
    }

    void addLine(Application& application, const QString& where, int share)
    {
        if (const std::optional<Line> found = line(where))
            application.lines.push_back({*found, share});
    }

    // What a unit pays with its own resources (vínculo `group` "001"), from its account
    // of type `accountTipo`: its staff.
    Application ownResources(const QString& name, const QString& group, const QString& accountTipo, int lowPerMille,
                             int highPerMille)
    {
        const QString own = u"VINGRUPO = '%1' AND VINCODIGO = '001'"_s.arg(group);
        Application application;
        application.name = name;
        application.perMille = static_cast<int>(m_random.between(lowPerMille, highPerMille));
        application.account = account(u"TIPO = '%1' AND "_s.arg(accountTipo) + own);
        application.payables = line(u"EXTRA = 'S' AND BALCO = '%1' AND "_s.arg(chart::RestosProcessed) + own);
        application.payablesElement = u"3.1.90.11.00"_s;
        addLine(application, u"EXTRA = 'N' AND CATEC STARTING WITH '3.1.90.11' AND "_s + own, 800);
        addLine(application, u"EXTRA = 'N' AND CATEC STARTING WITH '3.1.90.13' AND "_s + own, 200);
        return application;
    }

    // Health services paid with the health fund's own resources.
    Application health()
    {
        Application application = ownResources(u"pessoal da saúde"_s, u"002"_s, u"SA"_s, 165, 190);
        application.counted = {u"C.FUNCAO = '10' AND E.TIPO = 'R' AND FD.TIPO = 'R'"_s};
        return application;
    }

    // Infant and fundamental education paid with own resources, their payables paid from
    // other than the education account, and what the base gives up to form the fund.
    Application education()
    {
        Application application = ownResources(u"pessoal da educação"_s, u"003"_s, u"EA"_s, 270, 300);
        application.counted = {u"C.TIPO IN ('EI', 'EF') AND E.TIPO = 'R'"_s,
                               u"C.EXTRA = 'S' AND C.BALCO STARTING WITH '3211' AND B.TIPO IN ('EI', 'EF') "
                               u"AND (D.TIPO IS NULL OR D.TIPO <> 'EA') AND E.TIPO = 'R'"_s};
        application.deducted = u"B.CODRE STARTING WITH '972'"_s;
        return application;
    }

    // A share of the education fund, paid from the fund's account: the teachers' pay
    // ("FM") or the rest of the schools' upkeep ("FO").
    Application fundShare(const QString& tipo, int lowPerMille, int highPerMille)
    {
        const bool teaching = tipo == u"FM"_s;
        const QString share = u"TIPO = '%1'"_s.arg(tipo);
        Application application;
        application.name = teaching ? u"remuneração do magistério"_s : u"manutenção das escolas"_s;
        application.counted = {u"C.TIPO = '%1' AND D.TIPO = 'FU'"_s.arg(tipo)};
        application.perMille = static_cast<int>(m_random.between(lowPerMille, highPerMille));
        application.account = account(u"TIPO = 'FU'"_s);
        application.payables = line(u"EXTRA = 'S' AND BALCO STARTING WITH '3211' AND "_s + share);
        application.payablesElement = teaching ? u"3.1.90.11.00"_s : u"3.3.90.30.00"_s;
        application.payroll = teaching;
        const QStringList elements =
            teaching ? QStringList{u"3.1.90.11"_s, u"3.1.90.13"_s} : QStringList{u"3.3.90.30"_s, u"3.3.90.39"_s};
        const int shares[] = {teaching ? 800 : 500, teaching ? 200 : 500};
        for (int i = 0; i < 2; ++i)
            addLine(application, u"EXTRA = 'N' AND CATEC STARTING WITH '%1' AND "_s.arg(elements[i]) + share,
                    shares[i]);
        return application;
    }

    // Tops each month up so that the expense accumulated since January reaches the
    // application's share of the revenue accumulated since January.
    void apply(const Application& application, const Monthly& income)
    {
        if (application.account.isEmpty())
            return;
        std::vector<Monthly> spent;
        for (const QString& condition : application.counted)
            spent.push_back(paid(condition));
        // Deductions are collected as negative revenue.
        const Monthly deducted = application.deducted.isEmpty() ? Monthly{} : revenue(application.deducted);
        std::int64_t revenueSoFar = 0, spentSoFar = 0;
        for (int month = 1; month <= 12; ++month) {
            revenueSoFar += income[month];
            spentSoFar -= deducted[month];
            for (const Monthly& part : spent)
                spentSoFar += part[month];
            const std::int64_t missing = revenueSoFar * application.perMille / 1000 - spentSoFar;
            // A real month pays a little more or less than what it lacks.
            const std::int64_t cents = missing * (1000 + m_random.between(-80, 80)) / 1000 / 100 * 100;
            if (cents < 1'000'00)
                continue;
            if (month <= 3 ? payPayables(application, month, cents) : payMonth(application, month, cents))
                spentSoFar += cents;
        }
    }

    // The year before's payables, taken up on 1 January and paid in the month.
    bool payPayables(const Application& application, int month, std::int64_t cents)
    {
        if (!application.payables)
            return false;
        const Line& payables = *application.payables;
        const QDate paidOn = day(month, 10);
        const bool processed = payables.balco == chart::RestosProcessed;
        writeCommitment(payables, application, QDate(m_year, 1, 1), processed ? QDate(m_year, 1, 1) : day(month, 5),
                        paidOn, cents, u"Pagamento de restos a pagar - "_s + application.name);
        return true;
    }

    // The month's commitments on the year's lines, by their shares.
    bool payMonth(const Application& application, int month, std::int64_t cents)
    {
        if (application.lines.empty())
            return false;
        std::int64_t left = cents;
        for (std::size_t i = 0; i < application.lines.size(); ++i) {
            const auto& [line, share] = application.lines[i];
            const std::int64_t part = i + 1 == application.lines.size() ? left : cents * share / 1000;
            left -= part;
            writeCommitment(line, application, day(month, 2), day(month, 18), day(month, 24), part,
                            application.name + u" - %1/%2"_s.arg(month, 2, 10, QChar(u'0')).arg(m_year));
            m_supplements[line.ficha] += part;
        }
        return true;
    }

    QDate day(int month, int day) const { return QDate(m_year, month, day); }

    void writeCommitment(const Line& line, const Application& application, const QDate& committed,
                         const QDate& liquidated, const QDate& paidOn, std::int64_t cents, const QString& history)
    {
        const int key = nextKey();
        const bool payables = line.catec.isEmpty();
        const int codif = application.payroll ? Payroll : Suppliers[m_random.below(2)];
        m_commitments.add({key, key, 0, line.ficha, codif, committed, money(cents), money(0), u"OR"_s,
                           line.tipo.isEmpty() ? core::Value() : core::Value(line.tipo),
                           payables ? core::Value() : core::Value(line.catec),
                           payables ? core::Value(application.payablesElement) : core::Value(),
                           payables ? core::Value(line.cfpro) : core::Value(),
                           u"%1/%2"_s.arg(key % 10'000, 4, 10, QChar(u'0')).arg(committed.year() - (payables ? 1 : 0)),
                           paidOn, liquidated, line.group, line.code});
        if (!payables)
            m_books.commit(committed, line.balco, line.catec, cents, Binding{line.group, line.code}, history);
        m_liquidations.add({nextKey(), key, 0, liquidated, money(cents)});
        const int order = nextKey();
        m_orders.add({order, paidOn, u"S"_s, history});
        m_ordered.add({order, key, 0, money(cents)});
        m_cheques.add({order, application.account, u"DD%1"_s.arg(order % 10'000, 4, 10, QChar(u'0')), money(cents)});
        m_apportioned.add({order, key, 0, application.account, key, paidOn, money(cents)});
        m_books.pay(paidOn, line.balco, cents, application.account, Binding{line.group, line.code}, history);
    }

    // The supplementary credit, by excess collection, that covers the year's lines.
    void writeSupplement()
    {
        if (m_supplements.empty())
            return;
        const int decree = nextKey();
        const QDate date(m_year, 4, 1);
        TableWriter(m_transaction, u"CADDECRETO"_s, {u"DECRETO"_s, u"DTLAN"_s, u"LEI"_s, u"DTLEI"_s, u"HISTORICO"_s})
            .add({decree, date, 1000 + m_year % 100, date.addDays(-5),
                  u"Abre crédito suplementar por excesso de arrecadação - saúde e FUNDEB"_s});
        TableWriter alterations(m_transaction, u"DESALD"_s,
                                {u"LANCAMENTO"_s, u"FICHA"_s, u"VALOR"_s, u"DTLAN"_s, u"DECRETO"_s, u"IE"_s});
        fb::Query altered(m_transaction, u"UPDATE DESDIS SET ALTDO = ALTDO + :VALOR WHERE FICHA = :FICHA"_s);
        for (const auto& [ficha, cents] : m_supplements) {
            const core::Value value = money((cents + 99'999) / 100'000 * 100'000);  // in whole thousands
            alterations.add({nextKey(), ficha, value, date, decree, 2});
            altered.bind(u"VALOR"_s, value).bind(u"FICHA"_s, ficha).execute();
        }
    }

    fb::Transaction& m_transaction;
    int m_year;
    Books& m_books;
    DemoRandom m_random{Seed + static_cast<std::uint64_t>(m_year)};
    int m_keys = 0;
    std::map<int, std::int64_t> m_supplements;  // ficha, cents committed on it
    TableWriter m_commitments{m_transaction,
                              u"DESPES"_s,
                              {u"PKEMP"_s, u"NEMPG"_s, u"SUBEM"_s, u"FICHA"_s, u"CODIF"_s, u"DATAE"_s, u"VADEM"_s,
                               u"ANULA"_s, u"TPEM"_s, u"TIPO"_s, u"CATEC"_s, u"CATEC_ANT"_s, u"CFPRO_ANT"_s, u"PROC"_s,
                               u"DTPAG"_s, u"VENCI"_s, u"VINGRUPO"_s, u"VINCODIGO"_s}};
    TableWriter m_liquidations{
        m_transaction, u"LIQUIDACAO"_s, {u"PKLIQ"_s, u"PKEMP"_s, u"NUMSUB"_s, u"DATAE"_s, u"VALOR"_s}};
    TableWriter m_orders{m_transaction, u"ORDPAG"_s, {u"ORDPG"_s, u"DTPAG"_s, u"COMP"_s, u"HISTORICO"_s}};
    TableWriter m_ordered{m_transaction, u"ORDPAGEMP"_s, {u"ORDPG"_s, u"PKEMP"_s, u"NUMSUB"_s, u"VALOR"_s}};
    TableWriter m_cheques{m_transaction, u"CHEQORD"_s, {u"ORDPG"_s, u"CONTA"_s, u"CHEQN"_s, u"VALOR"_s}};
    TableWriter m_apportioned{m_transaction,
                              u"RATEIO_PAGAMENTO"_s,
                              {u"ORDPG"_s, u"PKEMP"_s, u"NUMSUB"_s, u"CONTA"_s, u"NEMPG"_s, u"DTLAN"_s, u"VALOR"_s}};
};

}  // namespace

void writeHealthEducationBasis(fb::Transaction& transaction, int year, Books& books)
{
    Writer(transaction, year, books).run();
}

}  // namespace kaldademo

/*
 * Writes health restos a pagar carried over from the year before, each paid off during the year.
 * Writer::run first looks up the allocation, the health and free accounts, and the number of
 * creditors, and writes nothing if any of them is missing. For each plan item it writes one
 * commitment and one liquidation on 1 January, then one payment order per planned payment, each
 * with its cheque, its apportionment row and a Books::pay call. All rows draw their keys from one
 * counter.
 */
#include "HealthExpenseDemo.h"

#include "Books.h"
#include "DemoRandom.h"
#include "TableWriter.h"

#include "core/fb/Query.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

// Integer keys of these rows (commitments, liquidations, orders and commitment numbers).
constexpr int FirstKey = 91'000'001;
// The seed is not mixed with the year, so the generator starts from the same state every year.
constexpr std::uint64_t Seed = 91'000'000;

// Callers treat a null result as "not found".
core::Value first(fb::Transaction& transaction, const QString& sql)
{
    fb::Query query(transaction, sql);
    return query.scalar();
}

// One plan item, with the element and classification of its year of origin. Its number of payments
// sets how many random parts, orders and cheques it gets.
struct Restos {
    QString cfpro;
    QString catec;
    // Payments: month, and whether from the health account (else the free one).
    std::vector<std::pair<int, bool>> payments;
};

// Administration of the health system and its staff training: what the court admits as
// paid with next year's revenue when it leaves from an account other than health's.
const std::vector<Restos>& restosPlan()
{
    // Built once, on the first call; the order of its items fixes the order in which keys are
    // handed out.
    static const std::vector<Restos> plan = {
        {u"10.122.0301.2015"_s, u"3.3.90.39.00"_s, {{2, false}, {3, false}}},
        {u"10.122.0301.2015"_s, u"3.3.90.30.00"_s, {{3, true}, {5, false}}},
        {u"10.128.0301.2015"_s, u"3.3.90.36.00"_s, {{3, false}}},
        {u"10.131.0301.2015"_s, u"3.3.90.39.00"_s, {{4, true}}},
    };
    return plan;
}

class Writer {
public:
    Writer(fb::Transaction& transaction, int year, Books& books)
        : m_transaction(transaction), m_year(year), m_books(books)
    {}

    void run()
    {
        // This query and the next share the same WHERE and ORDER BY, so the ficha and the BALCO
        // come from the same allocation row.
        const core::Value restosFicha = first(m_transaction,
                                              u"SELECT FIRST 1 FICHA FROM DESDIS "
                                              u"WHERE BALCO LIKE '3211%' AND TIPO = 'SD' ORDER BY FICHA"_s);
        m_restosBalco =
            first(m_transaction,
                  u"SELECT FIRST 1 BALCO FROM DESDIS WHERE BALCO LIKE '3211%' AND TIPO = 'SD' ORDER BY FICHA"_s)
                .toString();
        const core::Value healthAccount =
            first(m_transaction,
                  u"SELECT FIRST 1 CONTA FROM DESCON WHERE TIPO = 'SA' AND VINGRUPO = '002' "
                  u"AND VINCODIGO = '001' ORDER BY CONTA"_s);
        const core::Value freeAccount =
            first(m_transaction,
                  u"SELECT FIRST 1 CONTA FROM DESCON WHERE TIPO IS NULL AND VINGRUPO = '001' "
                  u"AND VINCODIGO = '001' ORDER BY CONTA"_s);
        // This count is the range of the SKIP offset in creditor(). With zero creditors there is
        // nobody to pick, hence the early return below.
        m_creditors = static_cast<int>(first(m_transaction, u"SELECT COUNT(*) FROM DESFOR"_s).toInt());
        // Any missing lookup means nothing at all is written for the year.
        if (restosFicha.isNull() || healthAccount.isNull() || freeAccount.isNull() || m_creditors == 0)
            return;
        for (const Restos& restos : restosPlan())
            writeRestos(restos, static_cast<int>(restosFicha.toInt()), healthAccount.toString(),
                        freeAccount.toString());
    }

private:
    // Commitments, liquidations and orders share this counter. For example, the first plan item
    // gets commitment 91'000'001, liquidation 91'000'002, and orders 91'000'003 and 91'000'004.
    int nextKey() { return FirstKey + m_keys++; }
    // One of the municipality's creditors, whatever their codes.
    core::Value creditor()
    {
        fb::Query query(m_transaction, u"SELECT FIRST 1 SKIP :N CODIF FROM DESFOR ORDER BY CODIF"_s);
        // The row offset comes from m_random.below(m_creditors), on rows ordered by code.
        return query.bind(u"N"_s, static_cast<int>(m_random.below(m_creditors))).scalar();
    }

    // Processed restos a pagar taken up on 1 January, paid in parts during the year.
    void writeRestos(const Restos& restos, int ficha, const QString& healthAccount, const QString& freeAccount)
    {
        const int key = nextKey();
        const QDate opening(m_year, 1, 1);
        // One random part per payment, between 1'500'00 and 9'000'00 cents. The commitment is
        // their sum, so parts of 2'000'00 and 5'000'00 give a commitment and a liquidation of
        // 7'000'00.
        std::vector<std::int64_t> parts;
        for (std::size_t i = 0; i < restos.payments.size(); ++i)
            parts.push_back(m_random.between(1'500'00, 9'000'00));
        std::int64_t total = 0;
        for (const std::int64_t part : parts)
            total += part;
        // The element and classification are those of the year of origin.
        m_despes.add({key, key, ficha, creditor(), opening, money(total), money(0), u"OR"_s, u"SD"_s, core::Value(),
                      restos.catec, restos.cfpro, u"%1/%2"_s.arg(key % 10000, 4, 10, QChar(u'0')).arg(m_year - 1),
                      u"002"_s, u"001"_s});
        // The whole total is liquidated on the opening day, so every later order pays an amount
        // that is already liquidated.
        m_liquidations.add({nextKey(), key, 0, opening, money(total)});
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Payments and parts share the same index, one part per planned payment.
            const auto& [month, fromHealth] = restos.payments[i];
            const int order = nextKey();
            // Days 5 to 25 exist in every month, February included.
            const QDate date(m_year, month, static_cast<int>(m_random.between(5, 25)));
            m_orders.add({order, date, u"S"_s, u"Pagamento de restos a pagar - OP %1"_s.arg(order)});
            m_ordered.add({order, key, 0, money(parts[i])});
            // The cheque, the apportionment row and the books entry all name this one account.
            const QString& account = fromHealth ? healthAccount : freeAccount;
            // The cheque number is "HS" plus the order's last four digits, zero-padded; order
            // 91'000'003 gives "HS0003".
            m_cheques.add({order, account, u"HS%1"_s.arg(order % 10'000, 4, 10, QChar(u'0')), money(parts[i])});
            m_apportioned.add({order, key, 0, account, key, date, money(parts[i])});
            // Posts on m_restosBalco, which comes from the same allocation row as the commitment's
            // ficha.
            m_books.pay(date, m_restosBalco, parts[i], account, Binding{u"002"_s, u"001"_s},
                        u"Pagamento de restos a pagar - OP %1"_s.arg(order));
        }
    }

    fb::Transaction& m_transaction;
    int m_year;
    Books& m_books;
    QString m_restosBalco;
    DemoRandom m_random{Seed};
    int m_keys = 0;
    int m_creditors = 0;
    TableWriter m_despes{m_transaction,
                         u"DESPES"_s,
                         {u"PKEMP"_s, u"NEMPG"_s, u"FICHA"_s, u"CODIF"_s, u"DATAE"_s, u"VADEM"_s, u"ANULA"_s, u"TPEM"_s,
                          u"TIPO"_s, u"CATEC"_s, u"CATEC_ANT"_s, u"CFPRO_ANT"_s, u"PROC"_s, u"VINGRUPO"_s,
                          u"VINCODIGO"_s}};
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

void writeHealthExpenseDemo(fb::Transaction& transaction, int year, Books& books)
{
    if (year >= 2005)
        Writer(transaction, year, books).run();
}

}  // namespace kaldademo

/*
 * Writes last year's education and fund commitments as processed restos a pagar and pays them in
 * March. For each entry of the Payments table it finds the first matching action and bank account
 * and opens one allocation per slice on that slice's first use. It then writes the commitment, its
 * liquidation, the payment order, the cheque and the apportionment, and posts the payment through
 * Books. Entries whose action or account the municipality lacks are skipped without consuming a
 * key or a random draw.
 */
#include "EducationPayablesDemo.h"

#include "Books.h"

#include "DemoRandom.h"
#include "TableWriter.h"

#include <map>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

// Keys of this generator: allocations, commitments and orders from 96,000,001.
constexpr int FirstKey = 96'000'001;
constexpr int LiquidationKeyOffset = 500'000;  // liquidation keys, beside their commitments' in the same range

struct Payment {
    QString commitmentType;  // the education slice
    QString accountType;     // the paying account's type; empty for one without a type
    int day;                 // of March
};

// What each list of payables paid takes: education and fund accounts, an account of
// another kind and a collection account without a type.
const std::vector<Payment> Payments = {
    {u"EF"_s, u"EA"_s, 4},  {u"EI"_s, u"EA"_s, 11}, {u"EF"_s, QString(), 9},
    {u"EI"_s, u"CE"_s, 17}, {u"EF"_s, u"FA"_s, 23}, {u"FM"_s, u"FA"_s, 8},
    {u"FO"_s, u"FA"_s, 15}, {u"FM"_s, u"FU"_s, 21}, {u"FO"_s, QString(), 28},
};

const Action* actionOfType(const Municipality& m, const QString& tipo)
{
    // An action without elements is passed over because the commitment takes its first element as
    // CATEC_ANT.
    for (const Action& action : m.actions())
        if (action.tipo == tipo && !action.elements.isEmpty())
            return &action;
    return nullptr;
}

const BankAccount* accountOfType(const Municipality& m, const QString& tipo)
{
    // An empty tipo matches an account whose type is empty, which is how the collection account
    // without a type is found.
    for (const BankAccount& account : m.bankAccounts())
        if (account.tipo == tipo)
            return &account;
    return nullptr;
}

}  // namespace

void writeEducationPayables(fb::Transaction& transaction, const Municipality& m, int year, Books& books)
{
    // Seeded from the year alone, so the same year gives the same amounts, shares paid and
    // creditors.
    DemoRandom random(96'000'000ull + static_cast<std::uint64_t>(year));
    TableWriter desdis(transaction, u"DESDIS"_s,
                       {u"FICHA"_s, u"EXTRA"_s, u"BALCO"_s, u"TIPO"_s, u"CATEC"_s, u"CFPRO"_s, u"FUNCAO"_s,
                        u"SUBFUNCAO"_s, u"PROGRAMA"_s, u"PROJATIV"_s, u"PODER"_s, u"ORGAO"_s, u"UNIDADE"_s, u"CODLO"_s,
                        u"VINGRUPO"_s, u"VINCODIGO"_s});
    TableWriter despes(transaction, u"DESPES"_s,
                       {u"PKEMP"_s, u"NEMPG"_s, u"FICHA"_s, u"CODIF"_s, u"DATAE"_s, u"VADEM"_s, u"TPEM"_s, u"TIPO"_s,
                        u"CATEC_ANT"_s, u"CFPRO_ANT"_s, u"PROC"_s, u"VINGRUPO"_s, u"VINCODIGO"_s});
    TableWriter liquidations(transaction, u"LIQUIDACAO"_s,
                             {u"PKLIQ"_s, u"PKEMP"_s, u"NUMSUB"_s, u"DATAE"_s, u"VALOR"_s});
    TableWriter orders(transaction, u"ORDPAG"_s, {u"ORDPG"_s, u"DTPAG"_s, u"COMP"_s, u"HISTORICO"_s});
    TableWriter paid(transaction, u"ORDPAGEMP"_s, {u"ORDPG"_s, u"PKEMP"_s, u"NUMSUB"_s, u"VALOR"_s});
    TableWriter cheques(transaction, u"CHEQORD"_s, {u"ORDPG"_s, u"CONTA"_s, u"CHEQN"_s, u"VALOR"_s});
    TableWriter apportionment(transaction, u"RATEIO_PAGAMENTO"_s,
                              {u"ORDPG"_s, u"PKEMP"_s, u"NUMSUB"_s, u"CONTA"_s, u"NEMPG"_s, u"DTLAN"_s, u"VALOR"_s});
    std::map<QString, int> allocationOf;  // by slice
    int key = FirstKey;
    for (const Payment& payment : Payments) {
        const Action* action = actionOfType(m, payment.commitmentType);
        const BankAccount* account = accountOfType(m, payment.accountType);
        if (!action || !account)
            continue;
        const QString cfpro =
            action->funcao + u'.' + action->subfuncao + u'.' + action->programa + u'.' + action->projativ;
        if (!allocationOf.contains(payment.commitmentType)) {
            // Allocations are numbered from FirstKey in the order their slices are first written:
            // with none skipped, "EF" takes 96,000,001 and "EI" takes 96,000,002.
            const int ficha = FirstKey + static_cast<int>(allocationOf.size());
            allocationOf[payment.commitmentType] = ficha;
            desdis.add({ficha, u"S"_s, u"321101"_s, payment.commitmentType, core::Value(), cfpro, action->funcao,
                        action->subfuncao, action->programa, action->projativ, action->poder, action->orgao,
                        action->unidade, action->poder + action->orgao + action->unidade, action->binding.group,
                        action->binding.code});
        }
        const int pkemp = key++;
        // The number carries the year of origin. For year 2010 the first commitment gets 9 *
        // 100,000 + 96,000 + 0 = 996,000.
        const int nempg = (year - 1) % 100 * 100'000 + 96'000 + (pkemp - FirstKey);
        // Cents run from 80,000 to 2,000,099, that is 800.00 to 20,000.99.
        const std::int64_t committed = random.between(800, 20'000) * 100 + random.between(0, 99);
        // Most are paid whole; some leave a part for later.
        const std::int64_t cents = random.chance(70) ? committed : committed * random.between(30, 90) / 100;
        const QDate march(year, 3, payment.day);
        // Taken up on 1 January as processed restos a pagar: committed and liquidated then.
        const QDate opening(year, 1, 1);
        despes.add({pkemp, nempg, allocationOf[payment.commitmentType],
                    static_cast<int>(random.between(1, m.creditorCount())), opening, money(committed), u"OR"_s,
                    payment.commitmentType, action->elements.front(), cfpro,
                    u"96%1/%2"_s.arg(pkemp - FirstKey, 2, 10, QChar(u'0')).arg(year - 1), action->binding.group,
                    action->binding.code});
        liquidations.add({pkemp + LiquidationKeyOffset, pkemp, 0, opening, money(committed)});
        // The order reuses the commitment's key, while the liquidation sits 500,000 above it so
        // the two never share a number.
        const int ordpg = pkemp;
        orders.add({ordpg, march, u"S"_s, u"Pagamento de restos a pagar - empenho %1"_s.arg(nempg)});
        paid.add({ordpg, pkemp, 0, money(cents)});
        // Cheque numbers are "96" plus the commitment's index padded to four digits, so the first
        // is "960000".
        cheques.add({ordpg, account->conta, u"96%1"_s.arg(pkemp - FirstKey, 4, 10, QChar(u'0')), money(cents)});
        apportionment.add({ordpg, pkemp, 0, account->conta, nempg, march, money(cents)});
        // Only the paid cents move the bank account. They are posted against "321101", processed
        // restos a pagar, under the action's binding. A partial payment leaves the rest of the
        // liquidated amount unpaid.
        books.pay(march, u"321101"_s, cents, account->conta, action->binding,
                  u"Pagamento de restos a pagar - empenho %1"_s.arg(nempg));
    }
}

}  // namespace kaldademo

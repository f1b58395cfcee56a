/*
 * Writes two lines of FUNDEB restos a pagar for years from 2007 on, and pays three commitments on
 * each between May and November. run pairs the "FM" share with processed restos and the first "FU"
 * bank account, and the "FO" share with unprocessed restos and the first "FA" account. writeLine
 * opens the allocation, and writeCommitment writes each commitment's liquidation, order, cheque
 * and apportionment rows before posting the payment through Books. Keys come from one counter
 * shared by both lines, and the random sequence is seeded from the year.
 */
#include "FundYearDemo.h"

#include "Books.h"

#include "ChartCodes.h"
#include "DemoRandom.h"
#include "TableWriter.h"

#include "core/fb/Query.h"

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

// Keys of these rows: 97,000,001 onwards, clear of the rest of the generated year.
constexpr int FirstKey = 97'000'001;

// A fund payable: the budget line of the year of origin it was committed on and the
// account that pays it.
struct FundPayable {
    QString tipo;   // "FM" (60 %) or "FO" (40 %)
    QString balco;  // processed or unprocessed restos a pagar
    // This is an index into the municipality's bank accounts, or -1 when no account has the type.
    // The action stays null when no action has it.
    int account = -1;
    const Action* action = nullptr;
};

int firstAccountOfType(const Municipality& municipality, const QString& tipo)
{
    const std::vector<BankAccount>& accounts = municipality.bankAccounts();
    for (int i = 0; i < static_cast<int>(accounts.size()); ++i)
        if (accounts[i].tipo == tipo)
            return i;
    return -1;
}

const Action* firstActionOfType(const Municipality& municipality, const QString& tipo)
{
    for (const Action& action : municipality.actions())
        if (action.tipo == tipo)
            return &action;
    return nullptr;
}

class Writer {
public:
    Writer(fb::Transaction& transaction, const Municipality& municipality, Books& books)
        : m_transaction(transaction), m_m(municipality), m_books(books), m_random(97'000'000ull + municipality.year()),
          m_lines(transaction, u"DESDIS"_s,
                  {u"FICHA"_s, u"EXTRA"_s, u"BALCO"_s, u"TIPO"_s, u"CFPRO"_s, u"FUNCAO"_s, u"SUBFUNCAO"_s,
                   u"PROGRAMA"_s, u"PROJATIV"_s, u"PODER"_s, u"ORGAO"_s, u"UNIDADE"_s, u"CODLO"_s, u"DOTAC"_s,
                   u"ALTDO"_s, u"VINGRUPO"_s, u"VINCODIGO"_s}),
          m_commitments(transaction, u"DESPES"_s,
                        {u"PKEMP"_s, u"NEMPG"_s, u"SUBEM"_s, u"FICHA"_s, u"CODIF"_s, u"DATAE"_s, u"VADEM"_s, u"ANULA"_s,
                         u"TPEM"_s, u"TIPO"_s, u"CATEC_ANT"_s, u"PROC"_s, u"DTPAG"_s, u"VENCI"_s, u"VINGRUPO"_s,
                         u"VINCODIGO"_s}),
          m_liquidations(transaction, u"LIQUIDACAO"_s, {u"PKLIQ"_s, u"PKEMP"_s, u"NUMSUB"_s, u"DATAE"_s, u"VALOR"_s}),
          m_orders(transaction, u"ORDPAG"_s, {u"ORDPG"_s, u"DTPAG"_s, u"COMP"_s, u"HISTORICO"_s}),
          m_paid(transaction, u"ORDPAGEMP"_s, {u"ORDPG"_s, u"PKEMP"_s, u"NUMSUB"_s, u"VALOR"_s}),
          m_cheques(transaction, u"CHEQORD"_s, {u"ORDPG"_s, u"CONTA"_s, u"CHEQN"_s, u"VALOR"_s}),
          m_split(transaction, u"RATEIO_PAGAMENTO"_s,
                  {u"ORDPG"_s, u"PKEMP"_s, u"NUMSUB"_s, u"CONTA"_s, u"NEMPG"_s, u"DTLAN"_s, u"VALOR"_s})
    {}

    void run()
    {
        const FundPayable payables[] = {
            {u"FM"_s, chart::RestosProcessed, firstAccountOfType(m_m, u"FU"_s), firstActionOfType(m_m, u"FM"_s)},
            {u"FO"_s, chart::RestosUnprocessed, firstAccountOfType(m_m, u"FA"_s), firstActionOfType(m_m, u"FO"_s)},
        };
        for (const FundPayable& payable : payables)
            if (payable.account >= 0 && payable.action)
                writeLine(payable);
    }

private:
    // The payables line and its commitments, paid between May and November, after the
    // months whose statements the demo prints in March.
    void writeLine(const FundPayable& payable)
    {
        const Action& a = *payable.action;
        // The line and its commitments carry the paying account's binding, not the action's.
        const Binding& binding = m_m.bankAccounts()[payable.account].binding;
        // The line takes the current key without consuming it, so its FICHA equals the key of its
        // first commitment.
        const int ficha = m_key;
        m_lines.add({ficha, u"S"_s, payable.balco, payable.tipo,
                     a.funcao + u'.' + a.subfuncao + u'.' + a.programa + u'.' + a.projativ, a.funcao, a.subfuncao,
                     a.programa, a.projativ, a.poder, a.orgao, a.unidade, a.poder + a.orgao + a.unidade, money(0),
                     money(0), binding.group, binding.code});
        for (int i = 0; i < 3; ++i)
            writeCommitment(payable, ficha, QDate(m_m.year(), 5 + 3 * i, 8 + 5 * i));
    }

    void writeCommitment(const FundPayable& payable, int ficha, const QDate& paidOn)
    {
        const int key = m_key++;
        // Amounts run from 2,500.00 to 18,000.00, held in cents.
        const std::int64_t cents = m_random.between(2'500'00, 18'000'00);
        const QDate opening(m_m.year(), 1, 1);
        // Processed restos count as liquidated at the opening. Unprocessed ones are liquidated
        // twelve days before payment, so a payment on 8 May is liquidated on 26 April.
        const QDate liquidated = payable.balco == chart::RestosProcessed ? opening : paidOn.addDays(-12);
        const BankAccount& account = m_m.bankAccounts()[payable.account];
        const QString catec = payable.tipo == u"FM"_s ? u"3.1.90.11.00"_s : u"3.3.90.30.00"_s;
        const int codif = static_cast<int>(m_random.between(1, m_m.creditorCount()));
        // One key serves as PKEMP and NEMPG and as the liquidation, order and apportionment
        // number. PROC takes the key's last three digits and the year before: "97001/2009" for key
        // 97,000,001 in 2010.
        m_commitments.add({key, key, 0, ficha, codif, opening, money(cents), money(0), u"OR"_s, payable.tipo, catec,
                           u"97%1/%2"_s.arg(key % 1000, 3, 10, QChar(u'0')).arg(m_m.year() - 1), paidOn, liquidated,
                           account.binding.group, account.binding.code});
        m_liquidations.add({key, key, 0, liquidated, money(cents)});
        m_orders.add({key, paidOn, u"S"_s, u"Pagamento de restos a pagar do FUNDEB - empenho %1"_s.arg(key)});
        m_paid.add({key, key, 0, money(cents)});
        // The cheque number is "97" plus the key's last four digits, so "970001" for the first
        // key.
        m_cheques.add({key, account.conta, u"97%1"_s.arg(key % 10'000, 4, 10, QChar(u'0')), money(cents)});
        m_split.add({key, key, 0, account.conta, key, paidOn, money(cents)});
        m_books.pay(paidOn, payable.balco, cents, account.conta, account.binding,
                    u"Pagamento de restos a pagar do FUNDEB - empenho %1"_s.arg(key));
    }

    fb::Transaction& m_transaction;
    const Municipality& m_m;
    Books& m_books;
    DemoRandom m_random;
    int m_key = FirstKey;
    TableWriter m_lines, m_commitments, m_liquidations, m_orders, m_paid, m_cheques, m_split;
};

}  // namespace

void writeFundPayables(fb::Transaction& transaction, const Municipality& municipality, Books& books)
{
    // Earlier years write no fund payables at all.
    if (municipality.year() >= 2007)
        Writer(transaction, municipality, books).run();
}

}  // namespace kaldademo

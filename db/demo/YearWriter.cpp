/*
 * Turns a planned year into table rows and double-entry ledger postings inside the caller's
 * transaction. A single Writer walks the plan in a fixed order: registers, bank accounts,
 * allocations with the budget opening, revenue, commitments, payments, transfers, alterations and
 * side tables, then the month and year closing. Opening balances come near the end because each
 * bank account's opening is raised to cover its lowest month, which is known only once every
 * movement is in. Bank movements all pass through moveBank, which keeps running totals per account
 * and month, and ledger entries pass through post. The Writer is also the Books sink that the
 * health, education and fund writers post through, so their entries share the same ledger and bank
 * totals.
 */
#include "YearWriter.h"

#include "Books.h"
#include "ChartCodes.h"
#include "EducationPayablesDemo.h"
#include "FundYearDemo.h"
#include "HealthEducationBasisDemo.h"
#include "HealthExpenseDemo.h"
#include "Ledger.h"
#include "RegisterWriter.h"
#include "TableWriter.h"

#include "core/fb/Query.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <map>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

// Ledger history codes.
enum History {
    Opening = 1,
    RevenueHistory = 10,
    DeductionHistory = 11,
    CommitmentHistory = 20,
    AnnulmentHistory = 21,
    PaymentHistory = 30,
    TransferHistory = 40,
    AlterationHistory = 45,
    AssetHistory = 50,
    ContractHistory = 55,
    MonthResultHistory = 60,
    ClosingHistory = 90
};

// Entry types of the ledger: 1, 2, 3 the opening balances (financial, payables,
// assets), 4 the budget opening, 10 ordinary entries, 34 and 36 year-end closing, 35
// the transfer of the result.
enum EntryType {
    OpeningFinancial = 1,
    OpeningPayables = 2,
    OpeningAssets = 3,
    OpeningBudget = 4,
    Ordinary = 10,
    ClosingBudget = 34,
    ResultTransfer = 35,
    ClosingPayables = 36
};

QString describeElement(const QString& catec)
{
    static const std::vector<std::pair<QString, QString>> texts = {
        {u"3.1.90.11"_s, u"Folha de pagamento dos servidores"_s},
        {u"3.1.90.13"_s, u"Contribuição patronal ao INSS"_s},
        {u"3.1"_s, u"Despesas com pessoal e encargos"_s},
        {u"3.3.90.14"_s, u"Diárias para viagem a serviço"_s},
        {u"3.3.90.30"_s, u"Aquisição de material de consumo"_s},
        {u"3.3.90.39"_s, u"Prestação de serviços de manutenção"_s},
        {u"4.4.90.51"_s, u"Pavimentação asfáltica (Rua das Flores, Bairro Centro) conforme medição"_s},
        {u"4.4.90.52"_s, u"Aquisição de equipamentos e mobiliário"_s},
    };
    for (const auto& [prefix, text] : texts)
        if (catec.startsWith(prefix))
            return text;
    // An empty element belongs to an extra-budgetary allocation. Any other element not in the
    // table is described by its chart name in lower case.
    return catec.isEmpty() ? u"Recolhimento de contribuições retidas"_s
                           : u"Despesa com "_s + elementName(catec).toLower();
}

QString cfpro(const Action& action)
{
    // Joins the four program codes with dots. For example, funcao "04", subfuncao "122", programa
    // "0001" and projativ "2001" give "04.122.0001.2001".
    return action.funcao + u'.' + action.subfuncao + u'.' + action.programa + u'.' + action.projativ;
}

// Null for an empty text: the accounting system leaves unused codes null.
core::Value textOrNull(const QString& text)
{
    return text.isEmpty() ? core::Value() : core::Value(text);
}

// The restos a pagar account an unpaid commitment of the year goes to, by its element.
QString restosAccountOf(const QString& catec)
{
    // Employer contributions are tested before the broader "3.1" so they keep their own account.
    // Other personnel elements go to the personnel account, and every other element goes to the
    // unprocessed one.
    if (catec.startsWith(u"3.1.90.13"_s))
        return chart::RestosEmployer;
    return catec.startsWith(u"3.1"_s) ? chart::RestosPersonnel : chart::RestosUnprocessed;
}

bool isVariation(const QString& balco)
{
    // Accounts starting with 45 or 46 are the variation accounts that closeMonths clears each
    // month.
    return balco.startsWith(u"45"_s) || balco.startsWith(u"46"_s);
}

// Also implements Books, so the demo writers called from run post collections, commitments and
// payments through the same ledger, bank table and balance maps as the plan itself.
class Writer : public Books {
public:
    // The bank and RECEIT writers are prepared once because moveBank and postCollection add to
    // them from many methods. m_contracted is indexed directly by PKEMP, which the planner numbers
    // from 1 up to the commitment count, hence the extra slot.
    Writer(fb::Transaction& transaction, const Municipality& municipality, const YearPlan& plan)
        : m_transaction(transaction), m_m(municipality), m_plan(plan), m_ledger(transaction, municipality.chart()),
          m_bank(transaction, u"ORDCAI"_s,
                 {u"NUMORD"_s, u"CONTA"_s, u"DTLAN"_s, u"DEBIT"_s, u"CREDI"_s, u"NTRANSF"_s, u"HISTORICO"_s}),
          m_receit(transaction, u"RECEIT"_s, {u"LANCAMENTO"_s, u"FICHA"_s, u"VAREC"_s, u"DTLAN"_s, u"CONTA"_s}),
          m_contracted(plan.commitments.size() + 1, false)
    {
        // Books callbacks name accounts by CONTA, while the plan uses indexes; this map translates
        // between them.
        for (int i = 0; i < static_cast<int>(municipality.bankAccounts().size()); ++i)
            m_accountOf.insert(municipality.bankAccounts()[i].conta, i);
    }

    WrittenYear run()
    {
        // The registers go first so the rows written next can refer to them.
        writeRegisters(m_transaction, m_m);
        // DESCON rows must exist before settleBankBalances updates them at the end.
        writeBankRegister();
        writeAllocations();
        writeRevenue();
        // Commitments must come before payments: they fill m_contracted, which decides whether a
        // payment also executes a contract.
        writeCommitments();
        writePayments();
        writeTransfers();
        writeAlterations();
        writeAdvances();
        writeStock();
        writeAssetMovements();
        // These four writers post back through the Books overrides below, so they must run before
        // the month closing reads the variation balances.
        writeHealthExpenseDemo(m_transaction, m_plan.year, *this);
        writeEducationPayables(m_transaction, m_m, m_plan.year, *this);
        writeFundPayables(m_transaction, m_m, *this);
        writeHealthEducationBasis(m_transaction, m_plan.year, *this);
        // Runs after every ordinary posting of the year, because each month's result is taken from
        // the ledger as it stands.
        closeMonths();
        writeClosing();
        // Openings need every bank movement of the year, so they follow all writers that move
        // money, including the Books callbacks.
        writeOpenings();
        // Settled after the openings, whose 1 January credit is part of each final balance.
        settleBankBalances();
        // Last, because it sums every ledger movement, closing and opening entries included.
        if (m_plan.year >= 2013)
            writeCourtBalances();
        return {m_ledger.rowCount(), static_cast<std::int64_t>(m_plan.commitments.size()),
                static_cast<std::int64_t>(m_plan.orders.size())};
    }

    // Books
    void collect(int recdisFicha, const QDate& date, std::int64_t cents, const QString& conta) override
    {
        // RECDIS fichas are written as line index plus one, so subtracting one gives the revenue
        // line back.
        postCollection(recdisFicha - 1, m_accountOf.value(conta), date, cents);
    }

    void commit(const QDate& date, const QString& balco, const QString& catec, std::int64_t cents,
                const Binding& binding, const QString& text) override
    {
        // Unlike postCommitment, this posts the budget execution for every caller, together with
        // the payable and its loss.
        post(date, Ordinary, CommitmentHistory, chart::ExpenseExecuted, chart::ExpenseCommitted, cents, text, binding);
        postLoss(date, CommitmentHistory, balco, m_m.expenseVariationAccount(catec), cents, text, binding);
    }

    void pay(const QDate& date, const QString& balco, std::int64_t cents, const QString& conta, const Binding& binding,
             const QString& text) override
    {
        const int account = m_accountOf.value(conta);
        // The payable balco is debited and the bank account's balco credited. The bank row records
        // the same amount as money going out.
        post(date, Ordinary, PaymentHistory, balco, m_m.bankAccounts()[account].balco, cents, text, binding);
        moveBank(account, date, cents, 0, core::Value(), text);
    }

private:
    QDate firstDay() const { return QDate(m_plan.year, 1, 1); }
    QDate lastDay() const { return QDate(m_plan.year, 12, 31); }
    const Allocation& allocation(const Commitment& commitment) const
    {
        return m_plan.allocations[commitment.allocation];
    }
    // Assets of the prefecture are larger in a larger municipality.
    std::int64_t scaled(std::int64_t cents) const
    {
        // The porte value indexes the multipliers, so it must be 0, 1 or 2. For example, 45,000.00
        // becomes 225,000.00 at the second size and 1,125,000.00 at the third.
        return cents * std::vector<std::int64_t>{1, 5, 25}[static_cast<int>(m_m.porte())];
    }

    // A movement of a bank account: credit puts money in, debit takes it out.
    void moveBank(int account, const QDate& date, std::int64_t debit, std::int64_t credit, const core::Value& ntransf,
                  const QString& text)
    {
        // NUMORD is the running row count plus one, so bank rows are numbered in the order
        // moveBank is called.
        m_bank.add(
            {m_bank.count() + 1, m_m.bankAccounts()[account].conta, date, money(debit), money(credit), ntransf, text});
        // Balances grow by credit minus debit: a collection raises the account, and a cheque
        // lowers it.
        m_bankBalances[account] += credit - debit;
        // Slots 1 to 12 hold the net movement of each month; slot 0 is never written.
        m_bankMonths[account][date.month()] += credit - debit;
    }

    void post(const QDate& date, int ie, int histo, const QString& debit, const QString& credit, std::int64_t cents,
              const QString& text, const Binding& binding)
    {
        // Zero amounts leave no ledger row, so callers can pass differences and splits without
        // checking them. Texts are cut to 180 characters.
        if (cents != 0)
            m_ledger.post({date, ie, histo, debit, credit, cents, text.left(180), binding});
    }

    // A gain of the year: an asset grows (or a liability shrinks) against the
    // patrimonial result, and its twin in the variations system.
    void postGain(const QDate& date, int histo, const QString& debited, const QString& variation, std::int64_t cents,
                  const QString& text, const Binding& binding)
    {
        // A gain posts twice: the asset is debited against the patrimonial result, and the
        // variation account is credited against its counterpart.
        post(date, Ordinary, histo, debited, chart::PatrimonialResult, cents, text, binding);
        post(date, Ordinary, histo, chart::VariationCounterpart, variation, cents, text, binding);
    }

    // A loss of the year: a liability grows (or an asset shrinks).
    void postLoss(const QDate& date, int histo, const QString& credited, const QString& variation, std::int64_t cents,
                  const QString& text, const Binding& binding)
    {
        // Mirrors postGain: the patrimonial result is debited and the variation account debited
        // against its counterpart.
        post(date, Ordinary, histo, chart::PatrimonialResult, credited, cents, text, binding);
        post(date, Ordinary, histo, variation, chart::VariationCounterpart, cents, text, binding);
    }

    // The opening balance of a bank account: the municipality's, or more when the
    // year's movements would otherwise leave the account below zero at the end of a
    // month (real books never do), raised to whole thousands.
    std::int64_t openingCovering(int account) const
    {
        // This runs before writeOpenings credits the opening itself, so the monthly totals it
        // reads hold only the year's movements.
        const std::int64_t opening = m_m.bankAccounts()[account].openingCents;
        // running accumulates month by month from zero; lowest keeps the worst month-end figure,
        // never above zero.
        std::int64_t running = 0, lowest = 0;
        const auto found = m_bankMonths.find(account);
        for (int month = 1; month <= 12 && found != m_bankMonths.end(); ++month) {
            running += found->second[month];
            lowest = std::min(lowest, running);
        }
        // For example, with an opening of 5,000.00 and months netting -2,000.00 then -7,500.00,
        // the running total falls to -9,500.00. The opening cannot cover that, so the next line is
        // used.
        if (opening + lowest >= 0)
            return opening;
        // The shortfall alone is rounded up to whole thousands, without adding the planned
        // opening: -9,500.00 gives (950,000 + 99,999) / 100,000 = 10 thousands, so 10,000.00.
        return (-lowest + 99'999) / 100'000 * 100'000;
    }

    // Opening balances, written once the year's movements are known: the banks (type 1), the restos a pagar (type 2),
    // the assets, the funded debt and the compensation accounts (type 3). The funded debt sets the year's net position:
    // net assets, uncovered liabilities above the net assets, or nothing either way.
    void writeOpenings()
    {
        const Binding& own = m_m.own();
        std::int64_t netAssets = 0;
        for (int i = 0; i < static_cast<int>(m_m.bankAccounts().size()); ++i) {
            const BankAccount& account = m_m.bankAccounts()[i];
            const std::int64_t opening = openingCovering(i);
            // Kept for SALDOINICIAL when the bank register is settled.
            m_openings[i] = opening;
            // The opening is a bank credit dated 1 January, so it also enters the account's final
            // balance.
            moveBank(i, firstDay(), 0, opening, core::Value(), u"Saldo anterior"_s);
            post(firstDay(), OpeningFinancial, Opening, account.balco, chart::NetAssets, opening,
                 u"Saldo de abertura - "_s + account.recur, account.binding);
            netAssets += opening;
        }
        // Restos a pagar open at their full value, whatever is later annulled or paid. They credit
        // their allocation's payable account and lower the net assets.
        for (const Commitment& restos : m_plan.commitments)
            if (restos.restosAPagar) {
                post(firstDay(), OpeningPayables, Opening, chart::NetAssets, allocation(restos).balco, restos.cents,
                     u"Restos a pagar inscritos - empenho %1"_s.arg(restos.nempg), allocation(restos).binding);
                netAssets -= restos.cents;
            }
        // Asset amounts grow with the account's position in its list. For example, the second
        // movable account at the second size opens at (250,000.00 + 100,000.00) × 5 =
        // 1,750,000.00.
        std::vector<std::pair<QString, std::int64_t>> assets;
        for (int k = 0; k < m_m.movableAssetAccounts().size(); ++k)
            assets.emplace_back(m_m.movableAssetAccounts()[k], scaled(250'000'00 + 100'000'00 * k));
        for (int k = 0; k < m_m.immovableAssetAccounts().size(); ++k)
            assets.emplace_back(m_m.immovableAssetAccounts()[k], scaled(2'100'000'00 + 300'000'00 * k));
        // The active debt is split evenly among its accounts, and integer division drops any
        // remainder of cents.
        for (int k = 0; k < m_m.activeDebtAccounts().size(); ++k)
            assets.emplace_back(m_m.activeDebtAccounts()[k], scaled(620'000'00) / m_m.activeDebtAccounts().size());
        assets.emplace_back(chart::Securities, scaled(45'000'00));
        for (const auto& [balco, cents] : assets) {
            post(firstDay(), OpeningAssets, Opening, balco, chart::NetAssets, cents,
                 u"Saldo de abertura - "_s + m_m.accountTitle(balco), own);
            netAssets += cents;
        }
        const QString debt = u"Dívida fundada do exercício anterior"_s;
        // The funded debt is taken as a share of the accumulated net assets. With 1,000,000.00, a
        // net asset position posts 300,000.00 of debt. The uncovered case posts 800,000.00 of debt
        // plus 500,000.00 against the uncovered liabilities. The even case posts all 1,000,000.00,
        // so the net assets cancel.
        switch (m_plan.netPosition) {
        case NetPosition::NetAssets:
            post(firstDay(), OpeningAssets, Opening, chart::NetAssets, chart::FundedDebt, netAssets * 3 / 10, debt,
                 own);
            break;
        case NetPosition::Uncovered:
            post(firstDay(), OpeningAssets, Opening, chart::NetAssets, chart::FundedDebt, netAssets * 8 / 10, debt,
                 own);
            post(firstDay(), OpeningAssets, Opening, chart::UncoveredLiabilities, chart::FundedDebt, netAssets / 2,
                 u"Passivo real descoberto do exercício anterior"_s, own);
            break;
        case NetPosition::Even:
            post(firstDay(), OpeningAssets, Opening, chart::NetAssets, chart::FundedDebt, netAssets, debt, own);
            break;
        }
        // The compensation accounts open with the contracts still running from the previous year;
        // contract execution later draws on them.
        post(firstDay(), OpeningAssets, Opening, chart::ContractsInForce, chart::CompensationAccumulated,
             scaled(380'000'00), u"Contratos em execução do exercício anterior"_s, own);
        post(firstDay(), OpeningAssets, Opening, chart::GuaranteesReceived, chart::GuaranteeDepositors,
             scaled(54'000'00), u"Cauções de contratos em vigor"_s, own);
    }

    // The allocations, and the credit the budget authorises per element and binding.
    void writeAllocations()
    {
        TableWriter desdis(m_transaction, u"DESDIS"_s,
                           {u"FICHA"_s,   u"EXTRA"_s,     u"BALCO"_s,    u"TIPO"_s,     u"CATEC"_s,   u"CFPRO"_s,
                            u"FUNCAO"_s,  u"SUBFUNCAO"_s, u"PROGRAMA"_s, u"PROJATIV"_s, u"PODER"_s,   u"ORGAO"_s,
                            u"UNIDADE"_s, u"CODLO"_s,     u"DOTAC"_s,    u"ALTDO"_s,    u"CREDITO"_s, u"INCI"_s,
                            u"TIPOORC"_s, u"VINGRUPO"_s,  u"VINCODIGO"_s});
        // Appropriations are summed by element and binding, so allocations of different actions
        // that share both give a single budget-opening entry.
        std::map<std::tuple<QString, QString, QString>, std::int64_t> credit;  // element, group, code
        for (const Allocation& line : m_plan.allocations) {
            const Action& action = m_m.actions()[line.action];
            // Extra-budgetary allocations are written with a DOTAC of zero and get no budget
            // credit.
            const bool budgetary = line.extra == u"N"_s;
            // Every seventh allocation has no credit kind yet: the budget alterations
            // statement fills it in.
            const core::Value credito = line.ficha % 7 == 0 ? core::Value() : core::Value(u"OR"_s);
            desdis.add({line.ficha,
                        line.extra,
                        line.balco,
                        textOrNull(action.tipo),
                        textOrNull(line.catec),
                        cfpro(action),
                        action.funcao,
                        action.subfuncao,
                        action.programa,
                        action.projativ,
                        action.poder,
                        action.orgao,
                        action.unidade,
                        action.poder + action.orgao + action.unidade,
                        money(budgetary ? line.dotacCents : 0),
                        money(line.alteredCents),
                        credito,
                        textOrNull(action.inci),
                        action.tipo == u"SD"_s ? u"S"_s : u"F"_s,
                        line.binding.group,
                        line.binding.code});
            if (budgetary)
                credit[{line.catec, line.binding.group, line.binding.code}] += line.dotacCents;
        }
        // Sums of zero, such as a contingency allocation left at zero, produce no entry because
        // post skips them.
        for (const auto& [key, cents] : credit)
            post(firstDay(), OpeningBudget, Opening, chart::BudgetTransit, m_m.creditAccount(std::get<0>(key)), cents,
                 u"Despesa fixada no orçamento - "_s + std::get<0>(key), Binding{std::get<1>(key), std::get<2>(key)});
    }

    void writeRevenue()
    {
        const std::vector<RevenueLine>& lines = m_m.revenueLines();
        TableWriter recdis(m_transaction, u"RECDIS"_s,
                           {u"FICHA"_s, u"CODRE"_s, u"TIPO"_s, u"TOTOR"_s, u"EXTRA"_s, u"VINGRUPO"_s, u"VINCODIGO"_s});
        // Starts as a copy of the forecast; the loop below moves each deduction into the line it
        // deducts.
        std::vector<std::int64_t> net = m_plan.forecastCents;  // a deduction nets into its line
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            // RECDIS keeps each line's own forecast, so deduction lines stay negative here. FICHA
            // is the index plus one, which collect relies on.
            recdis.add({i + 1, lines[i].codre, textOrNull(lines[i].tipo), money(m_plan.forecastCents[i]), u"N"_s,
                        lines[i].binding.group, lines[i].binding.code});
            // For example, a line forecasting 100,000.00 with a deduction of -20,000.00 opens its
            // forecast account at 80,000.00, and the deduction line posts nothing.
            if (lines[i].deducts >= 0) {
                net[lines[i].deducts] += net[i];
                net[i] = 0;
            }
        }
        for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            post(firstDay(), OpeningBudget, Opening, m_m.forecastAccount(i), chart::BudgetTransit, net[i],
                 u"Receita prevista no orçamento - "_s + lines[i].codre, lines[i].binding);

        // Collections come after the budget opening and follow the plan's order of revenue
        // postings.
        for (const RevenuePosting& posting : m_plan.revenue)
            postCollection(posting.line, posting.account, posting.date, posting.cents);
    }

    // A collection (a deduction when negative) of a revenue line into a bank account.
    void postCollection(int lineIndex, int account, const QDate& date, std::int64_t cents)
    {
        const RevenueLine& line = m_m.revenueLines()[lineIndex];
        const BankAccount& bank = m_m.bankAccounts()[account];
        const QString variation = m_m.revenueVariationAccount(lineIndex);
        // Every posting gets a RECEIT row, and deductions carry a negative VAREC.
        m_receit.add({m_receit.count() + 1, lineIndex + 1, money(cents), date, bank.conta});
        // A collection credits the bank, realises the revenue in the budget system and books a
        // gain against the bank's balco.
        if (cents > 0) {
            const QString text = u"Arrecadação da receita "_s + line.codre;
            moveBank(account, date, 0, cents, core::Value(), u"Receita "_s + line.codre);
            post(date, Ordinary, RevenueHistory, chart::RevenueRealized, chart::RevenueExecuted, cents, text,
                 line.binding);
            postGain(date, RevenueHistory, bank.balco, variation, cents, text, line.binding);
        } else {
            const QString text = u"Dedução para formação do FUNDEB "_s + line.codre;
            moveBank(account, date, -cents, 0, core::Value(), u"Dedução para o FUNDEB"_s);
            post(date, Ordinary, DeductionHistory, chart::RevenueExecuted, chart::RevenueRealized, -cents, text,
                 line.binding);
            postLoss(date, DeductionHistory, bank.balco, variation, -cents, text, line.binding);
        }
    }

    // The variation account a commitment's expense goes to: its element's, or that of
    // the employer's contributions for the extra-budgetary ones.
    QString expenseVariation(const Commitment& c) const
    {
        const Allocation& line = allocation(c);
        // Extra-budgetary allocations have no element, so their expense goes to the
        // employer-contribution variation.
        return m_m.expenseVariationAccount(line.catec.isEmpty() ? u"3.1.90.13.00"_s : line.catec);
    }

    void writeCommitments()
    {
        TableWriter despes(m_transaction, u"DESPES"_s,
                           {u"PKEMP"_s,     u"PKEMPA"_s,    u"NEMPG"_s, u"SUBEM"_s, u"FICHA"_s,   u"CODIF"_s,
                            u"DATAE"_s,     u"VADEM"_s,     u"ANULA"_s, u"TPEM"_s,  u"TIPO"_s,    u"CATEC"_s,
                            u"CATEC_ANT"_s, u"CFPRO_ANT"_s, u"PROC"_s,  u"LICIT"_s, u"NUMLIC"_s,  u"NUMLICMOD"_s,
                            u"CONTRATO"_s,  u"PRODU"_s,     u"DTPAG"_s, u"VENCI"_s, u"RESERVA"_s, u"INCORPA"_s,
                            u"VINGRUPO"_s,  u"VINCODIGO"_s});
        TableWriter liquidations(m_transaction, u"LIQUIDACAO"_s,
                                 {u"PKLIQ"_s, u"PKEMP"_s, u"NUMSUB"_s, u"DATAE"_s, u"VALOR"_s});
        TableWriter contracts(m_transaction, u"CONTRATOS"_s, {u"CODIGO"_s, u"DTASSI"_s, u"DTVENCE"_s, u"DESCRICAO"_s});
        // Annulment rows take PKEMP values after the last commitment's, since commitments are
        // numbered 1 to the count.
        int annulmentKey = static_cast<int>(m_plan.commitments.size());
        // Tender counters are kept per modality index, so each modality numbers its own tenders
        // from 1.
        std::map<int, int> tenderNumbers;
        int contractNumber = 0;
        for (const Commitment& c : m_plan.commitments) {
            const Allocation& line = allocation(c);
            const Action& action = m_m.actions()[line.action];
            // Restos sit on extra-budgetary allocations with no element, so their element is taken
            // from the action's first one.
            const QString catec = c.restosAPagar ? action.elements.front() : line.catec;
            const QString produ = describeElement(catec);
            // lastPayment becomes DTPAG and the earliest liquidation becomes VENCI; both stay null
            // when no part reached that step.
            QDate lastPayment, firstLiquidation;
            for (const CommitmentPart& part : c.parts) {
                if (part.liquidated.isValid()) {
                    liquidations.add(
                        {liquidations.count() + 1, c.pkemp, part.numsub, part.liquidated, money(part.cents)});
                    firstLiquidation =
                        firstLiquidation.isValid() ? std::min(firstLiquidation, part.liquidated) : part.liquidated;
                }
                if (part.paid.isValid())
                    lastPayment = std::max(lastPayment, part.paid);
            }
            core::Value licit, numlic, numlicmod, contrato;
            if (c.tender >= 0) {
                const QString modality = tenderModalities()[c.tender];
                licit = modality;
                // Every dispensation text, whatever its case, keeps its modality but gets no
                // tender number or contract.
                if (!modality.startsWith(u"DISPENSA"_s, Qt::CaseInsensitive)) {
                    // Tenders are numbered per modality within the year ("0012/16").
                    const QString number = u"%1/%2"_s.arg(++tenderNumbers[c.tender] % 10000, 4, 10, QChar(u'0'))
                                               .arg(m_plan.year % 100, 2, 10, QChar(u'0'));
                    numlic = number;
                    numlicmod = modality.left(2) + u' ' + number;
                    // Only tendered commitments of at least 20,000.00 get a contract. Contracts
                    // are numbered by the year and a five-digit counter, so the first of 2016 is
                    // "1600001".
                    if (c.cents >= 20'000'00) {
                        contrato = u"%1%2"_s.arg(m_plan.year % 100, 2, 10, QChar(u'0'))
                                       .arg(++contractNumber % 100000, 5, 10, QChar(u'0'));
                        // The contract is signed two days before the commitment and expires a year
                        // after it.
                        contracts.add({contrato, c.date.addDays(-2), c.date.addDays(365), produ});
                        // Signed two days before, but never among the opening entries of 1 January.
                        post(std::max(c.date.addDays(-2), firstDay().addDays(1)), Ordinary, ContractHistory,
                             chart::ContractsInForce, chart::CompensationOfYear, c.cents,
                             u"Contrato "_s + contrato.toString() + u" assinado"_s, c.binding);
                        m_contracted[c.pkemp] = true;
                    }
                }
            }
            // Extra-budgetary allocations other than restos get a null TIPO.
            const QString tipo = line.extra == u"N"_s || c.restosAPagar ? action.tipo : QString();
            const core::Value incorpa = catec.startsWith(u"4.4.90.51"_s) ? core::Value(u"N"_s) : core::Value();
            // PROC joins the last four digits of PKEMP with the commitment's year: PKEMP 12345
            // dated 2016 gives "2345/2016".
            const QString proc = u"%1/%2"_s.arg(c.pkemp % 10000, 4, 10, QChar(u'0')).arg(c.date.year());
            // The commitment's own row has a null PKEMPA. SUBEM holds the part count only when
            // there are several parts. Restos move their element and program into CATEC_ANT and
            // CFPRO_ANT and leave CATEC null.
            despes.add({c.pkemp,
                        core::Value(),
                        c.nempg,
                        c.parts.size() > 1 ? static_cast<int>(c.parts.size()) : 0,
                        line.ficha,
                        c.codif,
                        c.date,
                        money(c.cents),
                        money(c.annulledCents()),
                        c.tpem,
                        textOrNull(tipo),
                        c.restosAPagar ? core::Value() : textOrNull(catec),
                        c.restosAPagar ? core::Value(catec) : core::Value(),
                        c.restosAPagar ? core::Value(cfpro(action)) : core::Value(),
                        proc,
                        licit,
                        numlic,
                        numlicmod,
                        contrato,
                        produ,
                        lastPayment.isValid() ? core::Value(lastPayment) : core::Value(),
                        firstLiquidation.isValid() ? core::Value(firstLiquidation) : core::Value(),
                        c.reserve ? core::Value(c.reserve) : core::Value(),
                        incorpa,
                        c.binding.group,
                        c.binding.code});
            // Each annulment is a DESPES row of its own with a negative VADEM, linked to its
            // commitment through PKEMPA and sharing its number and process.
            for (const Annulment& annulment : c.annulments)
                despes.add({++annulmentKey,
                            c.pkemp,
                            c.nempg,
                            0,
                            line.ficha,
                            c.codif,
                            annulment.date,
                            money(-annulment.cents),
                            money(0),
                            c.tpem,
                            textOrNull(tipo),
                            textOrNull(catec),
                            core::Value(),
                            core::Value(),
                            proc,
                            core::Value(),
                            core::Value(),
                            core::Value(),
                            core::Value(),
                            u"Anulação do empenho %1"_s.arg(c.nempg),
                            core::Value(),
                            core::Value(),
                            core::Value(),
                            core::Value(),
                            c.binding.group,
                            c.binding.code});
            // Postings follow the rows, so the contract entry above precedes the commitment's own
            // entries.
            postCommitment(c, line);
        }
        TableWriter reserves(m_transaction, u"RESERVA"_s, {u"NUMRES"_s, u"FICHA"_s, u"VALOR"_s, u"DATA"_s});
        for (const Reserve& reserve : m_plan.reserves)
            reserves.add(
                {reserve.numres, m_plan.allocations[reserve.allocation].ficha, money(reserve.cents), reserve.date});
    }

    // A commitment executes the budget (budget system) and creates a payable, a loss
    // of the year (financial and variations systems); an annulment undoes part of it.
    // Reserves post nothing; the restos a pagar were posted on 1 January, and their
    // cancellation is a gain.
    void postCommitment(const Commitment& c, const Allocation& line)
    {
        // Reserve commitments post nothing; only their rows are written.
        if (c.tpem == u"RD"_s)
            return;
        // Restos were posted with the openings. Only their cancellations post here, as gains that
        // release the payable.
        if (c.restosAPagar) {
            for (const Annulment& annulment : c.annulments)
                postGain(annulment.date, AnnulmentHistory, line.balco, chart::RestosCancelled, annulment.cents,
                         u"Cancelamento de restos a pagar - empenho %1"_s.arg(c.nempg), c.binding);
            return;
        }
        // Extra-budgetary commitments skip the budget system but still create the payable and its
        // loss.
        const bool budgetary = line.extra == u"N"_s;
        const QString text = u"Empenho %1 - ficha %2"_s.arg(c.nempg).arg(line.ficha);
        if (budgetary)
            post(c.date, Ordinary, CommitmentHistory, chart::ExpenseExecuted, chart::ExpenseCommitted, c.cents, text,
                 c.binding);
        postLoss(c.date, CommitmentHistory, line.balco, expenseVariation(c), c.cents, text, c.binding);
        // Each annulment reverses both systems for the amount taken off, dated on its own day.
        for (const Annulment& annulment : c.annulments) {
            const QString undo = u"Anulação do empenho %1"_s.arg(c.nempg);
            if (budgetary)
                post(annulment.date, Ordinary, AnnulmentHistory, chart::ExpenseCommitted, chart::ExpenseExecuted,
                     annulment.cents, undo, c.binding);
            postGain(annulment.date, AnnulmentHistory, line.balco, expenseVariation(c), annulment.cents, undo,
                     c.binding);
        }
    }

    void writePayments()
    {
        struct Item {
            const Commitment* commitment;
            const CommitmentPart* part;
        };
        // Parts are grouped by order, and ordpg minus one is the slot. The pointers stay valid
        // because the plan is not modified while writing.
        std::vector<std::vector<Item>> items(m_plan.orders.size());
        for (const Commitment& c : m_plan.commitments)
            for (const CommitmentPart& part : c.parts)
                if (part.order)
                    items[part.order - 1].push_back({&c, &part});

        TableWriter orders(m_transaction, u"ORDPAG"_s, {u"ORDPG"_s, u"DTPAG"_s, u"COMP"_s, u"HISTORICO"_s});
        TableWriter paid(m_transaction, u"ORDPAGEMP"_s, {u"ORDPG"_s, u"PKEMP"_s, u"NUMSUB"_s, u"VALOR"_s});
        TableWriter cheques(m_transaction, u"CHEQORD"_s, {u"ORDPG"_s, u"CONTA"_s, u"CHEQN"_s, u"VALOR"_s});
        TableWriter apportionment(
            m_transaction, u"RATEIO_PAGAMENTO"_s,
            {u"ORDPG"_s, u"PKEMP"_s, u"NUMSUB"_s, u"CONTA"_s, u"NEMPG"_s, u"DTLAN"_s, u"VALOR"_s});
        std::map<int, int> lastCheque;
        for (const PaymentOrder& order : m_plan.orders) {
            orders.add({order.ordpg, order.date, order.paid ? u"S"_s : u"N"_s,
                        u"Ordem de pagamento nº %1"_s.arg(order.ordpg)});
            std::map<int, std::int64_t> perAccount;
            bool firstApportionment = true;
            for (const Item& item : items[order.ordpg - 1]) {
                const Commitment& c = *item.commitment;
                // Unpaid orders still list their parts, but the code below writes no
                // apportionment, ledger entry, cheque or bank movement for them.
                paid.add({order.ordpg, c.pkemp, item.part->numsub, money(item.part->cents)});
                if (!order.paid)
                    continue;
                const int main = m_m.mainAccount(order.binding);
                std::vector<std::pair<int, std::int64_t>> shares = {{main, item.part->cents}};
                // A split order pays 60% from the main account and the rest from the first
                // collection account. The planner splits only when such an account exists. For
                // example, 1,000.01 is split into 600.00 and 400.01.
                if (order.splitAcrossAccounts) {
                    const std::int64_t first = item.part->cents * 6 / 10;
                    shares = {{main, first}, {m_m.collectionAccounts().front(), item.part->cents - first}};
                }
                const QString text = u"Pagamento do empenho %1 - OP %2"_s.arg(c.nempg).arg(order.ordpg);
                for (const auto& [account, cents] : shares) {
                    // In an out-of-step order, only the first apportionment row is written 1.00
                    // short. The cheques and the ledger still carry the full amount.
                    const std::int64_t apportioned = order.outOfStep && firstApportionment ? cents - 1'00 : cents;
                    firstApportionment = false;
                    apportionment.add({order.ordpg, c.pkemp, item.part->numsub, m_m.bankAccounts()[account].conta,
                                       c.nempg, order.date, money(apportioned)});
                    // Cheque totals use the full shares, summed per account over all items of the
                    // order.
                    perAccount[account] += cents;
                    post(order.date, Ordinary, PaymentHistory, allocation(c).balco, m_m.bankAccounts()[account].balco,
                         cents, text, order.binding);
                }
                // Paying a contracted commitment also draws the contract down in the compensation
                // accounts.
                if (m_contracted[c.pkemp])
                    post(order.date, Ordinary, ContractHistory, chart::CompensationOfYear, chart::ContractsInForce,
                         item.part->cents, u"Execução do contrato - "_s + text, order.binding);
            }
            for (const auto& [account, cents] : perAccount) {
                // Cheques are numbered per account across the whole year: the third cheque drawn
                // on an account is "000003".
                const QString cheque = QString::number(++lastCheque[account]).rightJustified(6, u'0');
                cheques.add({order.ordpg, m_m.bankAccounts()[account].conta, cheque, money(cents)});
                // The cheque is the only bank movement of a payment, so one order gives one bank
                // row per account.
                moveBank(account, order.date, cents, 0, core::Value(), u"Cheque "_s + cheque);
            }
        }
    }

    void writeTransfers()
    {
        TableWriter transfers(m_transaction, u"TRANSFERENCIA"_s,
                              {u"NTRANSF"_s, u"CONTAORIGEM"_s, u"CONTADESTINO"_s, u"DATA"_s});
        for (const Transfer& t : m_plan.transfers) {
            const BankAccount& from = m_m.bankAccounts()[t.from];
            const BankAccount& to = m_m.bankAccounts()[t.to];
            // Both bank movements carry the transfer number; the ledger entry uses the origin
            // account's binding.
            transfers.add({t.ntransf, from.conta, to.conta, t.date});
            moveBank(t.from, t.date, t.cents, 0, t.ntransf, u"Transferência para "_s + to.conta);
            moveBank(t.to, t.date, 0, t.cents, t.ntransf, u"Transferência de "_s + from.conta);
            post(t.date, Ordinary, TransferHistory, to.balco, from.balco, t.cents,
                 u"Transferência bancária nº %1"_s.arg(t.ntransf), from.binding);
        }
    }

    // The budget system's source of an additional credit of a kind (DESALD.IE).
    QString creditSource(int kind, const Binding& binding) const
    {
        // Kinds 1 and 9 take the credit from cancelled appropriations. Kind 2 comes from an
        // agreement when the binding has one, or from excess collection otherwise. Kind 4 comes
        // from a credit operation, and every other kind, such as 3 and 5, from the surplus.
        switch (kind) {
        case 1:
        case 9: return chart::CancellationSource;
        case 2:
            for (const Agreement& agreement : m_m.agreements())
                if (agreement.binding == binding)
                    return chart::AgreementSource;
            return chart::ExcessSource;
        case 4: return chart::CreditOperationSource;
        default: return chart::SurplusSource;
        }
    }

    void writeAlterations()
    {
        TableWriter decrees(m_transaction, u"CADDECRETO"_s,
                            {u"DECRETO"_s, u"DTLAN"_s, u"LEI"_s, u"DTLEI"_s, u"HISTORICO"_s});
        for (const Decree& decree : m_plan.decrees)
            decrees.add(
                {decree.number, decree.date, 1100 + decree.number % 100, decree.date.addDays(-5), decree.history});
        TableWriter alterations(m_transaction, u"DESALD"_s,
                                {u"LANCAMENTO"_s, u"FICHA"_s, u"VALOR"_s, u"DTLAN"_s, u"DECRETO"_s, u"IE"_s});
        for (const Alteration& a : m_plan.alterations) {
            const Allocation& line = m_plan.allocations[a.allocation];
            alterations.add({alterations.count() + 1, line.ficha, money(a.cents), a.date, a.decree, a.kind});
            const QString source = creditSource(a.kind, line.binding);
            const QString credit = m_m.creditAccount(line.catec);
            const QString text = u"Decreto %1 - ficha %2"_s.arg(a.decree).arg(line.ficha);
            // A supplement debits its source and credits the element's credit account. The donor
            // side of a reallocation posts the reverse with the amount made positive.
            if (a.cents > 0)
                post(a.date, Ordinary, AlterationHistory, source, credit, a.cents, text, line.binding);
            else
                post(a.date, Ordinary, AlterationHistory, credit, source, -a.cents, text, line.binding);
        }
    }

    // Advances: the first four accounted for in full; the fifth open with its documents
    // not yet totalled (TOTALPRESTACAO out of step); the sixth open, its servant notified.
    void writeAdvances()
    {
        TableWriter advances(m_transaction, u"DESPESAD"_s,
                             {u"PKEMP"_s, u"TOTALPRESTACAO"_s, u"DTPRESTACAO"_s, u"DTNATUREZA"_s, u"NATUREZA"_s});
        TableWriter documents(m_transaction, u"DESPESADDOC"_s, {u"PKEMP"_s, u"DOCUMENTO"_s, u"TOTAL"_s, u"DATA"_s});
        // Counts advances in plan order, and the planner makes at most six.
        int index = 0;
        for (const Commitment& c : m_plan.commitments) {
            if (c.tpem != u"AD"_s)
                continue;
            // The planner gives each advance a single part, which front() reads. An advance not
            // yet paid falls back to its commitment date.
            const QDate paidOn = c.parts.front().paid.isValid() ? c.parts.front().paid : c.date;
            // For example, an advance of 2,000.00 gives documents of 1,200.00 and 800.00,
            // accounted for in full 20 days after payment.
            const std::int64_t first = c.cents * 6 / 10;
            if (index < 4) {
                documents.add({c.pkemp, 1, money(first), paidOn.addDays(5)});
                documents.add({c.pkemp, 2, money(c.cents - first), paidOn.addDays(9)});
                advances.add({c.pkemp, money(c.cents), paidOn.addDays(20), core::Value(), core::Value()});
            } else if (index == 4) {
                // The fifth advance has one document of 350.00, while its TOTALPRESTACAO stays at
                // zero.
                documents.add({c.pkemp, 1, money(350'00), paidOn.addDays(6)});
                advances.add({c.pkemp, money(0), core::Value(), core::Value(), core::Value()});
            } else {
                // The sixth advance has no documents; its servant is notified 45 days after
                // payment.
                advances.add({c.pkemp, money(0), core::Value(), paidOn.addDays(45), u"NOTIFICAÇÃO DO RESPONSÁVEL"_s});
            }
            ++index;
        }
    }

    // Two requisitions a month: January and July bring stock in, every month issues
    // part of it to the prefecture, health or education.
    void writeStock()
    {
        static const QStringList products = {u"001.0001"_s, u"001.0002"_s, u"002.0001"_s, u"002.0002"_s,
                                             u"003.0001"_s, u"003.0002"_s, u"004.0001"_s, u"004.0002"_s};
        TableWriter requisitions(m_transaction, u"REQUI"_s, {u"REQUI"_s, u"DATAE"_s, u"DTPAG"_s});
        TableWriter items(
            m_transaction, u"ICADREQ"_s,
            {u"ITEM"_s, u"REQUI"_s, u"CADPRO"_s, u"QUAN1"_s, u"QUAN2"_s, u"VATO1"_s, u"VATO2"_s, u"DESTINO"_s});
        for (int month = 1; month <= 12; ++month) {
            // Month m uses requisitions 2m - 1 (issued on the 5th) and 2m (on the 20th), so March
            // uses 5 and 6.
            const int requi = month * 2;
            requisitions.add({requi - 1, QDate(m_plan.year, month, 5), QDate(m_plan.year, month, 8)});
            requisitions.add({requi, QDate(m_plan.year, month, 20), QDate(m_plan.year, month, 22)});
            for (int p = 0; p < products.size(); ++p) {
                // Products are grouped three by three into destinations: the first three go to
                // "000000001", the next three to "000000002" and the last two to "000000003".
                const QString destino = QString::number(p / 3 + 1).rightJustified(9, u'0');
                // Unit prices rise by 1.30 per product, from 2.50 for the first product to 11.60
                // for the eighth.
                const std::int64_t unitCents = 250 + 130 * p;
                // Stock enters only in January and July, 600 units of each product, on the month's
                // first requisition.
                if (month == 1 || month == 7)
                    items.add({items.count() + 1, requi - 1, products[p], core::Decimal(600, 0), core::Decimal(0, 0),
                               money(unitCents * 600), money(0), destino});
                // Issues cycle between 40 and 80 units. For example, product 1 in March issues 40
                // + 10 × 4 = 80 units.
                const int issued = 40 + 10 * ((month + p) % 5);
                items.add({items.count() + 1, requi, products[p], core::Decimal(0, 0), core::Decimal(issued, 0),
                           money(0), money(unitCents * issued), destino});
            }
        }
    }

    // Movements of the permanent assets, marked "(IEO)" when independent of the budget
    // execution and "(REO)" when resulting from it; the active debt is inscribed in
    // December and partly collected every month.
    void writeAssetMovements()
    {
        const Binding& own = m_m.own();
        const QStringList& movable = m_m.movableAssetAccounts();
        // In February, May, August and November, each movable account gets a donation, an
        // acquisition and a disposal five days later. In May, the first account gets 22,500.00,
        // 17,300.00 and 1,800.00.
        for (int month = 2; month <= 11; month += 3)
            for (int k = 0; k < movable.size(); ++k) {
                const QDate date(m_plan.year, month, 15);
                postGain(date, AssetHistory, movable[k], chart::Incorporations, 4'500'00 * month + 100'00 * k,
                         u"(IEO) Incorporação de bens móveis recebidos em doação"_s, own);
                postGain(date, AssetHistory, movable[k], chart::Incorporations, 12'300'00 + 1'000'00 * month,
                         u"(REO) Aquisição de equipamentos por execução orçamentária"_s, own);
                postLoss(date.addDays(5), AssetHistory, movable[k], chart::Disposals, 1'800'00 + 10'00 * k,
                         u"(IEO) Baixa de bens inservíveis"_s, own);
            }
        const QStringList& immovable = m_m.immovableAssetAccounts();
        for (int k = 0; k < immovable.size(); ++k)
            postGain(QDate(m_plan.year, 6, 30), AssetHistory, immovable[k], chart::Incorporations,
                     180'000'00 + 5'000'00 * k, u"(REO) Incorporação de imóvel construído - obra concluída"_s, own);
        postGain(QDate(m_plan.year, 4, 20), AssetHistory, chart::Securities, chart::Incorporations, 8'000'00,
                 u"Aquisição de títulos da dívida pública"_s, own);
        const QStringList& debt = m_m.activeDebtAccounts();
        // Collections rotate over the active-debt accounts by month, so at least one such account
        // must exist.
        for (int month = 1; month <= 12; ++month)
            postLoss(QDate(m_plan.year, month, 25), AssetHistory, debt[month % debt.size()], chart::ActiveDebtCollected,
                     3'100'00 + 150'00 * month, u"Baixa de dívida ativa por recebimento"_s, own);
        // The year's inscription goes to the first active-debt account on 31 December.
        postGain(lastDay(), AssetHistory, debt.front(), chart::ActiveDebtInscription, scaled(95'400'00),
                 u"Inscrição em dívida ativa dos tributos não pagos"_s, own);
    }

    // The last day of every month the variation accounts are closed into the economic
    // result, which so holds the result of the year up to that month.
    void closeMonths()
    {
        for (int month = 1; month <= 12; ++month) {
            // The first of the next month minus one day gives the month's last day, including 29
            // February in leap years.
            const QDate date = QDate(m_plan.year, month, 1).addMonths(1).addDays(-1);
            // Only the month's own movements are read. Each entry takes the account's balance out
            // against the economic result, with its side chosen by the sign.
            for (const Ledger::Balance& b : m_ledger.balances(isVariation, month, month)) {
                const QString text = u"Apuração do resultado do mês - "_s + b.balco;
                if (b.cents < 0)
                    post(date, Ordinary, MonthResultHistory, b.balco, chart::EconomicResult, -b.cents, text, b.binding);
                else
                    post(date, Ordinary, MonthResultHistory, chart::EconomicResult, b.balco, b.cents, text, b.binding);
            }
        }
    }

    // 31 December, per binding: the budget accounts close into the budget result
    // (type 34); the unpaid commitments become restos a pagar by their elements and the
    // compensation result goes to the accumulated one (type 36); the patrimonial result
    // goes to the net assets (type 35).
    void writeClosing()
    {
        closeBudget();
        inscribeRestos();
        // Builds a predicate that matches one account exactly, for the ledger's balance queries.
        const auto accountIs = [](const QString& code) {
            return [code](const QString& balco) { return balco == code; };
        };
        // The compensation result of the year moves into the accumulated account for each binding,
        // posted with the balance negated.
        for (const Ledger::Balance& b : m_ledger.balances(accountIs(chart::CompensationOfYear), 1, 12))
            post(lastDay(), ClosingPayables, ClosingHistory, chart::CompensationOfYear, chart::CompensationAccumulated,
                 -b.cents, u"Saldo transferido para a conta 241101"_s, b.binding);
        // Each binding's patrimonial result moves to the net assets, with the side chosen by the
        // balance's sign.
        for (const Ledger::Balance& b : m_ledger.balances(accountIs(chart::PatrimonialResult), 1, 12)) {
            const QString text = u"Transferência do resultado patrimonial"_s;
            if (b.cents < 0)
                post(lastDay(), ResultTransfer, ClosingHistory, chart::PatrimonialResult, chart::NetAssets, -b.cents,
                     text, b.binding);
            else
                post(lastDay(), ResultTransfer, ClosingHistory, chart::NetAssets, chart::PatrimonialResult, b.cents,
                     text, b.binding);
        }
    }

    void closeBudget()
    {
        // Accounts starting with 1511, 1521 or 1611 are closed per binding against the budget
        // transit account.
        const auto closed = [](const QString& balco) {
            return balco.startsWith(u"1511"_s) || balco.startsWith(u"1521"_s) || balco.startsWith(u"1611"_s);
        };
        const QString text = u"Encerramento do orçamento do exercício"_s;
        for (const Ledger::Balance& b : m_ledger.balances(closed, 1, 12)) {
            if (b.cents > 0)
                post(lastDay(), ClosingBudget, ClosingHistory, chart::BudgetTransit, b.balco, b.cents, text, b.binding);
            else
                post(lastDay(), ClosingBudget, ClosingHistory, b.balco, chart::BudgetTransit, -b.cents, text,
                     b.binding);
        }
        // Groups by binding; slot 0 holds the committed expense and slot 1 the realised revenue.
        std::map<QString, std::pair<Binding, std::array<std::int64_t, 2>>> execution;  // committed, realized
        const auto executed = [](const QString& balco) {
            return balco == chart::ExpenseCommitted || balco == chart::RevenueRealized;
        };
        for (const Ledger::Balance& b : m_ledger.balances(executed, 1, 12)) {
            auto& entry = execution[b.binding.group + b.binding.code];
            entry.first = b.binding;
            // The committed account's balance is negated, so both amounts compare as positive
            // figures.
            entry.second[b.balco == chart::ExpenseCommitted ? 0 : 1] =
                b.balco == chart::ExpenseCommitted ? -b.cents : b.cents;
        }
        for (const auto& [key, entry] : execution) {
            const auto& [binding, amounts] = entry;
            const std::int64_t committed = amounts[0], realized = amounts[1];
            const QString result = u"Resultado da execução orçamentária"_s;
            // For example, with 900,000.00 committed and 1,000,000.00 realised, the committed
            // amount is moved and a surplus of 100,000.00 is posted. With the figures swapped, a
            // deficit of 100,000.00 is posted, and equal figures post no difference.
            post(lastDay(), ClosingBudget, ClosingHistory, chart::ExpenseCommitted, chart::RevenueRealized, committed,
                 result, binding);
            if (realized > committed)
                post(lastDay(), ClosingBudget, ClosingHistory, chart::BudgetSurplus, chart::RevenueRealized,
                     realized - committed, result, binding);
            else
                post(lastDay(), ClosingBudget, ClosingHistory, chart::RevenueRealized, chart::BudgetDeficit,
                     committed - realized, result, binding);
        }
    }

    // What the year's budgetary commitments still owe, by binding and by the restos a
    // pagar account of their elements.
    void inscribeRestos()
    {
        std::map<std::tuple<QString, QString, QString>, std::int64_t> unpaid;  // account, group, code
        for (const Commitment& c : m_plan.commitments) {
            const Allocation& line = allocation(c);
            // Restos of earlier years sit on extra-budgetary allocations, so they are skipped here
            // along with reserves.
            if (line.extra != u"N"_s || c.tpem == u"RD"_s)
                continue;
            // For example, 10,000.00 with 2,000.00 annulled and one paid part of 4,000.00 leaves
            // 4,000.00 to inscribe. Parts of unpaid orders have no payment date, so they count as
            // owed.
            std::int64_t owed = c.cents - c.annulledCents();
            for (const CommitmentPart& part : c.parts)
                if (part.paid.isValid())
                    owed -= part.cents;
            // Amounts owed are summed by restos account and binding; a sum of zero posts nothing.
            unpaid[{restosAccountOf(line.catec), c.binding.group, c.binding.code}] += owed;
        }
        for (const auto& [key, cents] : unpaid)
            post(lastDay(), ClosingPayables, ClosingHistory, chart::Payables, std::get<0>(key), cents,
                 u"Inscrição de restos a pagar do exercício"_s, Binding{std::get<1>(key), std::get<2>(key)});
    }

    // The bank accounts; their balances are settled once the year is written.
    void writeBankRegister()
    {
        // SALDO and SALDOINICIAL are not written here; settleBankBalances fills them in once the
        // year is done.
        TableWriter descon(
            m_transaction, u"DESCON"_s,
            {u"CONTA"_s, u"BALCO"_s, u"RECUR"_s, u"BANCO"_s, u"AGENCIA"_s, u"TIPO"_s, u"VINGRUPO"_s, u"VINCODIGO"_s});
        for (const BankAccount& a : m_m.bankAccounts())
            descon.add(
                {a.conta, a.balco, a.recur, a.banco, a.agencia, textOrNull(a.tipo), a.binding.group, a.binding.code});
    }

    void settleBankBalances()
    {
        fb::Query settle(m_transaction,
                         u"UPDATE DESCON SET SALDO = :SALDO, SALDOINICIAL = :SALDOINICIAL WHERE CONTA = :CONTA"_s);
        // Accounts that never moved read zero from the balance maps. The same prepared statement
        // is rebound and executed once per account.
        for (int i = 0; i < static_cast<int>(m_m.bankAccounts().size()); ++i)
            settle.bind(u"SALDO"_s, money(m_bankBalances[i]))
                .bind(u"SALDOINICIAL"_s, money(m_openings[i]))
                .bind(u"CONTA"_s, m_m.bankAccounts()[i].conta)
                .execute();
    }

    // An account and the synthetic lines above it ("311101", "311100", "311000", ...).
    static QStringList withSyntheticLines(const QString& balco)
    {
        QStringList lines = {balco};
        // Codes are six characters long, each shorter prefix padded with zeros. Only neighbours
        // are compared, and that is enough because padding repeats only in consecutive lengths:
        // "310000" adds only "300000".
        for (int length = 4; length >= 1; --length) {
            const QString line = balco.left(length) + QString(6 - length, u'0');
            if (line != lines.back())
                lines << line;
        }
        return lines;
    }

    // The court's monthly balances per unit (UG) and binding, from the ledger, each
    // synthetic line holding the sum of its accounts; UG 0 holds the consolidation the
    // statements leave out.
    void writeCourtBalances()
    {
        using Key = std::tuple<int, QString, QString, QString>;
        // Thirteen slots so months can index directly; slot 0 stays empty.
        std::map<Key, std::array<Ledger::Movement, 13>> months;
        for (auto it = m_ledger.movements().cbegin(); it != m_ledger.movements().cend(); ++it) {
            const Ledger::Key& k = it.key();
            // Each movement is counted twice, under its own unit and under UG 0.
            for (const int ug : {k.empresa, 0})
                for (const QString& line : withSyntheticLines(k.balco)) {
                    // A movement adds to its own account and to every synthetic line above it, so
                    // each line holds the sum of its accounts.
                    Ledger::Movement& m = months[Key{ug, line, k.group, k.code}][k.month];
                    m.debit += it.value().debit;
                    m.credit += it.value().credit;
                }
        }
        TableWriter balances(m_transaction, u"CONPLA_TCE_MES"_s,
                             {u"UG"_s, u"MES"_s, u"BALCO"_s, u"VINGRUPO"_s, u"VINCODIGO"_s, u"SALDO_INICIAL"_s,
                              u"DEBIT"_s, u"CREDI"_s, u"SALDO_FINAL"_s});
        for (const auto& [key, movement] : months) {
            // January starts at zero because the opening balances are themselves January movements
            // of the ledger.
            std::int64_t balance = 0;
            for (int month = 1; month <= 12; ++month) {
                // Each closing balance is debit minus credit added to the previous balance, and
                // becomes the next month's opening.
                const std::int64_t closing = balance + movement[month].debit - movement[month].credit;
                balances.add({std::get<0>(key), QString::number(month).rightJustified(2, u'0'),
                              courtCode(std::get<1>(key)), std::get<2>(key), std::get<3>(key), money(balance),
                              money(movement[month].debit), money(movement[month].credit), money(closing)});
                balance = closing;
            }
        }
    }

    fb::Transaction& m_transaction;
    const Municipality& m_m;
    const YearPlan& m_plan;
    Ledger m_ledger;
    TableWriter m_bank;
    // Credit minus debit per account index, the 1 January opening included.
    std::map<int, std::int64_t> m_bankBalances;
    std::map<int, std::array<std::int64_t, 13>> m_bankMonths;  // net movement by month, 1 to 12
    // Filled by writeOpenings and read only by settleBankBalances.
    std::map<int, std::int64_t> m_openings;
    QHash<QString, int> m_accountOf;  // by CONTA
    TableWriter m_receit;
    std::vector<bool> m_contracted;  // by PKEMP: the commitment has a contract
};

}  // namespace

WrittenYear writeYear(fb::Transaction& transaction, const Municipality& municipality, const YearPlan& plan)
{
    // The Writer keeps references to the transaction, municipality and plan, so all three must
    // outlive this call.
    return Writer(transaction, municipality, plan).run();
}

}  // namespace kaldademo

/*
 * Compares the figures one statement prints against another's for a single month. It computes each
 * statement form without printing it and reads the amounts from the form's own computed rows. A
 * Reviewer holds the services, a context rewritten so that every statement shows everything, and
 * the MonthReview it fills. run() computes Anexos 02 and 05 once and passes their rows to the
 * trial balance, payment and negative-balance steps. It adds the annual checks only in December or
 * when asked, and appends the constitutional minimums last. The year picks the trial balance path:
 * the ledger chart of Anexo 01 up to 2012, or the court chart of the 2013 form after that.
 */
#include "StatementReview.h"

#include "statements/education/TFrmEnsino11C.h"
#include "statements/general/TFrmAnexo01.h"
#include "statements/general/TFrmAnexo01_2013.h"
#include "statements/general/TFrmAnexo02.h"
#include "statements/general/TFrmAnexo04.h"
#include "statements/general/TFrmAnexo05.h"
#include "statements/general/TFrmAnexo17.h"
#include "statements/general/TFrmAnexo18.h"
#include "statements/general/TFrmAnexo19.h"
#include "statements/managerial/TFrmGerAnaliseAplicacao.h"

#include "core/DataModule.h"
#include "core/NumberMask.h"
#include "core/fb/Query.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Dataset;
using core::Decimal;

// The trial balance prints the court's chart from this year on.
constexpr int CourtChartYear = 2013;
// The fund's statements (FUNDEB) from this year on.
constexpr int FundebYear = 2007;

// Has a positive and a negative section, the negative one with a leading minus; only the
// negative-balance warning formats with it.
const QString Money = u"#,0.00;-#,0.00"_s;

// Brings an amount to scale 2, so both sides of a check are compared at cent precision.
Decimal cents(const Decimal& amount)
{
    return amount.rescaled(2);
}

// The sum of a column over the rows `wanted` accepts (all of them when empty).
Decimal sumOf(const Dataset& table, QStringView field, const std::function<bool(int row)>& wanted = {})
{
    // The column index is resolved once, outside the loop; each row then reads by index.
    const int column = table.fieldIndex(field);
    Decimal total(0, 2);
    for (int row = 0; row < table.totalRowCount(); ++row)
        if (!wanted || wanted(row))
            total += table.value(row, column).toDecimal();
    // The running total is rescaled once at the end, not row by row.
    return cents(total);
}

QString text(const Dataset& table, int row, QStringView field)
{
    return table.value(row, table.fieldIndex(field)).toString();
}

// Runs a statement's computation without printing it.
template <class Form>
std::unique_ptr<Form> computed(StatementServices& services, const RunContext& context)
{
    // The returned owner keeps the form alive, so references to its datasets stay valid only as
    // long as the unique_ptr lives.
    auto form = std::make_unique<Form>(services, context);
    form->compute();
    return form;
}

// Holds the state of one review. run() fills m_review step by step and moves it out at the end, so
// reviewStatements builds a fresh Reviewer for each run.
class Reviewer {
public:
    // m_annual is true in December, or in any month when annualAnyway is set.
    Reviewer(StatementServices& services, const RunContext& context, bool annualAnyway)
        : m_services(services), m_context(statementContext(context, context.month)),
          m_annual(context.month == 12 || annualAnyway)
    {}

    MonthReview run()
    {
        // Both forms stay alive until run() returns, because their datasets are read again by
        // warnNegativeBalances after the other checks.
        const auto banks = computed<TFrmAnexo02>(m_services, m_context);
        const auto budget = computed<TFrmAnexo05>(m_services, m_context);
        checkTrialBalance(banks->qrAnalitico());
        checkPayments(budget->qrContas());
        // For example, month 6 without annualAnyway gives only the note; month 6 with annualAnyway
        // runs the full annual checks.
        if (m_annual)
            checkYear();
        else
            m_review.notes << u"As conferências anuais (Anexos 18 e 11C) são feitas em dezembro "
                              u"ou quando pedidas fora de dezembro."_s;
        warnNegativeBalances(banks->qrAnalitico());
        addMinimums();
        return std::move(m_review);
    }

private:
    // The statements as the whole entity prints them, their own questions answered to
    // show everything: Anexo 02 with the zero balances, Anexo 18 with the reallocations.
    static RunContext statementContext(const RunContext& context, int month)
    {
        // Only month, year and tc02Ordem are carried over; every other field keeps RunContext's
        // default.
        RunContext statement;
        statement.month = month;
        statement.year = context.year;
        statement.tc02Ordem = context.tc02Ordem;
        statement.option = u"Sim"_s;
        statement.preview = false;
        return statement;
    }

    // Records one check as a description and two printed figures; nothing is compared here.
    void add(const QString& description, PrintedFigure first, PrintedFigure second)
    {
        m_review.checks.push_back({description, std::move(first), std::move(second)});
    }

    // Debits equal credits in each system; the trial balance's bank accounts and
    // revenue, which the bank and revenue checks compare.
    void checkTrialBalance(const Dataset& bankStatement)
    {
        const auto revenue = computed<TFrmAnexo04>(m_services, m_context);
        // Revenue collected is ATEMES summed over the Anexo 04 rows whose codre countsInTotals
        // accepts.
        const Decimal collected = sumOf(revenue->qrContas(), u"ATEMES", [&](int row) {
            return TFrmAnexo04::countsInTotals(text(revenue->qrContas(), row, u"codre"));
        });
        // The banks figure is SALDO summed over every row of Anexo 02.
        const PrintedFigure banks{u"TC-02 Total Geral"_s, sumOf(bankStatement, u"SALDO")};
        const PrintedFigure revenueCollected{u"TC-04 Arrecadada até o Mês"_s, collected};
        // For example, year 2012 takes the ledger path and 2013 the court path.
        if (m_context.year < CourtChartYear)
            checkLedgerTrialBalance(banks, revenueCollected);
        else
            checkCourtTrialBalance(banks, revenueCollected);
    }

    // Index 0 holds debit movement, 1 credit movement, 2 debit balance and 3 credit balance. Each
    // system yields two checks, in the map's key order: two systems give four checks.
    void checkSystems(const std::map<QString, std::array<Decimal, 4>>& bySystem, const QString& debitColumn,
                      const QString& creditColumn)
    {
        for (const auto& [system, sums] : bySystem) {
            add(u"Balancete, sistema %1: débitos e créditos do mês"_s.arg(system), {u"TC-01 Débito"_s, sums[0]},
                {u"TC-01 Crédito"_s, sums[1]});
            add(u"Balancete, sistema %1: saldos atuais"_s.arg(system), {u"TC-01 "_s + debitColumn, sums[2]},
                {u"TC-01 "_s + creditColumn, sums[3]});
        }
    }

    // Up to 2012: each class of the chart is a system of its own, its "TOTAL DO SISTEMA"
    // the sum of its second-level lines, which hold their whole subtree.
    void checkLedgerTrialBalance(const PrintedFigure& banks, const PrintedFigure& revenue)
    {
        const auto trial = computed<TFrmAnexo01>(m_services, m_context);
        const Dataset& lines = trial->qrAnalitico();
        std::map<QString, std::array<Decimal, 4>> bySystem;
        Decimal bankBalance(0, 2), revenueExecuted(0, 2);
        for (int row = 0; row < lines.totalRowCount(); ++row) {
            const QString code = text(lines, row, u"BALCO");
            const auto amount = [&](QStringView field) {
                return cents(lines.value(row, lines.fieldIndex(field)).toDecimal());
            };
            // A line against its nature prints its balance negative in its own column.
            const Decimal debitBalance = text(lines, row, u"D_C") == u"D"_s ? amount(u"DEVSAL") : -amount(u"CRESAL");
            // A two-character code is a second-level line; its movements and balances go to the
            // system named in its ORDEM column.
            if (code.size() == 2) {
                auto& sums = bySystem[text(lines, row, u"ORDEM")];
                sums[0] += amount(u"DEVMOV");
                sums[1] += amount(u"CREMOV");
                sums[2] += amount(u"DEVSAL");
                sums[3] += amount(u"CRESAL");
            }
            // Only six-character codes count toward banks and revenue. Their parents also start
            // with "311", "312" or "121", so counting them too would add the same balance again.
            if (code.size() != 6)
                continue;
            if (code.startsWith(u"311"_s) || code.startsWith(u"312"_s))
                bankBalance += debitBalance;
            if (code.startsWith(LedgerRevenueExecuted))
                revenueExecuted -= debitBalance;
        }
        checkSystems(bySystem, u"Devedores"_s, u"Credores"_s);
        add(u"Bancos: saldo das contas bancárias"_s, banks, {u"TC-01 Contas 311 e 312"_s, bankBalance});
        add(u"Receita arrecadada até o mês"_s, revenue, {u"TC-01 Receita Executada"_s, revenueExecuted});
    }

    // From 2013: the court's chart, whose group is its system; the analytic lines hold
    // the amounts (the synthetic ones repeat them).
    void checkCourtTrialBalance(const PrintedFigure& banks, const PrintedFigure& revenue)
    {
        const auto trial = computed<TFrmAnexo01_2013>(m_services, m_context);
        const Dataset& lines = trial->CdsRel();
        std::map<QString, std::array<Decimal, 4>> bySystem;
        Decimal bankBalance(0, 2), revenueExecuted(0, 2);
        // When no analytic line matches, a note replaces the check instead of comparing the
        // printed figure with zero.
        bool hasBanks = false, hasRevenue = false;
        for (int row = 0; row < lines.totalRowCount(); ++row) {
            // Synthetic lines repeat their children's amounts, so only analytic ('A') lines are
            // summed.
            if (text(lines, row, u"TIPO") != u"A"_s)
                continue;
            const auto amount = [&](QStringView field) {
                return cents(lines.value(row, lines.fieldIndex(field)).toDecimal());
            };
            auto& sums = bySystem[text(lines, row, u"SISTEMA")];
            sums[0] += amount(u"MV_DB");
            sums[1] += amount(u"MV_CR");
            sums[2] += amount(u"SF_DB");
            sums[3] += amount(u"SF_CR");
            const QString code = text(lines, row, u"BALCO");
            // For example, SF_DB 0 and SF_CR 300 give -300, which adds 300 to revenue executed.
            const Decimal debitBalance = amount(u"SF_DB") - amount(u"SF_CR");
            // The trailing dot keeps a code such as "3.1.10.x" out, since it does not start with
            // "3.1.1.".
            if (code.startsWith(u"3.1.1."_s) || code.startsWith(u"3.1.2."_s)) {
                bankBalance += debitBalance;
                hasBanks = true;
            }
            if (code.startsWith(CourtRevenueExecuted)) {
                revenueExecuted -= debitBalance;
                hasRevenue = true;
            }
        }
        checkSystems(bySystem, u"Saldo Devedor"_s, u"Saldo Credor"_s);
        if (hasBanks)
            add(u"Bancos: saldo das contas bancárias"_s, banks, {u"TC-01 Contas 3.1.1 e 3.1.2"_s, bankBalance});
        else
            m_review.notes << u"Bancos: o balancete do mês não tem contas bancárias (grupos 3.1.1 e 3.1.2); "
                              u"conferência não feita."_s;
        if (hasRevenue)
            add(u"Receita arrecadada até o mês"_s, revenue, {u"TC-01 Receita Executada"_s, revenueExecuted});
        else
            m_review.notes << u"Receita: o balancete do mês não tem a conta da receita executada; "
                              u"conferência não feita."_s;
    }

    void checkPayments(const Dataset& budget)
    {
        const auto payments = computed<TFrmAnexo17>(m_services, m_context);
        const auto cheques = computed<TFrmAnexo19>(m_services, m_context);
        // Anexo 05's PAGOMES over all its rows is set against Anexo 17's budgetary summary, the
        // latter rescaled to cents.
        add(u"Pagamentos orçamentários do mês"_s, {u"TC-05 Despesa Paga no Mês"_s, sumOf(budget, u"PAGOMES")},
            {u"TC-17 Orçamentário"_s, cents(payments->resumo().budgetary)});
        // The second check compares every cheque row of Anexo 19 (VALOR) with every payment row of
        // Anexo 17 (VAPAG).
        add(u"Pagamentos do mês: cheques e pagamentos"_s,
            {u"TC-19 Total Geral"_s, sumOf(cheques->qrEmpenhos(), u"VALOR")},
            {u"TC-17 Total Geral"_s, sumOf(payments->qrEmpenhos(), u"VAPAG")});
    }

    // The annual statements cover the whole year in the database whatever the month, so
    // they are compared with Anexos 02 and 05 of December.
    void checkYear()
    {
        // Month 12 makes Anexo 05 show the amounts accumulated for the whole year. Anexo 18 itself
        // still runs with the month being reviewed.
        const RunContext december = statementContext(m_context, 12);
        const auto budget = computed<TFrmAnexo05>(m_services, december);
        const Dataset& year = budget->qrContas();
        const auto alterations = computed<TFrmAnexo18>(m_services, m_context);
        const Dataset& decrees = alterations->QREMPENHOS();
        // For example, 1000 supplementary plus 200 special plus 0 extraordinary, less 300
        // cancelled, gives 900, which is compared with SuplementacaoAcu.
        const Decimal opened = sumOf(decrees, u"OUT_DESTINO_SUPLEMENTAR") + sumOf(decrees, u"OUT_DESTINO_ESPECIAL")
            + sumOf(decrees, u"OUT_DESTINO_EXTRAORDINARIO");
        add(u"Alterações orçamentárias do exercício"_s,
            {u"TC-05 Alterações Até Dezembro"_s, sumOf(year, u"SuplementacaoAcu")},
            {u"TC-18 Créditos menos Anulações"_s, opened - sumOf(decrees, u"OUT_ORIGEM_ANULACAO")});
        m_review.notes << u"Restos a pagar (Anexos 10A e 10B): não conferidos com o que o Anexo 05 deixa a pagar, "
                          u"porque incluem as contribuições patronais extra-orçamentárias (contas 3236), que o "
                          u"Anexo 05 não lista."_s;
        // Before 2007 there is no fund check; from 2007 a December Anexo 02 is computed anew for
        // it.
        if (m_context.year >= FundebYear) {
            const auto banks = computed<TFrmAnexo02>(m_services, december);
            checkFund(banks->qrAnalitico());
        }
    }

    // The fund's accounts are the bank accounts of type "FA" or "FU".
    std::set<QString> fundAccounts()
    {
        // Runs a query on every call. The codes are trimmed before going into the set that
        // checkFund matches against Anexo 02's CONTA.
        fb::Query query(m_services.dm.Conexao(), u"SELECT CONTA FROM DESCON WHERE TIPO IN ('FA', 'FU')"_s);
        query.execute();
        std::set<QString> accounts;
        while (query.next())
            accounts.insert(query.value(0).toString().trimmed());
        return accounts;
    }

    void checkFund(const Dataset& bankStatement)
    {
        const auto fund = computed<TFrmEnsino11C>(m_services, m_context);
        const Dataset& sections = fund->sections();
        // Only the rows of section 1 whose sequence is the existing-balance line count toward the
        // balance.
        const Decimal existing = sumOf(sections, u"OUT_VALOR", [&](int row) {
            return sections.value(row, sections.fieldIndex(u"SECAO")).toInt() == 1
                && sections.value(row, sections.fieldIndex(u"OUT_SEQUENCIA")).toInt() == ExistingFundBalanceLine;
        });
        const std::set<QString> accounts = fundAccounts();
        // An empty account set makes this sum zero.
        const Decimal inBanks = sumOf(bankStatement, u"SALDO",
                                      [&](int row) { return accounts.contains(text(bankStatement, row, u"CONTA")); });
        add(u"FUNDEB: saldo das contas do fundo"_s, {u"TC-02 Dezembro, FUNDEB"_s, inBanks},
            {u"E-11C Saldo Existente (9)"_s, existing});
    }

    void warnNegativeBalances(const Dataset& bankStatement)
    {
        for (int row = 0; row < bankStatement.totalRowCount(); ++row) {
            // Every row is tested after rescaling; each negative balance adds one warning naming
            // the account, its code and its name.
            const Decimal balance = cents(bankStatement.value(row, bankStatement.fieldIndex(u"SALDO")).toDecimal());
            if (balance.isNegative())
                m_review.warnings << u"Conta bancária com saldo negativo no Anexo 02: %1 %2 (%3): %4"_s.arg(
                    text(bankStatement, row, u"CONTA"), text(bankStatement, row, u"BALCO"),
                    text(bankStatement, row, u"NOME"), core::formatFloat(Money, balance));
        }
    }

    // The minimums as the managerial analysis prints its totals.
    void addMinimums()
    {
        const auto analysis = computed<TFrmGerAnaliseAplicacao>(m_services, m_context);
        const Dataset& months = analysis->qrEmpenhos();
        // Sums the listed columns over every row of the analysis, so the result covers all the
        // months it holds.
        const auto total = [&](std::initializer_list<QStringView> fields) {
            Decimal sum(0, 2);
            for (const QStringView field : fields)
                sum += sumOf(months, field);
            return sum;
        };
        const Decimal own = total({u"VLRECEITAPROPRIO"});
        // The label is FUNDEF before 2007 and FUNDEB from 2007 on.
        const QString fund = m_context.year < FundebYear ? u"FUNDEF"_s : u"FUNDEB"_s;
        // Each entry gives a description, the revenue base, the amount applied to it and a
        // percentage (15, 25 and 60).
        m_review.minimums = {
            {u"Saúde: despesa com recursos próprios e restos a pagar pagos sobre a receita própria"_s, own,
             total({u"VLDESPESASD", u"VLRESTOSPAGARSD"}), 15},
            {u"Ensino: despesa com recursos próprios, restos a pagar pagos e deduções sobre a receita própria"_s, own,
             total({u"VLDESPESAEI", u"VLDESPESAEF", u"VLRESTOSPAGARED", u"VLRECEITADEDUCAO"}), 25},
            {fund + u": remuneração do magistério sobre a receita do fundo"_s, total({u"VLRECEITAFUNDEB"}),
             total({u"VLDESPESAFM"}), 60},
        };
    }

    // The revenue executed: the budget system's account of the revenue collected, net of
    // its deductions (credit nature).
    static inline const QString LedgerRevenueExecuted = u"121"_s;
    static inline const QString CourtRevenueExecuted = u"1.2.1."_s;
    // Anexo 11C, section 1: "9. SALDO FINANCEIRO EXISTENTE NAS CONTAS DO FUNDEB".
    static constexpr int ExistingFundBalanceLine = 18;

    // A reference that must outlive the Reviewer; this holds inside reviewStatements, which uses
    // it in a single expression.
    StatementServices& m_services;
    RunContext m_context;
    bool m_annual;
    MonthReview m_review;
};

}  // namespace

// A temporary Reviewer is built and run at once, so each call starts from an empty review.
MonthReview reviewStatements(StatementServices& services, const RunContext& context, bool annualAnyway)
{
    return Reviewer(services, context, annualAnyway).run();
}

}  // namespace veror

/*
 * Fetches one row per month from SPX_MV_GER_ANALISE_APLICACAO for the year-to-date period and
 * fills in each row's four percentages. At bind time it sums every row to print four overall
 * percentages as labels. Application gathers the numerators and denominators of one row, or of all
 * rows added together, and percentOf turns each pair into a percentage. bind sums whatever the
 * dataset holds, so compute runs first.
 */
#include "TFrmGerAnaliseAplicacao.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"
#include "report/ValueFormatter.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;
using core::FieldType;

const QString EmpenhosSql = u"SELECT * FROM SPX_MV_GER_ANALISE_APLICACAO(:DTINICIAL, :DTFINAL)"_s;
const QString PercentMask = u"#,0.00%;-#,0.00%"_s;

const QString AmountColumns[] = {u"VLRECEITAPROPRIO"_s, u"VLRECEITADEDUCAO"_s, u"VLRECEITAFUNDEB"_s, u"VLDESPESAEI"_s,
                                 u"VLDESPESAEF"_s,      u"VLRESTOSPAGARED"_s,  u"VLDESPESAFM"_s,     u"VLDESPESAFO"_s,
                                 u"VLDESPESASD"_s,      u"VLRESTOSPAGARSD"_s};

std::vector<core::FieldDef> empenhosFields()
{
    // ANO and MES come first, then the ten amounts at 15,2, then the four percentages as doubles,
    // which computePercentages overwrites.
    std::vector<core::FieldDef> fields{{u"ANO"_s, FieldType::Integer}, {u"MES"_s, FieldType::Integer}};
    for (const QString& column : AmountColumns)
        fields.push_back({column, FieldType::Decimal, 15, 2});
    for (const QString& column : {u"PCPROPRIOED"_s, u"PCPROPRIOSD"_s, u"PCFUNDEB60"_s, u"PCFUNDEB40"_s})
        fields.push_back({column, FieldType::Double});
    return fields;
}

// The numerators and denominators of the four percentages, for one month or for all.
struct Application {
    Decimal ownRevenue, fundRevenue, education, health, fund60, fund40;

    static Application of(const core::Dataset& table, int row)
    {
        const auto amount = [&](QStringView field) { return table.value(row, table.fieldIndex(field)).toDecimal(); };
        // Education sums VLDESPESAEF, VLDESPESAEI, VLRESTOSPAGARED and VLRECEITADEDUCAO, so the
        // deduction counts toward education rather than reducing the revenue. Health sums
        // VLRESTOSPAGARSD and VLDESPESASD, and each fund share is a single column.
        return {amount(u"VLRECEITAPROPRIO"),
                amount(u"VLRECEITAFUNDEB"),
                amount(u"VLDESPESAEF") + amount(u"VLDESPESAEI") + amount(u"VLRESTOSPAGARED")
                    + amount(u"VLRECEITADEDUCAO"),
                amount(u"VLRESTOSPAGARSD") + amount(u"VLDESPESASD"),
                amount(u"VLDESPESAFM"),
                amount(u"VLDESPESAFO")};
    }

    Application& operator+=(const Application& other)
    {
        ownRevenue += other.ownRevenue;
        fundRevenue += other.fundRevenue;
        education += other.education;
        health += other.health;
        fund60 += other.fund60;
        fund40 += other.fund40;
        return *this;
    }
};

// `part` as a percentage of `whole`; 0 when there is no whole to apply.
double percentOf(const Decimal& part, const Decimal& whole)
{
    // Divides as doubles, so the result can carry binary rounding. For example, part 250.00 over
    // whole 1000.00 gives 25.0, and a whole of 0 gives 0.0 instead of dividing.
    return whole.isZero() ? 0.0 : part.toDouble() / whole.toDouble() * 100;
}

}  // namespace

const StatementInfo TFrmGerAnaliseAplicacao::Info = {.form = u"TFrmGerAnaliseAplicacao"_s,
                                                     .layout = u":/layouts/ger_analise_aplicacao.json"_s,
                                                     .name = u"Gerencial - Análise de Aplicação"_s,
                                                     .period = PeriodRule::YearToDate};

TFrmGerAnaliseAplicacao::TFrmGerAnaliseAplicacao(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrEmpenhos(u"qrEmpenhos"_s, empenhosFields())
{}

void TFrmGerAnaliseAplicacao::compute()
{
    fb::Query query(services().dm.Conexao(), EmpenhosSql);
    query.bind(u"DTINICIAL"_s, period().first).bind(u"DTFINAL"_s, period().last).execute();
    m_qrEmpenhos.emptyTable();
    // NullAmounts::Zero is asked for so that a month missing an amount still sums and divides.
    fb::appendRows(query, m_qrEmpenhos, fb::NullAmounts::Zero);
    // Percentages are written before the cursor is reset, because computePercentages walks the
    // cursor to eof.
    computePercentages();
    m_qrEmpenhos.first();
}

// The month's percentages: education and health of the own revenue, the fund's two
// shares of the fund's revenue; a month without the revenue shows 0.
void TFrmGerAnaliseAplicacao::computePercentages()
{
    // Moves the dataset's own cursor and leaves it past the last row; compute moves it back with
    // first().
    for (m_qrEmpenhos.first(); !m_qrEmpenhos.eof(); m_qrEmpenhos.next()) {
        const Application month = Application::of(m_qrEmpenhos, m_qrEmpenhos.recNo());
        // For example, own revenue 1000.00 with education 250.00 gives PCPROPRIOED 25.0.
        m_qrEmpenhos.setValue(u"PCPROPRIOED", percentOf(month.education, month.ownRevenue));
        m_qrEmpenhos.setValue(u"PCPROPRIOSD", percentOf(month.health, month.ownRevenue));
        m_qrEmpenhos.setValue(u"PCFUNDEB60", percentOf(month.fund60, month.fundRevenue));
        m_qrEmpenhos.setValue(u"PCFUNDEB40", percentOf(month.fund40, month.fundRevenue));
    }
}

// The percentages of the months together are ratios of the column totals, never an
// average of the months' percentages; each is kept to four decimals before printing.
void TFrmGerAnaliseAplicacao::bind(ReportBinding& report)
{
    report.addTable(u"qrEmpenhos"_s, m_qrEmpenhos);
    Application total;
    // Reads every row by index up to totalRowCount, so the cursor is left where compute put it.
    for (int row = 0; row < m_qrEmpenhos.totalRowCount(); ++row)
        total += Application::of(m_qrEmpenhos, row);
    const report::ValueFormatter percent(PercentMask);
    const auto print = [&](const QString& label, const Decimal& part, const Decimal& whole) {
        // fromDouble with 4 keeps four decimals, so 33.333333 becomes 33.3333 before the mask
        // formats it.
        report.setText(label, percent.format(Decimal::fromDouble(percentOf(part, whole), 4)));
    };
    // Two months with 100 of 200 and 200 of 700 give 300 of 900, which is 33.3333, not the 39.29
    // average of 50 and 28.57.
    print(u"ppLblPcProprioED"_s, total.education, total.ownRevenue);
    print(u"ppLblPcProprioSD"_s, total.health, total.ownRevenue);
    print(u"ppLblPcFundeb60"_s, total.fund60, total.fundRevenue);
    print(u"ppLblPcFundeb40"_s, total.fund40, total.fundRevenue);
}

}  // namespace veror

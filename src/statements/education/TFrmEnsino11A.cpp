/*
 * Builds Anexo XI A by running FundRevenue's revenue computation and then adding a small
 * comparison table. For each of three RECDIS.CODRE patterns it sums the year's forecast
 * (RECDIS.TOTOR) and collection (RECEIT.VAREC), and stores the collected share of the forecast.
 * bind lets FundRevenue fill its own fields first, then writes each comparison row to numbered
 * fields CMP1 to CMP3 and the two column totals to the CMPT fields. bind only prints what the last
 * compute left in m_qryComparativo.
 */
#include "TFrmEnsino11A.h"

#include "core/DataModule.h"
#include "core/NumberMask.h"
#include "core/fb/Query.h"
#include "main/ReportBinding.h"
#include "statements/base/RevenueBase.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;
using core::FieldType;

// seq, codre and nomre are copied to the output as they stand; only budgetLines decides which
// lines are summed.
struct Comparison {
    QString seq, codre, nomre, budgetLines;  // budgetLines: a LIKE pattern of RECDIS.CODRE
};

// The printed code and the summed pattern need not match: the third row shows 1325.00.00.00 but
// sums only lines under 1325.01.02. The array order fixes SEQ and the CMP numbering.
const Comparison Comparisons[] = {
    {u"1"_s, u"1724.01.00.00"_s, u"Receita do FUNDEB"_s, u"1724.01%"_s},
    {u"2"_s, u"1724.02.00.00"_s, u"Complementação do FUNDEB"_s, u"1724.02%"_s},
    {u"3"_s, u"1325.00.00.00"_s, u"Rend. Aplicações Financeiras FUNDEF"_s, u"1325.01.02%"_s},
};

std::vector<core::FieldDef> comparisonFields()
{
    return {
        {u"SEQ"_s, FieldType::String, 1},      {u"CODRE"_s, FieldType::String, 13},
        {u"NOMRE"_s, FieldType::String, 50},   {u"PREVISAO"_s, FieldType::Decimal, 15, 2},
        {u"ANO"_s, FieldType::Decimal, 15, 2}, {u"PERCENTUAL"_s, FieldType::Decimal, 15, 2},
    };
}

// The mask is compiled again on every call; the part after the semicolon is used for negative
// amounts.
QString amountText(const Decimal& amount)
{
    return core::NumberMask::compile(u"#,#0.00; -#,#0.00"_s).format(amount);
}

}  // namespace

const StatementInfo TFrmEnsino11A::Info = {.form = u"TFrmEnsino11A"_s,
                                           .layout = u":/layouts/ensino11a.json"_s,
                                           .name = u"Ensino Anexo 11A"_s,
                                           .period = PeriodRule::Calendar,
                                           .groupNameAsEntity = false};

// The earnings caption and LIKE pattern are the same as the third comparison row's, so both cover
// the same budget lines.
TFrmEnsino11A::TFrmEnsino11A(StatementServices& services, const RunContext& context)
    : FundRevenue(Info,
                  {.earningsCaption = u"Rend. Aplicações Financeiras FUNDEF"_s,
                   .earningsBudgetLines = u"RECDIS.CODRE LIKE '1325.01.02%'"_s,
                   .zeroShareWhenNothingCollected = true,
                   .listsBankAccounts = true,
                   .wholeYear = true},
                  services, context),
      m_qryComparativo(u"QryComparativo"_s, comparisonFields())
{}

void TFrmEnsino11A::compute()
{
    // The base statement is computed first; the comparison table below does not depend on it.
    FundRevenue::compute();
    // Emptied so that running compute again replaces the three rows instead of appending three
    // more.
    m_qryComparativo.emptyTable();
    // The forecast and the collection of every budget line of the kind, the whole year.
    const QString sql = u"SELECT (SELECT SUM(RECDIS.TOTOR) FROM RECDIS WHERE RECDIS.CODRE LIKE :CODRE) AS PREVISAO, "
                        u"(SELECT SUM(RECEIT.VAREC) FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA "
                        u"WHERE RECDIS.CODRE LIKE :CODRE) AS ANO FROM RDB$DATABASE"_s;
    // A SUM over no matching rows is NULL, so a pattern with no lines or no collections yields
    // 0.00 rather than a null field.
    const auto orZero = [](const core::Value& sum) { return sum.isNull() ? Decimal(0, 2) : sum.toDecimal(); };
    for (const Comparison& comparison : Comparisons) {
        fb::Query query(services().dm.Conexao(), sql);
        query.bind(u"CODRE"_s, comparison.budgetLines).execute();
        // Both columns are scalar subqueries over the one-row RDB$DATABASE table, so the query
        // always returns exactly one row, even when nothing matches.
        query.next();
        const Decimal forecast = orZero(query.value(0));
        const Decimal collected = orZero(query.value(1));
        m_qryComparativo.appendRow();
        m_qryComparativo.setValue(u"SEQ", comparison.seq);
        m_qryComparativo.setValue(u"CODRE", comparison.codre);
        m_qryComparativo.setValue(u"NOMRE", comparison.nomre);
        m_qryComparativo.setValue(u"PREVISAO", forecast);
        m_qryComparativo.setValue(u"ANO", collected);
        // When share yields no value, the percentage is stored as 0.00 rather than left empty.
        m_qryComparativo.setValue(u"PERCENTUAL", RevenueBase::share(collected, forecast).value_or(Decimal(0, 2)));
    }
    // Leaves the cursor on the first row for whoever reads the table next.
    m_qryComparativo.first();
}

void TFrmEnsino11A::bind(ReportBinding& report)
{
    FundRevenue::bind(report);
    // Row 0 becomes prefix CMP1; for example, row 2 writes CMP3Rotulo, CMP3PREVISAO, CMP3ANO and
    // CMP3PERCENTUAL. The label field takes NOMRE.
    for (int row = 0; row < m_qryComparativo.totalRowCount(); ++row) {
        const QString prefix = u"CMP"_s + QString::number(row + 1);
        const auto value = [&](QStringView field) {
            return m_qryComparativo.value(row, m_qryComparativo.fieldIndex(field));
        };
        report.setText(prefix + u"Rotulo"_s, value(u"NOMRE").toString());
        report.setText(prefix + u"PREVISAO"_s, amountText(value(u"PREVISAO").toDecimal()));
        report.setText(prefix + u"ANO"_s, amountText(value(u"ANO").toDecimal()));
        report.setText(prefix + u"PERCENTUAL"_s, amountText(value(u"PERCENTUAL").toDecimal()));
    }
    // Only the forecast and the collection get totals; no total percentage is written.
    report.setText(u"CMPTPREVISAO"_s, amountText(m_qryComparativo.sum(u"PREVISAO")));
    report.setText(u"CMPTANO"_s, amountText(m_qryComparativo.sum(u"ANO")));
}

}  // namespace veror

#include "TFrmAnexo04.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;
using core::FieldType;

constexpr int Levels = 7;

// The amounts of the five summary totals, named "total" + field in the layout.
const QString Totals[] = {u"PREVISTOATU"_s, u"NOMES"_s, u"ATEMES"_s, u"PARAMAIS"_s, u"PARAMENOS"_s};

std::vector<core::FieldDef> contasFields()
{
    return {
        {u"codre"_s, FieldType::String, 13},           {u"nomre"_s, FieldType::String, 60},
        {u"PREVISTOATU"_s, FieldType::Decimal, 18, 2}, {u"NOMES"_s, FieldType::Decimal, 18, 2},
        {u"ATEMES"_s, FieldType::Decimal, 18, 2},      {u"PARAMAIS"_s, FieldType::Decimal, 18, 2},
        {u"PARAMENOS"_s, FieldType::Decimal, 18, 2},
    };
}

// The lines of one level: its code and name with the sums of the allocations under it.
// An allocation whose name at this level is null is not listed here, but still is at
// its other levels.
QString levelSelect(const QString& procedure, int level, const QString& join)
{
    return u"SELECT N%1 AS CODRE, NOME%1 AS NOMRE, SUM(ORCADA_ATUAL) AS PREVISTOATU, SUM(MES) AS NOMES, "
           u"SUM(ATUAL) AS ATEMES FROM %2(:INICIO, :FIM) A%3 GROUP BY N%1, NOME%1 HAVING NOME%1 IS NOT NULL"_s.arg(
               QString::number(level), procedure, join);
}

QString allLevels(const QString& procedure, const QString& join)
{
    QStringList selects;
    for (int level = 1; level <= Levels; ++level)
        selects += levelSelect(procedure, level, join);
    return selects.join(u" UNION "_s);
}

// The revenues, then the deductions: a code beginning "9" is a deduction and only its
// own procedure gives it. UNION leaves out a line two levels give alike.
QString contasSql(const QString& join)
{
    return u"SELECT * FROM ("_s + allLevels(u"RECEITA_NIVEL"_s, join) + u") R WHERE "_s
        + core::sql::notLike(u"R.CODRE"_s, u"'9%'"_s) + u" UNION "_s + allLevels(u"RECEITA_NIVEL_DEDUCOES"_s, join)
        + u" ORDER BY 1, 2"_s;
}

}  // namespace

const StatementInfo TFrmAnexo04::Info = {.form = u"TFrmAnexo04"_s,
                                         .layout = u":/layouts/anexo04.json"_s,
                                         .name = u"Anexo 04"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo04::TFrmAnexo04(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrContas(u"qrContas"_s, contasFields())
{}

bool TFrmAnexo04::countsInTotals(const QString& codre)
{
    return codre.mid(1, 12) == u"000.00.00.00"_s || codre.left(11) == u"91000.00.00"_s;
}

void TFrmAnexo04::compute()
{
    // The vínculo restricts the allocations through the revenue budget lines they belong to.
    const SqlCondition vinculo = context().vinculo.RETORNA_FILTRO(u"RECDIS"_s);
    const QString join =
        vinculo.text.isEmpty() ? QString() : u" INNER JOIN RECDIS ON RECDIS.FICHA=A.FICHA "_s + vinculo.text;
    fb::Query contas(services().dm.Conexao(), contasSql(join));
    contas.bind(u"INICIO"_s, period().first).bind(u"FIM"_s, period().last).bind(vinculo).execute();
    m_qrContas.emptyTable();
    fb::appendRows(contas, m_qrContas);
    for (m_qrContas.first(); !m_qrContas.eof(); m_qrContas.next())
        computeDifferences();
    m_qrContas.first();
}

// Collected above the budget is an excess, below it a shortfall; an empty amount counts
// as 0, and a line exactly on budget has neither.
void TFrmAnexo04::computeDifferences()
{
    const Decimal difference =
        m_qrContas.value(u"PREVISTOATU").toDecimal().rescaled(2) - m_qrContas.value(u"ATEMES").toDecimal().rescaled(2);
    m_qrContas.setValue(u"PARAMAIS", difference.isNegative() ? difference.abs() : Decimal(0, 2));
    m_qrContas.setValue(u"PARAMENOS", difference.isNegative() ? Decimal(0, 2) : difference);
}

void TFrmAnexo04::bind(ReportBinding& report)
{
    for (const QString& field : Totals)
        report.onTotalLine(u"total"_s + field,
                           [](const report::Row& row) { return countsInTotals(row.value(u"codre").toString()); });
    report.addTable(u"qrContas"_s, m_qrContas);
}

}  // namespace veror

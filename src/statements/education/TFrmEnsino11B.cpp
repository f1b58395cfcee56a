/*
 * Builds Anexo XI B from one SQL query over the DESDIS budget lines with EXTRA 'N' and TIPO FM or
 * FO. Each row is labelled with code-and-name strings for the sub-function and the
 * project/activity, and four amounts are computed per line by correlated subqueries keyed on
 * D.FICHA. compute copies the result into QREMPENHOS, and bind hands that table to the report and
 * relabels the sub-function total. The query takes no date parameter, so every commitment,
 * liquidation and payment recorded against a line counts.
 */
#include "TFrmEnsino11B.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"SUBFUNCAO"_s, FieldType::String, 70},     {u"PROJATIV"_s, FieldType::String, 70},
        {u"CATEC"_s, FieldType::String, 12},         {u"AUTORIZADO"_s, FieldType::Decimal, 15, 2},
        {u"EMPENHADO"_s, FieldType::Decimal, 15, 2}, {u"LIQUIDADO"_s, FieldType::Decimal, 15, 2},
        {u"PAGO"_s, FieldType::Decimal, 15, 2},
    };
}

// "code - name"; the code alone when the table has no name for it.
QString codeAndName(const QString& code, const QString& name)
{
    // A NULL name makes the whole concatenation NULL, so COALESCE falls back to the code, and to
    // an empty string when the code is NULL too. For example, code 361 with no TABSUBFUNCAO row
    // prints "361".
    return u"COALESCE("_s + code + u" || ' - ' || "_s + name + u", "_s + code + u", '')"_s;
}

// A reserve ("RD") is no commitment, and neither are the entries that adjust one.
const QString Committed = u"(SELECT SUM(E.VADEM) FROM DESPES E WHERE E.FICHA = D.FICHA AND "_s
    + core::sql::notEqual(u"E.TPEM"_s, u"'RD'"_s) + u" AND "_s
    + core::sql::notIn(u"E.PKEMPA"_s, u"R.PKEMP"_s, u"DESPES R"_s, u"R.TPEM = 'RD'"_s) + u")"_s;
// Sums the VIEWLIQ amounts of every commitment on the line; unlike the committed amount, it
// filters out no commitment type.
const QString Liquidated =
    u"(SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP WHERE E.FICHA = D.FICHA)"_s;
// Paid is read straight from VIEWVAPAG by budget line, without going through the commitments.
const QString Paid = u"(SELECT SUM(P.VAPAG) FROM VIEWVAPAG P WHERE P.FICHA = D.FICHA)"_s;

// A line with no commitments, liquidations or payments gets 0.00 rather than NULL; the cast fixes
// two decimals. The authorised amount is D.DOTAC plus D.ALTDO, as built by sql::plus.
QString amount(const QString& expression, const QString& alias)
{
    return u"CAST(COALESCE("_s + expression + u", 0) AS NUMERIC(15,2)) AS "_s + alias;
}

// Every fund line inside the budget, also one whose project/activity or sub-function
// the classification tables do not know: its money is still the fund's.
const QString EmpenhosSql = u"SELECT "_s + codeAndName(u"D.SUBFUNCAO"_s, u"S.NOME"_s) + u" AS SUBFUNCAO, "_s
    + codeAndName(u"D.PROJATIV"_s, u"A.NOME"_s) + u" AS PROJATIV, D.CATEC, "_s
    + amount(core::sql::plus(u"D.DOTAC"_s, u"D.ALTDO"_s), u"AUTORIZADO"_s) + u", "_s + amount(Committed, u"EMPENHADO"_s)
    + u", "_s + amount(Liquidated, u"LIQUIDADO"_s) + u", "_s + amount(Paid, u"PAGO"_s)
    + u" FROM DESDIS D"
      u" LEFT JOIN TABPROJATIV A ON A.PROJATIV = D.PROJATIV"
      u" LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = D.SUBFUNCAO"
      u" WHERE D.EXTRA = 'N' AND D.TIPO IN ('FM', 'FO')"
      u" ORDER BY D.SUBFUNCAO, D.PROJATIV, D.CATEC, D.FICHA"_s;

}  // namespace

const StatementInfo TFrmEnsino11B::Info = {.form = u"TFrmEnsino11B"_s,
                                           .layout = u":/layouts/ensino11b.json"_s,
                                           .name = u"Ensino Anexo 11B"_s,
                                           .period = PeriodRule::Calendar,
                                           .groupNameAsEntity = false};

TFrmEnsino11B::TFrmEnsino11B(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_QREMPENHOS(u"QREMPENHOS"_s, empenhosFields())
{}

void TFrmEnsino11B::compute()
{
    fb::Query query(services().dm.Conexao(), EmpenhosSql);
    query.execute();
    // The table is emptied only after the query has executed, and before the rows are copied, so a
    // rerun replaces the previous rows.
    m_QREMPENHOS.emptyTable();
    fb::appendRows(query, m_QREMPENHOS);
    m_QREMPENHOS.first();
}

void TFrmEnsino11B::bind(ReportBinding& report)
{
    // The sub-function total band prints "TOTAIS " followed by its value, such as "TOTAIS 361 -
    // Ensino Fundamental".
    report.onBeforePrint(u"totalSubfuncaoSUBFUNCAO"_s,
                         [](report::ElementPrint& print) { print.text = u"TOTAIS "_s + print.value.toString(); });
    report.addTable(u"QREMPENHOS"_s, m_QREMPENHOS);
}

}  // namespace veror

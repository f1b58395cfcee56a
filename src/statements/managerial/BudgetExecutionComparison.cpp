#include "BudgetExecutionComparison.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

const QString ValueColumns[] = {u"VLFIXADO"_s, u"VLALTERADO"_s,  u"VLATUALIZADO"_s, u"VLEMPENHADO"_s, u"VLLIQUIDADO"_s,
                                u"VLPAGO"_s,   u"PCEMPENHADO"_s, u"PCLIQUIDADO"_s,  u"PCPAGO"_s};

// A commitment that is expense: neither a reserve ("RD") nor an adjustment of one. A
// commitment without type or without parent counts.
const QString CountedCommitment = core::sql::notEqual(u"E.TPEM"_s, u"'RD'"_s) + u" AND "_s
    + core::sql::notIn(u"E.PKEMPA"_s, u"R.PKEMP"_s, u"DESPES R"_s, u"R.TPEM = 'RD'"_s);

// `column` inside the period: from the first day to the end of the last, whatever time
// a timestamp carries.
QString inPeriod(const QString& column)
{
    return column + u" >= :DTINICIAL AND "_s + core::sql::before(column, u"DTSEGUINTE"_s);
}

// The sum of one allocation's `amount` over `from`, 0 when nothing matches.
QString perAllocation(const QString& amount, const QString& from, const QString& condition, const QString& alias)
{
    return u"CAST(COALESCE((SELECT SUM("_s + amount + u") FROM "_s + from + u" WHERE "_s + condition
        + u"), 0) AS NUMERIC(15,2)) AS "_s + alias;
}

// `part` as a percentage of `whole`, 0 when the whole is not positive.
QString percentage(const QString& part, const QString& whole, const QString& alias)
{
    return u"CASE WHEN "_s + whole + u" > 0 THEN CAST("_s + part + u" * 100 / "_s + whole
        + u" AS NUMERIC(15,2)) ELSE 0 END AS "_s + alias;
}

// "(SELECT T.NOME FROM table T WHERE T.K1 = G.K1 AND ...)"
QString nameOf(const QString& table, const std::vector<ComparisonKey>& keys, const QString& alias)
{
    QStringList matches;
    for (const ComparisonKey& key : keys)
        matches += u"T."_s + key.column + u" = G."_s + key.column;
    return u"(SELECT T.NOME FROM "_s + table + u" T WHERE "_s + matches.join(u" AND "_s) + u") AS "_s + alias;
}

QString joinedColumns(const std::vector<ComparisonKey>& keys, const QString& prefix)
{
    QStringList columns;
    for (const ComparisonKey& key : keys)
        columns += prefix + key.column;
    return columns.join(u", "_s);
}

std::vector<core::FieldDef> comparisonFields(const ComparisonGrouping& grouping)
{
    std::vector<core::FieldDef> fields;
    for (const ComparisonKey& key : grouping.pageKeys)
        fields.push_back({key.column, FieldType::String, key.width});
    fields.push_back({grouping.pageName, FieldType::String, 60});
    fields.push_back({grouping.lineKey.column, FieldType::String, grouping.lineKey.width});
    fields.push_back({grouping.lineName, FieldType::String, 60});
    for (const QString& column : ValueColumns)
        fields.push_back({column, FieldType::Decimal, 15, 2});
    return fields;
}

}  // namespace

BudgetExecutionComparison::BudgetExecutionComparison(const StatementInfo& info, ComparisonGrouping grouping,
                                                     StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_grouping(std::move(grouping)),
      m_qrEmpenhos(u"qrEmpenhos"_s, comparisonFields(m_grouping))
{}

// Each budgeted allocation's figures of the period (F), summed by line (G), then named
// and given its percentages.
QString BudgetExecutionComparison::comparisonSql() const
{
    std::vector<ComparisonKey> keys = m_grouping.pageKeys;
    keys.push_back(m_grouping.lineKey);
    const QString byAllocation = u"SELECT "_s + joinedColumns(keys, u"D."_s)
        + u", CAST(COALESCE(D.DOTAC, 0) AS NUMERIC(15,2)) AS FIXADO, "_s
        + perAllocation(u"A.VALOR"_s, u"DESALD A"_s, u"A.FICHA = D.FICHA AND "_s + inPeriod(u"A.DTLAN"_s),
                        u"ALTERADO"_s)
        + u", "_s
        + perAllocation(u"E.VADEM"_s, u"DESPES E"_s,
                        u"E.FICHA = D.FICHA AND "_s + inPeriod(u"E.DATAE"_s) + u" AND "_s + CountedCommitment,
                        u"EMPENHADO"_s)
        + u", "_s
        + perAllocation(u"L.VADEM"_s, u"VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP"_s,
                        u"E.FICHA = D.FICHA AND "_s + inPeriod(u"L.DATAE"_s) + u" AND "_s + CountedCommitment,
                        u"LIQUIDADO"_s)
        + u", "_s
        + perAllocation(u"P.VALOR"_s, u"RATEIO_PAGAMENTO P JOIN DESPES E ON E.PKEMP = P.PKEMP"_s,
                        u"E.FICHA = D.FICHA AND "_s + inPeriod(u"P.DTLAN"_s) + u" AND "_s + CountedCommitment,
                        u"PAGO"_s)
        + u" FROM DESDIS D WHERE D.EXTRA = 'N'"_s;
    const QString byLine = u"SELECT "_s + joinedColumns(keys, u"F."_s)
        + u", SUM(F.FIXADO) AS VLFIXADO, SUM(F.ALTERADO) AS VLALTERADO, SUM(F.FIXADO) + SUM(F.ALTERADO) AS "
          u"VLATUALIZADO, SUM(F.EMPENHADO) AS VLEMPENHADO, SUM(F.LIQUIDADO) AS VLLIQUIDADO, SUM(F.PAGO) AS VLPAGO "
          u"FROM ("_s
        + byAllocation + u") F GROUP BY "_s + joinedColumns(keys, u"F."_s);
    return u"SELECT "_s + joinedColumns(m_grouping.pageKeys, u"G."_s) + u", "_s
        + nameOf(m_grouping.pageNameTable, m_grouping.pageKeys, m_grouping.pageName) + u", G."_s
        + m_grouping.lineKey.column + u", "_s
        + nameOf(m_grouping.lineNameTable, {m_grouping.lineKey}, m_grouping.lineName)
        + u", G.VLFIXADO, G.VLALTERADO, G.VLATUALIZADO, G.VLEMPENHADO, G.VLLIQUIDADO, G.VLPAGO, "_s
        + percentage(u"G.VLEMPENHADO"_s, u"G.VLATUALIZADO"_s, u"PCEMPENHADO"_s) + u", "_s
        + percentage(u"G.VLLIQUIDADO"_s, u"G.VLEMPENHADO"_s, u"PCLIQUIDADO"_s) + u", "_s
        + percentage(u"G.VLPAGO"_s, u"G.VLLIQUIDADO"_s, u"PCPAGO"_s) + u" FROM ("_s + byLine + u") G ORDER BY "_s
        + joinedColumns(keys, u"G."_s);
}

void BudgetExecutionComparison::compute()
{
    fb::Query query(services().dm.Conexao(), comparisonSql());
    query.bind(u"DTINICIAL"_s, period().first).bind(u"DTSEGUINTE"_s, core::sql::dayAfter(period().last)).execute();
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
}

void BudgetExecutionComparison::bind(ReportBinding& report)
{
    report.addTable(u"qrEmpenhos"_s, m_qrEmpenhos);
}

}  // namespace veror

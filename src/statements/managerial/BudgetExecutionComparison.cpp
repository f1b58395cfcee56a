/*
 * Runs a grouping's installed procedure between the period's first and last dates and copies its
 * rows into one dataset. The dataset's fields follow the grouping: page keys, page name, line key,
 * line name, then the nine value columns. compute refills the dataset on each run, and bind hands
 * it to the report as qrEmpenhos.
 */
#include "BudgetExecutionComparison.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// The figures and percentages, each kept at 15 digits with 2 decimals.
const QString ValueColumns[] = {u"VLFIXADO"_s, u"VLALTERADO"_s,  u"VLATUALIZADO"_s, u"VLEMPENHADO"_s, u"VLLIQUIDADO"_s,
                                u"VLPAGO"_s,   u"PCEMPENHADO"_s, u"PCLIQUIDADO"_s,  u"PCPAGO"_s};

// For the organ grouping this gives PODER (2), ORGAO (3), ORGAONOME (60), PROGRAMA (4),
// PROGRAMANOME (60), then VLFIXADO through PCPAGO.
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

// comparisonFields reads the member after the move, which relies on m_grouping being declared
// before m_qrEmpenhos in the class.
BudgetExecutionComparison::BudgetExecutionComparison(const StatementInfo& info, ComparisonGrouping grouping,
                                                     StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_grouping(std::move(grouping)),
      m_qrEmpenhos(u"qrEmpenhos"_s, comparisonFields(m_grouping))
{}

void BudgetExecutionComparison::compute()
{
    // The procedure name is joined into the text because a procedure cannot be a parameter; the
    // dates go as parameters.
    fb::Query query(services().dm.Conexao(), u"SELECT * FROM "_s + m_grouping.procedure + u"(:DTINICIAL, :DTFINAL)"_s);
    query.bind(u"DTINICIAL"_s, period().first).bind(u"DTFINAL"_s, period().last).execute();
    // Emptied first, so a second compute does not keep the rows of the previous run.
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
}

void BudgetExecutionComparison::bind(ReportBinding& report)
{
    report.addTable(u"qrEmpenhos"_s, m_qrEmpenhos);
}

}  // namespace veror

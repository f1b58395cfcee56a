/*
 * Runs the form's fixed SQL over the period into QREMPENHOS, binding only the parameters that SQL
 * names, and hands the table to the report.
 */
#include "HealthExpenseForm.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {

HealthExpenseForm::HealthExpenseForm(const StatementInfo& info, QString sql, std::vector<core::FieldDef> fields,
                                     StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_sql(std::move(sql)), m_qrEmpenhos(u"QREMPENHOS"_s, std::move(fields))
{}

void HealthExpenseForm::compute()
{
    const Period month = period();
    fb::Query query(services().dm.Conexao(), m_sql);
    const std::pair<QString, core::Value> parameters[] = {
        {u"INICIO"_s, month.first},
        {u"FIM"_s, month.last},
        {u"DIASEGUINTE"_s, core::sql::dayAfter(month.last)},
        {u"VINGRUPO"_s, context().vinculo.grupo.trimmed()},
        {u"VINCODIGO"_s, context().vinculo.codigo.trimmed()},
    };
    // Only the names the query holds are bound, so each statement's SQL may use any subset: SELECT
    // * FROM MVS(:INICIO, :FIM) gets just INICIO and FIM.
    for (const auto& [name, value] : parameters)
        if (query.hasParameter(name))
            query.bind(name, value);
    query.execute();
    // Emptied first, so a rerun replaces the rows rather than appending to them.
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
}

void HealthExpenseForm::bind(ReportBinding& report)
{
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

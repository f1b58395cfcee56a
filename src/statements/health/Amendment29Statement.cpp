/*
 * Runs each amendment-29 statement's own query over its period into qrEmpenhos, then registers the
 * statement's line hooks and hands that table to the report.
 */
#include "Amendment29Statement.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {

StatementInfo Amendment29Statement::frame(const QString& form, const QString& layout, const QString& name)
{
    return {.form = form, .layout = layout, .name = name, .period = PeriodRule::Movement, .groupNameAsEntity = false};
}

Amendment29Statement::Amendment29Statement(const StatementInfo& info, std::vector<core::FieldDef> fields,
                                           StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_qrEmpenhos(u"qrEmpenhos"_s, std::move(fields))
{}

void Amendment29Statement::compute()
{
    fb::Query query(services().dm.Conexao(), sql());
    bindPeriod(query);
    query.execute();
    // Emptied before filling, so a second compute replaces the rows instead of adding to the ones
    // already there.
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    // Left on the first row, so the table is read from its start.
    m_qrEmpenhos.first();
}

void Amendment29Statement::bindLines(ReportBinding&) const
{}

void Amendment29Statement::bind(ReportBinding& report)
{
    bindLines(report);
    report.addTable(u"qrEmpenhos"_s, m_qrEmpenhos);
}

}  // namespace veror

/*
 * Base of the asset annexes. The subclass hands in an empty dataset, compute fills it through
 * readProcedure or code of its own, and bind publishes it under the dataset's own name.
 * totalOnlyGroupsOfSeveralLines scans the filled lines, so it must run after compute and before
 * the table is added.
 */
#include "AssetRegister.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

#include <set>

using namespace Qt::StringLiterals;

namespace veror {

AssetRegister::AssetRegister(const StatementInfo& info, StatementServices& services, const RunContext& context,
                             core::Dataset lines)
    : AnnexForm(info, services, context), m_lines(std::move(lines))
{}

void AssetRegister::readProcedure(const QString& procedure)
{
    fb::Query query(services().dm.Conexao(), u"SELECT * FROM "_s + procedure + u"(:VINGRUPO, :VINCODIGO)"_s);
    query.bind(u"VINGRUPO"_s, context().vinculo.grupo.trimmed())
        .bind(u"VINCODIGO"_s, context().vinculo.codigo.trimmed())
        .execute();
    // Emptied first, so a second run replaces the rows rather than adding to them.
    m_lines.emptyTable();
    fb::appendRows(query, m_lines);
    m_lines.first();
}

void AssetRegister::totalOnlyGroupsOfSeveralLines(ReportBinding& report, const QString& footer, const QString& field)
{
    std::set<QString> seen;
    std::set<QString> several;
    const int column = m_lines.fieldIndex(field);
    // A key seen a second time goes into several: keys A, A, B give {A}, so the footer of group B
    // is hidden.
    for (m_lines.first(); !m_lines.eof(); m_lines.next())
        if (const QString key = m_lines.value(column).toString(); !seen.insert(key).second)
            several.insert(key);
    m_lines.first();
    // The set is copied into the hook, which runs at print time, after this call has returned.
    report.onBeforeBand(footer, [several, field](report::BandPrint& print) {
        print.visible = several.contains(print.row.value(field).toString());
    });
}

void AssetRegister::bind(ReportBinding& report)
{
    report.addTable(m_lines.name(), m_lines);
}

}  // namespace veror

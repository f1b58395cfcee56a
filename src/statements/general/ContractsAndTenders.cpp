/*
 * Holds the roll lines handed in by the year's derived form and binds them to the report's
 * "licitacoes" table. The only per-year switch applied here is whether the legend element
 * legendaPR is printed.
 */
#include "ContractsAndTenders.h"

#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {

ContractsAndTenders::ContractsAndTenders(const StatementInfo& info, StatementServices& services,
                                         const RunContext& context, core::Dataset lines, bool listsPregao)
    : AnnexForm(info, services, context), m_lines(std::move(lines)), m_listsPregao(listsPregao)
{}

void ContractsAndTenders::bind(ReportBinding& report)
{
    // Without PR codes, legendaPR is hidden at print time by clearing its visible flag, and the
    // element stays in the layout.
    if (!m_listsPregao)
        report.onBeforePrint(u"legendaPR"_s, [](report::ElementPrint& print) { print.visible = false; });

    report.addTable(u"licitacoes"_s, m_lines);
}

}  // namespace veror

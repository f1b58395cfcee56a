/*
 * Copies the three captions into the report's labels, the subtitle even when empty.
 */
#include "StatementCaptions.h"

#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {

void StatementCaptions::print(ReportBinding& report) const
{
    report.setText(u"anexo"_s, annex);
    report.setText(u"titulo"_s, title);
    report.setText(u"titulo2"_s, subtitle);
}

}  // namespace veror

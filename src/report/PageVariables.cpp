/*
 * Maps a system variable to its printed text for one page, with page numbers printed exactly as
 * given.
 */
#include "PageVariables.h"

#include <core/DateText.h>

using namespace Qt::StringLiterals;

namespace report {

QString variableText(Variable variable, int page, int pageCount, QDate printDate)
{
    switch (variable) {
    case Variable::PageNumber: return QString::number(page);
    case Variable::PageCount: return QString::number(pageCount);
    case Variable::PageNOfM: return u"Página %1 de %2"_s.arg(page).arg(pageCount);
    case Variable::PrintDate: return core::shortDateText(printDate);
    }
    // Reached only for a value outside the listed cases, which prints nothing.
    return {};
}

}  // namespace report

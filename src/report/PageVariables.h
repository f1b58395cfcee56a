#pragma once

#include "Element.h"

#include <QDate>
#include <QString>

namespace report {

// The text of a system variable on page `page` (from 1) of `pageCount`: "3",
// "12", "Página 3 de 12", "31/03/2016". The page count is known only after the
// whole report has been paginated, so the engine fills these in a second pass.
QString variableText(Variable variable, int page, int pageCount, QDate printDate);

}  // namespace report

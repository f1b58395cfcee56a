#pragma once

#include "report/ReportLayout.h"

#include <QStringList>

namespace veror {

// Leaves columns of a statement's table out of the print and closes them up: the fields,
// the headings and captions over them and the rules at their left go, and the column
// before them widens over the space they leave, its heading centred over the new width.
// The columns are named by their detail fields. The rule of IN 14 that stopped asking
// for some columns from a year on, in every layout the user may have edited.
void closeUpColumns(report::ReportLayout& layout, const QStringList& fields);

}  // namespace veror

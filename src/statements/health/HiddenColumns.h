#pragma once

#include <QStringList>

namespace veror {

class ReportBinding;

// Leaves columns of a statement's table out of the print: the fields, their headings and
// the rule at their left, so that the column before them widens over the space they
// leave. The columns are named by their detail fields. The rule of IN 14 that stopped
// asking for some columns from a year on, in every layout the user may have edited.
void hideColumns(ReportBinding& report, const QStringList& fields);

}  // namespace veror

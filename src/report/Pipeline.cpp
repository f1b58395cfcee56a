/*
 * Looks fields up by name through the virtual field list; the first case-insensitive match wins.
 */
#include "Pipeline.h"

namespace report {

int Pipeline::findField(const QString& field) const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (fieldName(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace report

/*
 * Reads a row's values by field name, through the pipeline's field index, or by position.
 */
#include "Row.h"

#include "ReportError.h"

using namespace Qt::StringLiterals;

namespace report {

const core::Value& Row::value(QStringView field) const
{
    const int index = m_source.findField(field.toString());
    if (index < 0)
        throw LayoutError(u"O campo '%1' não existe em '%2'"_s.arg(field, m_source.name()));
    return value(index);
}

const core::Value& Row::value(int field) const
{
    // An empty row answers every field with this one null, whatever the index.
    static const core::Value null;
    return m_values.empty() ? null : m_values.at(field);
}

}  // namespace report

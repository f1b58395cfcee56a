#pragma once

#include "Pipeline.h"

#include <core/Value.h>

#include <QStringView>

#include <vector>

namespace report {

// The row a hook sees: a copy of the main pipeline's current row. In a group footer
// it is the group's last row; before the first row and in an empty report it has no
// values (every field reads as null).
class Row {
public:
    Row(const Pipeline& source, const std::vector<core::Value>& values) : m_source(source), m_values(values) {}

    bool isEmpty() const { return m_values.empty(); }
    // Throws LayoutError for a field the pipeline does not have.
    const core::Value& value(QStringView field) const;
    const core::Value& value(int field) const;

private:
    const Pipeline& m_source;
    const std::vector<core::Value>& m_values;
};

}  // namespace report

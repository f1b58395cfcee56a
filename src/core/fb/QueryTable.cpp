#include "QueryTable.h"

#include "Query.h"

#include "core/Dataset.h"
#include "core/Decimal.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace fb {

void appendRows(Query& query, core::Dataset& table, NullAmounts nulls)
{
    std::vector<int> fields;
    for (int column = 0; column < query.columnCount(); ++column)
        fields.push_back(table.fieldIndex(query.column(column).name));
    while (query.next()) {
        table.appendRow();
        for (int column = 0; column < query.columnCount(); ++column) {
            const core::Value& value = query.value(column);
            const bool zero = nulls == NullAmounts::Zero && value.isNull()
                && table.field(fields[column]).type == core::FieldType::Decimal;
            table.setValue(fields[column], zero ? core::Value(core::Decimal(0, 2)) : value);
        }
    }
}

}  // namespace fb

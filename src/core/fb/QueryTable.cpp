/*
 * Copies the rows of an executed query into a core::Dataset. Each query column is first matched to
 * a table field by its name, then one table row is appended per query row and every matched field
 * is set.
 */
#include "QueryTable.h"

#include "core/SqlConditions.h"

#include "Query.h"

#include "core/Dataset.h"
#include "core/Decimal.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace fb {

void appendRows(Query& query, core::Dataset& table, NullAmounts nulls)
{
    std::vector<int> fields;
    std::vector<bool> longText;  // the blob part of a core::sql::blobText: only when not null
    for (int column = 0; column < query.columnCount(); ++column) {
        QString name = query.column(column).name;
        // A column whose name ends with the long-text suffix fills the field named without that
        // suffix. It sets the field only when it is not null.
        longText.push_back(name.endsWith(core::sql::LongTextSuffix));
        if (longText.back())
            name.chop(core::sql::LongTextSuffix.size());
        fields.push_back(table.fieldIndex(name));
    }
    while (query.next()) {
        table.appendRow();
        for (int column = 0; column < query.columnCount(); ++column) {
            const core::Value& value = query.value(column);
            if (longText[column] && value.isNull())
                continue;
            // Only a null in a Decimal field is turned into Decimal(0, 2), and only when the
            // caller asked for zeros.
            const bool zero = nulls == NullAmounts::Zero && value.isNull()
                && table.field(fields[column]).type == core::FieldType::Decimal;
            table.setValue(fields[column], zero ? core::Value(core::Decimal(0, 2)) : value);
        }
    }
}

}  // namespace fb

#pragma once

namespace core {
class Dataset;
}

namespace fb {

class Query;

// What a column without a value becomes in the table.
enum class NullAmounts {
    Keep,  // stays null
    Zero,  // an exact amount without value (a sum over no rows) becomes 0,00
};

// Appends every remaining row of an executed query to a result table, column by column
// name (case does not matter). Every column of the query must have its field in the
// table, so a misspelt alias fails at once instead of leaving an amount out; fields the
// query does not fill stay null, for the statement to compute.
void appendRows(Query& query, core::Dataset& table, NullAmounts nulls = NullAmounts::Keep);

}  // namespace fb

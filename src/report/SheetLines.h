#pragma once

#include "PrintedBand.h"
#include "SheetColumns.h"

#include <map>
#include <vector>

namespace report {

// One row of a spreadsheet: cells by column.
struct SheetLine {
    bool headings = false;  // a table's column headings
    std::map<int, PrintedCell> cells;
};

// The rows a printed band becomes, top to bottom: its texts on one line of the page
// share a row, each in its column (a text whose column is taken goes to the nearest
// free one, past the layout's last when none is). A table's column headings become one row, each
// column headed by the headings over it joined from the top: a heading over several
// columns and the column's own, "Despesa Empenhada – No Mês".
std::vector<SheetLine> sheetLines(const PrintedBand& band, const SheetColumns& columns);

}  // namespace report

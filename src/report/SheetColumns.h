#pragma once

#include "Element.h"
#include "ReportLayout.h"

#include <QRectF>

#include <vector>

namespace report {

// The columns of a report's spreadsheet, taken from its layout before any row is read,
// so rows can be written as they come. The texts of the detail band (or, in a layout
// without one, the narrower texts of every band) give the columns: texts stacked in one
// place share one, a text over several of them takes none. Any other text goes to the
// column it is aligned with: an
// amount under the amounts, a caption where it starts; a text across several columns
// (a title, a unit's name) to the first of them.
class SheetColumns {
public:
    explicit SheetColumns(const ReportLayout& layout);

    int count() const { return static_cast<int>(m_columns.size()); }
    double widthMm(int column) const { return m_columns[column].right - m_columns[column].left; }
    int columnFor(const QRectF& rect, HAlign align) const;

private:
    struct Span {
        double left = 0, right = 0;
        double centre() const { return (left + right) / 2; }
    };

    int columnAt(double x) const;

    std::vector<Span> m_columns;  // left to right
};

}  // namespace report

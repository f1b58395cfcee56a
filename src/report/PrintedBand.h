#pragma once

#include "Band.h"
#include "Element.h"

#include <core/Decimal.h>
#include <core/Value.h>

#include <QDate>
#include <QRectF>
#include <QString>

#include <vector>

namespace report {

class ValueFormatter;

// One text a band printed, with the value behind it: what a spreadsheet needs that the
// page's drawn strings no longer say (an amount is a number, a code is text).
struct PrintedCell {
    enum class Type { Text, Number, Date };

    Type type = Type::Text;
    QString text;          // as printed
    core::Decimal amount;  // Number: the printed figure, rounded as printed
    // Number: the mask it printed with ("#,0.00;-#,0.00"; "#,0.00%" for a rate printed
    // with its sign); Date: the date pattern.
    QString mask;
    QDate date;   // Date
    QRectF rect;  // millimetres from the band's top-left corner
    HAlign align = HAlign::Left;
    bool bold = false;
    bool heading = false;  // a table's column heading

    bool operator==(const PrintedCell&) const = default;
};

// The texts of one printed instance of a band, in the order of the layout's elements.
// Page numbers, pictures, rules and charts are left out: they are the page's, not the
// statement's figures.
struct PrintedBand {
    BandKind kind = BandKind::Detail;
    int level = -1;  // group bands: the group's level, outermost 0
    std::vector<PrintedCell> cells;

    bool operator==(const PrintedBand&) const = default;
};

// Told of every band as the engine lays it out, in print order: the page header once
// first, then the title, the groups' headers and footers, the rows and the summary, then
// the page footer once. A group header repeated on a page its group continues on is not
// told again.
class PrintedBandListener {
public:
    virtual ~PrintedBandListener() = default;
    virtual void printed(const PrintedBand& band) = 0;
};

// The cell of a text element: `fromValue` when the text is the element's value through
// its mask (no hook replaced it). A number becomes a Number cell unless its mask pads it
// with zeros into a code ("00292"); a text that is a printed amount ("1.234,56",
// "12,50%") becomes one too, so a figure a statement writes itself stays a figure.
PrintedCell printedCell(const Element& element, const QRectF& rect, const QString& text, const core::Value& value,
                        bool fromValue, const ValueFormatter& formatter);

}  // namespace report

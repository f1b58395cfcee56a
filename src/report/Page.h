#pragma once

#include "Band.h"
#include "Element.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace report {

// One positioned thing on a laid-out page. Coordinates in millimetres from the
// sheet's top-left corner. A Text item is one line: the engine has already wrapped it.
struct DrawItem {
    enum class Kind { Text, Line, Rectangle, Picture };

    Kind kind = Kind::Text;
    QRectF rect;   // Line: from topLeft to bottomRight
    QString text;  // Text: the string; Picture: the image source
    Font font;
    HAlign align = HAlign::Left;
    double penWidth = 0.2;
    QColor fill;  // Rectangle: painted inside its outline; none when invalid

    bool operator==(const DrawItem&) const = default;
};

// Where a band (or a slice of one) lies on a laid-out page: what tells a table's
// headings from its rows when a page is checked. Millimetres from the sheet's top.
struct PlacedBand {
    BandKind kind = BandKind::Detail;
    int level = -1;  // group bands: the group's level, outermost 0
    double top = 0, bottom = 0;
    bool fragment = false;   // the band began on an earlier page: this is its continuation
    bool continued = false;  // a group header repeated on a page its group continues on
    bool headings = false;   // it holds a table's column headings

    bool operator==(const PlacedBand&) const = default;
};

// A laid-out page: what every output (preview, printer, PDF, text dump) draws.
struct Page {
    QSizeF sizeMm;
    std::vector<DrawItem> items;
    std::vector<PlacedBand> bands;  // in print order

    bool operator==(const Page&) const = default;
};

}  // namespace report

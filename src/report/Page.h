#pragma once

#include "Element.h"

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
    QString fill;  // Rectangle: its colour ("#dddddd"), painted beneath every other item

    bool operator==(const DrawItem&) const = default;
};

// A laid-out page: what every output (preview, printer, PDF, text dump) draws.
struct Page {
    QSizeF sizeMm;
    std::vector<DrawItem> items;

    bool operator==(const Page&) const = default;
};

}  // namespace report

#include "TextFit.h"

#include "TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// 6 pt is about the smallest figure that stays legible on the photocopies and scans
// the court files; 75 % of the nominal size keeps a shrunk amount from looking out of
// place among its neighbours of the same column (a 12 pt heading drops to 9 pt, not 6).
constexpr double LegiblePoints = 6.0;
constexpr double LeastShare = 0.75;
// Sizes in tenths of a point: the few sizes a report ends up with keep font switches
// and measurements cheap, and a tenth of a point is finer than the eye can tell.
constexpr double StepsPerPoint = 10;

void overflow(QRectF& rect, HAlign align, double excess)
{
    switch (align) {
    case HAlign::Right: rect.setLeft(rect.left() - excess); return;
    case HAlign::Left: rect.setRight(rect.right() + excess); return;
    case HAlign::Center: rect.adjust(-excess / 2, 0, excess / 2, 0); return;
    }
}

}  // namespace

double minimumPointSize(double nominal)
{
    return std::min(nominal, std::max(LegiblePoints, LeastShare * nominal));
}

void fitText(DrawItem& item)
{
    // Every text of a report passes here: the bound costs a few table lookups where laying
    // the text out would cost microseconds, and it never lets a text pass for narrower
    // than it is.
    const double room = item.rect.width();
    double width = TextMeasure::widthBoundMm(item.font, item.text);
    if (width <= room)
        return;
    // Widths grow in proportion to the size: start from the size that just fills the cell.
    const double least = minimumPointSize(item.font.pointSize);
    for (double steps = std::floor(item.font.pointSize * room / width * StepsPerPoint);; --steps) {
        item.font.pointSize = std::max(least, steps / StepsPerPoint);
        width = TextMeasure::widthBoundMm(item.font, item.text);
        if (width <= room || item.font.pointSize <= least)
            break;
    }
    if (width > room)
        overflow(item.rect, item.align, width - room);
}

}  // namespace report

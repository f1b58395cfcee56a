#pragma once

#include "Chart.h"
#include "Page.h"
#include "ValueFormatter.h"

#include <vector>

namespace report {

// A bar chart as plain shapes and texts, in the millimetres of `area`: the legend on
// top (the series and the reference lines, each line with its own dash), the scale at
// the left, a group of filled bars per category with its value over each bar and its
// label under the axis, and each reference value as a dashed line across. A value never
// stands under a reference line, a bar or another value: it moves up (down, under a
// negative bar) past them, into the room the plot leaves under the legend. Only
// rectangles, lines and one-line texts, so that every output draws it as vector
// graphics. `format` writes the values and the scale.
//
// Categories too many to stand side by side (a label or a value wider than a category's
// share of the width) lie down instead: a row per category, as many rows as there are,
// the chart growing taller than `area` when it needs to.
struct ChartDrawing {
    std::vector<DrawItem> items;
    double height = 0;           // at least the area's
    std::vector<double> breaks;  // from the area's top: where it may be cut between pages
};

ChartDrawing drawChart(const ChartSpec& chart, const std::vector<ChartCategory>& categories, const QRectF& area,
                       const Font& font, const ValueFormatter& format);

}  // namespace report

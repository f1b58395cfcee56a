#pragma once

#include "Chart.h"
#include "Page.h"
#include "ValueFormatter.h"

#include <vector>

namespace report {

// A bar chart as plain shapes and texts, in the millimetres of `area`: the legend on
// top, the scale at the left, a group of filled bars per category with its value over
// each bar and its label under the axis, and each reference value as a dashed line
// captioned at the right. Only rectangles, lines and one-line texts, so that every
// output draws it as vector graphics. `format` writes the values and the scale.
std::vector<DrawItem> drawChart(const ChartSpec& chart, const std::vector<ChartCategory>& categories,
                                const QRectF& area, const Font& font, const ValueFormatter& format);

}  // namespace report

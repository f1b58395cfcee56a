#pragma once

#include <QString>

#include <vector>

namespace report {

// One bar of every category: a numeric field of the main pipeline and its legend text.
struct ChartSeries {
    QString field;
    QString caption;

    bool operator==(const ChartSeries&) const = default;
};

// A fixed value drawn as a dashed line across the bars (a legal minimum, a target).
struct ChartReference {
    double value = 0;
    QString caption;

    bool operator==(const ChartReference&) const = default;
};

// What a chart element draws: a category per row of the main pipeline over the
// element's group (`over`; the whole report when empty), named by `label` formatted
// with `labelMask`, with a bar per series and the reference lines. The element's mask
// formats the values over the bars and on the scale.
struct ChartSpec {
    QString label;
    QString labelMask;
    std::vector<ChartSeries> series;
    std::vector<ChartReference> references;

    bool operator==(const ChartSpec&) const = default;
};

// One category as the rows gave it: its label and a value per series.
struct ChartCategory {
    QString label;
    std::vector<double> values;
};

}  // namespace report

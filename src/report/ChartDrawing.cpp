#include "ChartDrawing.h"

#include "TextFit.h"
#include "TextMeasure.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <utility>

namespace report {

namespace {

constexpr double Gap = 1.0;         // millimetres between the legend, the scale and the plot
constexpr double Swatch = 3.0;      // width of a legend's bar sample
constexpr double DashSample = 6.0;  // width of a legend's reference sample
constexpr double Dash = 2.0, DashSpace = 1.2;
constexpr double TickMark = 1.0;
constexpr double BarShare = 0.7;  // of a category's width: the rest separates the categories
constexpr double AxisPen = 0.2, BarPen = 0.1, ReferencePen = 0.35;
constexpr int ScaleSteps = 5;

// Greys that stay apart on a black-and-white copy; the series take them in turn.
const QColor SeriesFills[] = {QColor(80, 80, 80), QColor(190, 190, 190), QColor(135, 135, 135), QColor(235, 235, 235)};

DrawItem textAt(const QRectF& rect, const QString& text, const Font& font, HAlign align)
{
    DrawItem item;
    item.rect = rect;
    item.text = text;
    item.font = font;
    item.align = align;
    fitText(item);
    return item;
}

DrawItem lineBetween(QPointF from, QPointF to, double pen)
{
    DrawItem item;
    item.kind = DrawItem::Kind::Line;
    item.rect = QRectF(from, to);
    item.penWidth = pen;
    return item;
}

DrawItem filledBox(const QRectF& rect, const QColor& fill)
{
    DrawItem item;
    item.kind = DrawItem::Kind::Rectangle;
    item.rect = rect;
    item.penWidth = BarPen;
    item.fill = fill;
    return item;
}

void addDashes(double left, double right, double y, std::vector<DrawItem>& items)
{
    for (double x = left; x < right; x += Dash + DashSpace)
        items.push_back(lineBetween({x, y}, {std::min(x + Dash, right), y}, ReferencePen));
}

// The values the scale spans, from 0 (or the lowest value below it) to the highest value
// or reference, in round steps of 1, 2, 2.5 or 5 times a power of ten.
struct Scale {
    double low = 0, high = 1, step = 1;

    static Scale of(const std::vector<ChartCategory>& categories, const std::vector<ChartReference>& references)
    {
        double low = 0, high = 0;
        for (const ChartCategory& category : categories)
            for (const double value : category.values)
                low = std::min(low, value), high = std::max(high, value);
        for (const ChartReference& reference : references)
            low = std::min(low, reference.value), high = std::max(high, reference.value);
        if (high - low <= 0)
            high = low + 1;
        const double rough = (high - low) / ScaleSteps;
        const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
        double step = 10 * magnitude;
        for (const double factor : {1.0, 2.0, 2.5, 5.0})
            if (factor * magnitude >= rough) {
                step = factor * magnitude;
                break;
            }
        return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
    }

    double y(double value, const QRectF& plot) const
    {
        return plot.bottom() - (value - low) / (high - low) * plot.height();
    }
    std::vector<double> ticks() const
    {
        std::vector<double> values;
        for (int i = 0; low + i * step <= high + step / 2; ++i)
            values.push_back(low + i * step);
        return values;
    }
};

double widest(const Font& font, const std::vector<QString>& texts)
{
    double width = 0;
    for (const QString& text : texts)
        width = std::max(width, TextMeasure::widthMm(font, text));
    return width;
}

void addLegend(const ChartSpec& chart, QPointF at, const Font& font, std::vector<DrawItem>& items)
{
    const double lineHeight = TextMeasure::lineHeightMm(font);
    double x = at.x();
    const auto caption = [&](const QString& text) {
        const double width = TextMeasure::widthMm(font, text);
        items.push_back(textAt(QRectF(x, at.y(), width, lineHeight), text, font, HAlign::Left));
        x += width + 3 * Gap;
    };
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
        items.push_back(filledBox(QRectF(x, at.y() + 0.5, Swatch, lineHeight - 1), SeriesFills[i % 4]));
        x += Swatch + Gap;
        caption(chart.series[i].caption);
    }
    for (const ChartReference& reference : chart.references) {
        addDashes(x, x + DashSample, at.y() + lineHeight / 2, items);
        x += DashSample + Gap;
        caption(reference.caption);
    }
}

// The ticks with their values from `left` to the plot, the axis and the zero line.
void addScale(const Scale& scale, const QRectF& plot, double left, const Font& font, const ValueFormatter& format,
              std::vector<DrawItem>& items)
{
    const double lineHeight = TextMeasure::lineHeightMm(font);
    const double textRight = plot.left() - TickMark - Gap / 2;
    for (const double tick : scale.ticks()) {
        const double y = scale.y(tick, plot);
        items.push_back(lineBetween({plot.left() - TickMark, y}, {plot.left(), y}, AxisPen));
        items.push_back(textAt(QRectF(QPointF(left, y - lineHeight / 2), QPointF(textRight, y + lineHeight / 2)),
                               format.format(core::Value(tick)), font, HAlign::Right));
    }
    items.push_back(lineBetween({plot.left(), plot.top()}, {plot.left(), plot.bottom()}, AxisPen));
    const double zero = scale.y(0, plot);
    items.push_back(lineBetween({plot.left(), zero}, {plot.right(), zero}, AxisPen));
}

void addBars(const std::vector<ChartCategory>& categories, std::size_t seriesCount, const Scale& scale,
             const QRectF& plot, const Font& font, const ValueFormatter& format, std::vector<DrawItem>& items)
{
    const double lineHeight = TextMeasure::lineHeightMm(font);
    const double slot = plot.width() / static_cast<double>(categories.size());
    const double bar = slot * BarShare / static_cast<double>(std::max<std::size_t>(seriesCount, 1));
    const double zero = scale.y(0, plot);
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const double slotLeft = plot.left() + static_cast<double>(i) * slot;
        for (std::size_t s = 0; s < seriesCount; ++s) {
            const double value = s < categories[i].values.size() ? categories[i].values[s] : 0.0;
            const double left = slotLeft + slot * (1 - BarShare) / 2 + static_cast<double>(s) * bar;
            const double end = scale.y(value, plot);
            items.push_back(
                filledBox(QRectF(QPointF(left, std::min(zero, end)), QPointF(left + bar, std::max(zero, end))),
                          SeriesFills[s % 4]));
            const double labelTop = value < 0 ? end : end - lineHeight;
            items.push_back(textAt(QRectF(left, labelTop, bar, lineHeight), format.format(core::Value(value)), font,
                                   HAlign::Center));
        }
        items.push_back(textAt(QRectF(slotLeft, plot.bottom() + Gap / 2, slot, lineHeight), categories[i].label, font,
                               HAlign::Center));
    }
}

void addReferences(const std::vector<ChartReference>& references, const Scale& scale, const QRectF& plot,
                   const Font& font, std::vector<DrawItem>& items)
{
    const double lineHeight = TextMeasure::lineHeightMm(font);
    for (const ChartReference& reference : references) {
        const double y = scale.y(reference.value, plot);
        addDashes(plot.left(), plot.right(), y, items);
        const double width = TextMeasure::widthMm(font, reference.caption);
        items.push_back(textAt(QRectF(plot.right() + Gap, y - lineHeight / 2, width, lineHeight), reference.caption,
                               font, HAlign::Left));
    }
}

}  // namespace

std::vector<DrawItem> drawChart(const ChartSpec& chart, const std::vector<ChartCategory>& categories,
                                const QRectF& area, const Font& font, const ValueFormatter& format)
{
    const double lineHeight = TextMeasure::lineHeightMm(font);
    const Scale scale = Scale::of(categories, chart.references);
    std::vector<QString> tickTexts, captions;
    for (const double tick : scale.ticks())
        tickTexts.push_back(format.format(core::Value(tick)));
    for (const ChartReference& reference : chart.references)
        captions.push_back(reference.caption);
    const double scaleWidth = widest(font, tickTexts) + TickMark + Gap;
    const double captionWidth = captions.empty() ? 0 : widest(font, captions) + Gap;
    // Under the legend, a line of room for the value over the highest bar; under the
    // plot, a line for the categories' labels.
    const QRectF plot(QPointF(area.left() + scaleWidth, area.top() + 2 * lineHeight + Gap),
                      QPointF(area.right() - captionWidth, area.bottom() - lineHeight - Gap));

    std::vector<DrawItem> items;
    addLegend(chart, QPointF(plot.left(), area.top()), font, items);
    addScale(scale, plot, area.left(), font, format, items);
    if (!categories.empty())
        addBars(categories, chart.series.size(), scale, plot, font, format, items);
    addReferences(chart.references, scale, plot, font, items);
    return items;
}

}  // namespace report

#include "ChartDrawing.h"

#include "TextFit.h"
#include "TextMeasure.h"

#include <QColor>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace report {

namespace {

constexpr double Gap = 1.0;         // millimetres between the legend, the scale and the plot
constexpr double Swatch = 3.0;      // width of a legend's bar sample
constexpr double DashSample = 6.0;  // width of a legend's reference sample
// Each reference line its own dash, so that two of them are told apart on a grey copy.
struct DashStyle {
    double dash, space;
};
constexpr DashStyle ReferenceDashes[] = {{2.0, 1.2}, {0.5, 0.8}, {4.0, 1.0}, {2.0, 0.6}};
constexpr double Clear = 0.3;  // millimetres kept between a value and a line or another value
constexpr double TickMark = 1.0;
constexpr double BarShare = 0.7;     // of a category's width: the rest separates the categories
constexpr double WidestShare = 0.9;  // the most a category's bars take of its width, for their values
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

void addDashes(QPointF from, QPointF to, std::size_t reference, std::vector<DrawItem>& items)
{
    const DashStyle& style = ReferenceDashes[reference % std::size(ReferenceDashes)];
    const double length = QLineF(from, to).length();
    const QPointF along = (to - from) / std::max(length, 1e-9);
    for (double d = 0; d < length; d += style.dash + style.space)
        items.push_back(lineBetween(from + along * d, from + along * std::min(d + style.dash, length), ReferencePen));
}

// The way a value moves out of the way of what it would cover.
enum class Away { Up, Down, Right, Left };

// Where the values of the bars go: at the end of their bar and, when a reference line,
// a bar, a label or a value already written is in the way, past it.
class ValuePlaces {
public:
    void keepClearOf(const QRectF& box) { m_taken.push_back(box); }
    void keepClearOf(const QLineF& line) { m_lines.push_back(line); }

    QRectF place(QRectF box, Away away)
    {
        for (bool moved = true; moved;) {
            moved = false;
            for (const QLineF& line : m_lines)
                moved = moveOff(box, QRectF(line.p1(), line.p2()).normalized(), away) || moved;
            for (const QRectF& taken : m_taken)
                moved = moveOff(box, taken, away) || moved;
        }
        m_taken.push_back(box);
        return box;
    }

private:
    // Moves `box` past `other` when they cover each other.
    static bool moveOff(QRectF& box, const QRectF& other, Away away)
    {
        // Side by side or one on the other's edge is not in the way: they must overlap.
        const bool covers = box.left() < other.right() - Clear / 2 && other.left() < box.right() - Clear / 2
            && box.top() < other.bottom() - Clear / 2 && other.top() < box.bottom() - Clear / 2;
        if (!covers)
            return false;
        switch (away) {
        case Away::Up: box.moveBottom(other.top() - Clear); break;
        case Away::Down: box.moveTop(other.bottom() + Clear); break;
        case Away::Right: box.moveLeft(other.right() + Clear); break;
        case Away::Left: box.moveRight(other.left() - Clear); break;
        }
        return true;
    }

    std::vector<QLineF> m_lines;
    std::vector<QRectF> m_taken;
};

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

    // Where the value lies between the coordinates of `low` and `high`.
    double at(double value, double lowEnd, double highEnd) const
    {
        return lowEnd + (value - low) / (high - low) * (highEnd - lowEnd);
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

// A chart being drawn: what every part of it reads.
struct Drawing {
    const ChartSpec& chart;
    const std::vector<ChartCategory>& categories;
    const Font& font;
    const ValueFormatter& format;
    Scale scale;
    double lineHeight;
    std::vector<DrawItem> items = {};
    ValuePlaces places = {};

    std::size_t series() const { return chart.series.size(); }
    double value(std::size_t category, std::size_t series) const
    {
        const std::vector<double>& values = categories[category].values;
        return series < values.size() ? values[series] : 0.0;
    }
    QString valueText(double value) const { return format.format(core::Value(value)); }
    std::vector<QString> valueTexts() const
    {
        std::vector<QString> texts;
        for (std::size_t i = 0; i < categories.size(); ++i)
            for (std::size_t s = 0; s < series(); ++s)
                texts.push_back(valueText(value(i, s)));
        return texts;
    }
    std::vector<QString> labels() const
    {
        std::vector<QString> texts;
        for (const ChartCategory& category : categories)
            texts.push_back(category.label);
        return texts;
    }
    std::vector<QString> tickTexts() const
    {
        std::vector<QString> texts;
        for (const double tick : scale.ticks())
            texts.push_back(valueText(tick));
        return texts;
    }
    void addText(const QRectF& rect, const QString& text, HAlign align)
    {
        items.push_back(textAt(rect, text, font, align));
    }
};

void addLegend(Drawing& d, QPointF at)
{
    double x = at.x();
    const auto caption = [&](const QString& text) {
        const double width = TextMeasure::widthMm(d.font, text);
        d.addText(QRectF(x, at.y(), width, d.lineHeight), text, HAlign::Left);
        x += width + 3 * Gap;
    };
    for (std::size_t i = 0; i < d.series(); ++i) {
        d.items.push_back(filledBox(QRectF(x, at.y() + 0.5, Swatch, d.lineHeight - 1), SeriesFills[i % 4]));
        x += Swatch + Gap;
        caption(d.chart.series[i].caption);
    }
    for (std::size_t i = 0; i < d.chart.references.size(); ++i) {
        const double y = at.y() + d.lineHeight / 2;
        addDashes({x, y}, {x + DashSample, y}, i, d.items);
        x += DashSample + Gap;
        caption(d.chart.references[i].caption);
    }
}

// Upright bars: the scale at the left, a group of bars per category side by side, the
// values over the bars and the categories' labels under the axis.
class UprightBars {
public:
    UprightBars(Drawing& d, const QRectF& area) : m_d(d), m_left(area.left())
    {
        const double scaleWidth = widest(d.font, d.tickTexts()) + TickMark + Gap;
        // Under the legend, room for the values over the highest bars: a line for each
        // series, as values close together stand one over the other, and one more for a
        // reference line among them; under the plot, a line for the categories' labels.
        const double headroom = static_cast<double>(d.series() + (d.chart.references.empty() ? 0 : 1)) * d.lineHeight;
        m_plot = QRectF(QPointF(area.left() + scaleWidth, area.top() + d.lineHeight + Gap + headroom),
                        QPointF(area.right(), area.bottom() - d.lineHeight - Gap));
        m_slot = m_plot.width() / static_cast<double>(std::max<std::size_t>(d.categories.size(), 1));
        // A bar at least as wide as the values written over it when the category has the
        // room, so that each value stands on its own bar and not over its neighbour.
        const double series = static_cast<double>(std::max<std::size_t>(d.series(), 1));
        m_bar = std::clamp(widest(d.font, d.valueTexts()) + Clear, m_slot * BarShare / series,
                           m_slot * WidestShare / series);
    }

    // Whether every label and value fits the width of its category.
    bool fit() const
    {
        return widest(m_d.font, m_d.labels()) <= m_slot
            && widest(m_d.font, m_d.valueTexts()) <= std::max(m_bar, m_slot / 2);
    }

    void draw()
    {
        Drawing& d = m_d;
        for (const double tick : d.scale.ticks()) {
            const double y = this->y(tick);
            d.items.push_back(lineBetween({m_plot.left() - TickMark, y}, {m_plot.left(), y}, AxisPen));
            d.addText(QRectF(QPointF(m_left, y - d.lineHeight / 2),
                             QPointF(m_plot.left() - TickMark - Gap / 2, y + d.lineHeight / 2)),
                      d.valueText(tick), HAlign::Right);
        }
        d.items.push_back(lineBetween(m_plot.topLeft(), m_plot.bottomLeft(), AxisPen));
        d.items.push_back(lineBetween({m_plot.left(), y(0)}, {m_plot.right(), y(0)}, AxisPen));
        for (std::size_t i = 0; i < d.categories.size(); ++i) {
            for (std::size_t s = 0; s < d.series(); ++s) {
                const QRectF box = bar(i, s);
                d.items.push_back(filledBox(box, SeriesFills[s % 4]));
                d.places.keepClearOf(box);
            }
            d.places.keepClearOf(label(i));
            d.addText(label(i), d.categories[i].label, HAlign::Center);
        }
        for (std::size_t r = 0; r < d.chart.references.size(); ++r) {
            const QLineF line({m_plot.left(), y(d.chart.references[r].value)},
                              {m_plot.right(), y(d.chart.references[r].value)});
            addDashes(line.p1(), line.p2(), r, d.items);
            d.places.keepClearOf(line);
        }
        for (std::size_t i = 0; i < d.categories.size(); ++i)
            for (std::size_t s = 0; s < d.series(); ++s) {
                const double value = d.value(i, s);
                const QRectF box = bar(i, s);
                const QString text = d.valueText(value);
                const double width = std::max(box.width(), TextMeasure::widthMm(d.font, text));
                const bool up = value >= 0;
                const QRectF at(box.center().x() - width / 2, up ? box.top() - d.lineHeight : box.bottom(), width,
                                d.lineHeight);
                d.addText(d.places.place(at, up ? Away::Up : Away::Down), text, HAlign::Center);
            }
    }

private:
    double y(double value) const { return m_d.scale.at(value, m_plot.bottom(), m_plot.top()); }
    QRectF bar(std::size_t category, std::size_t series) const
    {
        const double group = m_bar * static_cast<double>(m_d.series());
        const double left = m_plot.left() + static_cast<double>(category) * m_slot + (m_slot - group) / 2
            + static_cast<double>(series) * m_bar;
        const double end = y(m_d.value(category, series)), zero = y(0);
        return QRectF(QPointF(left, std::min(zero, end)), QPointF(left + m_bar, std::max(zero, end)));
    }
    QRectF label(std::size_t category) const
    {
        return QRectF(m_plot.left() + static_cast<double>(category) * m_slot, m_plot.bottom() + Gap / 2, m_slot,
                      m_d.lineHeight);
    }

    Drawing& m_d;
    double m_left;
    QRectF m_plot;
    double m_slot = 0;
    double m_bar = 0;  // the width of one bar
};

// Bars lying down, for categories too many to stand side by side: a row per category,
// its label at the left and a bar per series, the value at the end of each bar; the
// scale under the rows, the reference lines across them. The chart grows with the rows.
class LyingBars {
public:
    LyingBars(Drawing& d, const QRectF& area) : m_d(d)
    {
        const double labels = widest(d.font, d.labels()) + Gap;
        const double values = widest(d.font, d.valueTexts()) + Gap;
        const double top = area.top() + d.lineHeight + Gap;
        m_row = static_cast<double>(std::max<std::size_t>(d.series(), 1)) * d.lineHeight + RowGap * d.lineHeight;
        m_plot = QRectF(QPointF(area.left() + labels + values, top),
                        QSizeF(area.width() - labels - 2 * values, static_cast<double>(d.categories.size()) * m_row));
        m_labelLeft = area.left();
    }

    // From the top of the area to the bottom of the scale's values.
    double height(const QRectF& area) const { return m_plot.bottom() + TickMark + m_d.lineHeight + Gap - area.top(); }
    // Between two rows: where the chart may go on over the next page.
    std::vector<double> rowEdges() const
    {
        std::vector<double> edges;
        for (std::size_t i = 1; i < m_d.categories.size(); ++i)
            edges.push_back(m_plot.top() + static_cast<double>(i) * m_row);
        return edges;
    }

    void draw()
    {
        Drawing& d = m_d;
        for (const double tick : d.scale.ticks()) {
            const double x = this->x(tick);
            d.items.push_back(lineBetween({x, m_plot.bottom()}, {x, m_plot.bottom() + TickMark}, AxisPen));
            const QString text = d.valueText(tick);
            const double width = TextMeasure::widthMm(d.font, text);
            d.addText(QRectF(x - width / 2, m_plot.bottom() + TickMark, width, d.lineHeight), text, HAlign::Center);
        }
        d.items.push_back(lineBetween(m_plot.bottomLeft(), m_plot.bottomRight(), AxisPen));
        d.items.push_back(lineBetween({x(0), m_plot.top()}, {x(0), m_plot.bottom()}, AxisPen));
        for (std::size_t i = 0; i < d.categories.size(); ++i) {
            const double top = m_plot.top() + static_cast<double>(i) * m_row;
            d.addText(QRectF(m_labelLeft, top, m_plot.left() - m_labelLeft, d.lineHeight), d.categories[i].label,
                      HAlign::Left);
            for (std::size_t s = 0; s < d.series(); ++s) {
                const QRectF box = bar(i, s);
                d.items.push_back(filledBox(box, SeriesFills[s % 4]));
                d.places.keepClearOf(box);
            }
        }
        for (std::size_t r = 0; r < d.chart.references.size(); ++r) {
            const double x = this->x(d.chart.references[r].value);
            addDashes({x, m_plot.top()}, {x, m_plot.bottom()}, r, d.items);
            d.places.keepClearOf(QLineF({x, m_plot.top()}, {x, m_plot.bottom()}));
        }
        for (std::size_t i = 0; i < d.categories.size(); ++i)
            for (std::size_t s = 0; s < d.series(); ++s) {
                const double value = d.value(i, s);
                const QRectF box = bar(i, s);
                const QString text = d.valueText(value);
                const double width = TextMeasure::widthMm(d.font, text);
                const bool right = value >= 0;
                const QRectF at(right ? box.right() + Clear : box.left() - Clear - width,
                                box.center().y() - d.lineHeight / 2, width, d.lineHeight);
                d.addText(d.places.place(at, right ? Away::Right : Away::Left), text, HAlign::Left);
            }
    }

private:
    static constexpr double RowGap = 0.4;  // of a line, between two categories

    double x(double value) const { return m_d.scale.at(value, m_plot.left(), m_plot.right()); }
    QRectF bar(std::size_t category, std::size_t series) const
    {
        const double top = m_plot.top() + static_cast<double>(category) * m_row
            + static_cast<double>(series) * m_d.lineHeight + 0.15 * m_d.lineHeight;
        const double end = x(m_d.value(category, series)), zero = x(0);
        return QRectF(QPointF(std::min(zero, end), top), QPointF(std::max(zero, end), top + 0.7 * m_d.lineHeight));
    }

    Drawing& m_d;
    QRectF m_plot;
    double m_row = 0;
    double m_labelLeft = 0;
};

}  // namespace

ChartDrawing drawChart(const ChartSpec& chart, const std::vector<ChartCategory>& categories, const QRectF& area,
                       const Font& font, const ValueFormatter& format)
{
    Drawing d{
        chart, categories, font, format, Scale::of(categories, chart.references), TextMeasure::lineHeightMm(font)};
    ChartDrawing drawing{{}, area.height(), {}};
    UprightBars upright(d, area);
    if (categories.empty() || upright.fit()) {
        addLegend(d, area.topLeft());
        upright.draw();
    } else {
        LyingBars lying(d, area);
        addLegend(d, area.topLeft());
        lying.draw();
        drawing.height = std::max(area.height(), lying.height(area));
        for (const double edge : lying.rowEdges())
            drawing.breaks.push_back(edge - area.top());
    }
    drawing.items = std::move(d.items);
    return drawing;
}

}  // namespace report

#include "SheetLines.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

constexpr double Tolerance = 0.5;  // millimetres: texts this close are on one line, or over one column

bool sameSpan(const QRectF& a, const QRectF& b)
{
    return std::abs(a.left() - b.left()) < Tolerance && std::abs(a.right() - b.right()) < Tolerance;
}

// Puts the cell in its column; when that is taken, in the nearest free one to its right
// or left; with none free, in a column after the layout's: a figure is never merged
// into another cell.
void put(SheetLine& line, int column, PrintedCell cell, int columnCount)
{
    for (int step = 0; step < columnCount; ++step)
        for (const int c : {column + step, column - step})
            if (c >= 0 && c < columnCount && !line.cells.contains(c)) {
                line.cells.emplace(c, std::move(cell));
                return;
            }
    int extra = columnCount;
    while (line.cells.contains(extra))
        ++extra;
    line.cells.emplace(extra, std::move(cell));
}

std::vector<SheetLine> textLines(std::vector<const PrintedCell*> cells, const SheetColumns& columns)
{
    std::stable_sort(cells.begin(), cells.end(), [](const PrintedCell* a, const PrintedCell* b) {
        return a->rect.top() < b->rect.top() - Tolerance
            || (std::abs(a->rect.top() - b->rect.top()) < Tolerance && a->rect.left() < b->rect.left());
    });
    std::vector<SheetLine> lines;
    double lineTop = -INFINITY;
    for (const PrintedCell* cell : cells) {
        if (lines.empty() || cell->rect.top() >= lineTop + Tolerance) {
            lines.emplace_back();
            lineTop = cell->rect.top();
        }
        put(lines.back(), columns.columnFor(cell->rect, cell->align), *cell, columns.count());
    }
    return lines;
}

// The texts of the headings of one extent, top to bottom, one line each.
QString stackedText(const std::vector<const PrintedCell*>& headings, const QRectF& span)
{
    QStringList lines;
    for (const PrintedCell* heading : headings)
        if (sameSpan(heading->rect, span))
            lines << heading->text.trimmed();
    lines.removeAll(QString());
    return lines.join(u'\n');
}

// A column's heading: the headings over it from the top, each stack of lines of one
// extent kept together.
QString columnHeading(const std::vector<const PrintedCell*>& headings, const QRectF& leaf)
{
    std::vector<QRectF> spans;  // the extents over the leaf, outermost first
    for (const PrintedCell* heading : headings) {
        const QRectF& r = heading->rect;
        const bool over = r.left() <= leaf.center().x() && leaf.center().x() <= r.right();
        const bool known = std::any_of(spans.begin(), spans.end(), [&](const QRectF& s) { return sameSpan(s, r); });
        if (over && !known)
            spans.push_back(r);
    }
    std::stable_sort(spans.begin(), spans.end(),
                     [](const QRectF& a, const QRectF& b) { return a.width() > b.width(); });
    QStringList parts;
    for (const QRectF& span : spans)
        if (const QString text = stackedText(headings, span); !text.isEmpty())
            parts << text;
    return parts.join(u" – "_s);
}

SheetLine headingLine(std::vector<const PrintedCell*> headings, const SheetColumns& columns)
{
    std::stable_sort(headings.begin(), headings.end(),
                     [](const PrintedCell* a, const PrintedCell* b) { return a->rect.top() < b->rect.top(); });
    // A leaf is a heading with no narrower heading under it.
    std::vector<QRectF> leaves;
    for (const PrintedCell* heading : headings) {
        const QRectF& r = heading->rect;
        const bool hasInner = std::any_of(headings.begin(), headings.end(), [&](const PrintedCell* other) {
            return other->rect.width() < r.width() - Tolerance && r.left() <= other->rect.center().x()
                && other->rect.center().x() <= r.right();
        });
        const bool known = std::any_of(leaves.begin(), leaves.end(), [&](const QRectF& s) { return sameSpan(s, r); });
        if (!hasInner && !known)
            leaves.push_back(r);
    }
    SheetLine line{.headings = true, .cells = {}};
    for (const QRectF& leaf : leaves) {
        PrintedCell cell;
        cell.text = columnHeading(headings, leaf);
        cell.rect = leaf;
        cell.align = HAlign::Center;
        cell.bold = true;
        cell.heading = true;
        put(line, columns.columnFor(leaf, HAlign::Center), std::move(cell), columns.count());
    }
    return line;
}

}  // namespace

std::vector<SheetLine> sheetLines(const PrintedBand& band, const SheetColumns& columns)
{
    std::vector<const PrintedCell*> texts, headings;
    for (const PrintedCell& cell : band.cells)
        (cell.heading ? headings : texts).push_back(&cell);
    std::vector<SheetLine> lines = textLines(texts, columns);
    if (headings.empty())
        return lines;
    // The headings row goes where the headings begin among the band's other lines.
    const double headingsTop = std::min_element(headings.begin(), headings.end(),
                                                [](auto a, auto b) { return a->rect.top() < b->rect.top(); })[0]
                                   ->rect.top();
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const SheetLine& line) {
        return line.cells.begin()->second.rect.top() > headingsTop;
    });
    lines.insert(at, headingLine(headings, columns));
    return lines;
}

}  // namespace report

/*
 * Lays out one band for one row. render runs the band's hook, then print turns each visible
 * element into a Printed holding its value, text, wrapped lines and growth. shiftOf and bottomOf
 * derive the band's height from the grown elements. appendItems then turns each Printed into draw
 * items, page breaks, page-count placeholders and, when asked, spreadsheet cells. All positions
 * are millimetres from the band's top-left corner.
 */
#include "BandRenderer_p.h"

#include "ChartDrawing.h"
#include "TextFit.h"
#include "TextMeasure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace report {

namespace {

bool printsText(ElementKind kind)
{
    // Only these kinds get a formatted text in print; lines, rectangles, pictures and charts do
    // not.
    return kind == ElementKind::Label || kind == ElementKind::Field || kind == ElementKind::Memo
        || kind == ElementKind::Total || kind == ElementKind::Variable;
}

DrawItem textItem(const Element& element, const QRectF& rect, const QString& text)
{
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.rect = rect;
    item.text = text;
    item.font = element.font;
    item.align = element.align;
    return item;
}

DrawItem shapeItem(const Element& element, DrawItem::Kind kind, const QRectF& rect)
{
    DrawItem item;
    item.kind = kind;
    item.rect = rect;
    // A picture passes its element's text on in the item; the other shapes carry none.
    item.text = kind == DrawItem::Kind::Picture ? element.text : QString();
    item.penWidth = element.penWidth;
    // An empty fill gives an invalid colour, which the spool records as unfilled.
    item.fill = element.fill.isEmpty() ? QColor() : QColor(element.fill);
    return item;
}

}  // namespace

const core::Value& BandRenderer::sourceValue(const Source& source, const Row& row) const
{
    // The result is returned by reference, so the no-row case needs an object that outlives the
    // call.
    static const core::Value null;
    // The main pipeline is read from the current row. The others supply only their first row from
    // m_otherRows, which must hold an entry for each of them or at throws.
    if (source.pipeline == m_report.mainPipeline())
        return row.value(source.column);
    const auto& values = m_otherRows.at(source.pipeline);
    // A pipeline with no row reads as a null value rather than indexing an empty vector.
    return values.empty() ? null : values.at(source.column);
}

std::optional<BandRenderer::Printed> BandRenderer::print(const BoundElement& bound, const Row& row, bool repeated) const
{
    const Element& element = *bound.element;
    ElementPrint state{row, {}, {}, element.visible};
    // Precedence: a total's running value, then a bound column, then the fixed text of labels and
    // memos. A field with no source keeps an empty value for the hook to fill.
    if (bound.total >= 0)
        state.value = m_report.totals()[bound.total].value();
    else if (bound.source.pipeline)
        state.value = sourceValue(bound.source, row);
    else if (element.kind == ElementKind::Label || element.kind == ElementKind::Memo)
        state.text = element.text;
    if (bound.hook)
        (*bound.hook)(state);
    if (!state.visible)
        return std::nullopt;

    // fromValue is true when, after the hook, no text was given, so the text comes from formatting
    // the value.
    Printed printed{&bound, {}, state.value, state.text.isEmpty(), {}, 0, {}, {}};
    if (bound.chart >= 0) {
        ChartDrawing chart = drawChart(element.chart, m_report.charts()[bound.chart].categories,
                                       QRectF(0, 0, element.width, element.height), element.font, *bound.formatter);
        printed.chart = std::move(chart.items);
        printed.chartBreaks = std::move(chart.breaks);
        // growth is how much taller the drawn chart is than its element; a shorter chart gives a
        // negative value.
        printed.growth = chart.height - element.height;
    }
    if (printsText(element.kind))
        printed.text = state.text.isEmpty() ? bound.formatter->format(state.value) : state.text;
    // The suffix is added after formatting, so it follows whatever text the element printed.
    if (repeated && element.markContinued)
        printed.text += u" (continuação)"_s;
    if (wrapsInCell(element, printed.text)) {
        printed.lines = TextMeasure::wrap(element.font, printed.text, element.width);
        // Only lines after the first add height: a field wrapped into 3 lines of 4 mm grows by 8
        // mm.
        printed.growth = (printed.lines.size() - 1) * TextMeasure::lineHeightMm(element.font);
    }
    // A memo grows only by what its lines need beyond its height: 5 lines of 4 mm in a 12 mm memo
    // grow it by 8 mm. A non-stretching memo keeps growth 0, and appendItems drops the lines that
    // do not fit.
    if (element.kind == ElementKind::Memo && !printed.text.isEmpty()) {
        printed.lines = TextMeasure::wrap(element.font, printed.text, element.width);
        if (element.stretch) {
            const double needed = printed.lines.size() * TextMeasure::lineHeightMm(element.font);
            printed.growth = std::max(0.0, needed - element.height);
        }
    }
    return printed;
}

// A name, a description: a field of words wider than its cell. It wraps inside the cell
// and the row grows, rather than shrink past reading or run over the next column.
// Amounts and codes (right-aligned, or one word) are fitted by fitText instead.
bool BandRenderer::wrapsInCell(const Element& element, const QString& text)
{
    // A right-aligned text, or one with no inner space, never wraps, however wide; only a wider
    // text bound than the cell makes it wrap.
    return element.kind == ElementKind::Field && element.align != HAlign::Right && text.trimmed().contains(u' ')
        && TextMeasure::widthBoundMm(element.font, text) > element.width;
}

// Elements that start below the bottom of a stretching memo move down with it.
double BandRenderer::shiftOf(const Element& element, const std::vector<Printed>& printed)
{
    // The shift is recursive. An element under memo B, which itself sits under a grown memo A,
    // moves by A's growth plus B's: A grows 5 and B grows 3, so the shift is 8. The largest such
    // chain wins.
    double shift = 0;
    for (const Printed& memo : printed) {
        const Element& m = *memo.bound->element;
        // An element counts as above only when its own bottom, before growth, is at or above this
        // element's top. Side-by-side elements are never moved. Any grown element counts,
        // including wrapped fields and charts.
        if (memo.growth > 0 && &m != &element && m.y + m.height <= element.y)
            shift = std::max(shift, shiftOf(m, printed) + memo.growth);
    }
    return shift;
}

// How far down the band the element reaches, pushed down by `shift`. A rule that runs to
// the band's bottom reaches where the rest ends.
double BandRenderer::bottomOf(const Printed& printed, double shift)
{
    const Element& e = *printed.bound->element;
    // A full-height element contributes only its top, so it never makes the band taller.
    if (e.fullHeight)
        return e.y + shift;
    return e.y + shift + e.height + printed.growth;
}

void BandRenderer::appendItems(const Printed& printed, double shift, double bandHeight, LaidBand& laid) const
{
    const Element& e = *printed.bound->element;
    const QRectF rect(e.x, e.y + shift, e.width, e.height);
    // toBottom is taken from the shifted top, so a full-height rule below a grown memo still ends
    // at the band's bottom.
    const double toBottom = bandHeight - rect.top();
    // Variables are kept out of the cells, since their text is known only once the page count is.
    if (m_withCells && printsText(e.kind) && e.kind != ElementKind::Variable && !printed.text.isEmpty())
        laid.cells.push_back(
            printedCell(e, rect, printed.text, printed.value, printed.fromValue, *printed.bound->formatter));
    switch (e.kind) {
    case ElementKind::Memo: {
        const double lineHeight = TextMeasure::lineHeightMm(e.font);
        const double limit = e.height + printed.growth;
        // A line is drawn only while it fits in the element's height plus its growth, with 1e-6 mm
        // slack for rounding. This is what cuts the extra lines of a non-stretching memo.
        for (int i = 0; i < printed.lines.size() && (i + 1) * lineHeight <= limit + 1e-6; ++i) {
            laid.items.push_back(textItem(e, QRectF(rect.left(), rect.top() + i * lineHeight, rect.width(), lineHeight),
                                          printed.lines[i]));
            // Each line start after the first is a place where the band may be split across pages.
            if (i > 0 && e.stretch)
                laid.breaks.push_back(rect.top() + i * lineHeight);
        }
        return;
    }
    case ElementKind::Line:
        laid.items.push_back(
            shapeItem(e, DrawItem::Kind::Line,
                      QRectF(rect.topLeft(), QSizeF(rect.width(), e.fullHeight ? toBottom : rect.height()))));
        return;
    case ElementKind::Rectangle:
        laid.items.push_back(
            shapeItem(e, DrawItem::Kind::Rectangle,
                      QRectF(rect.topLeft(), QSizeF(rect.width(), e.fullHeight ? toBottom : rect.height()))));
        return;
    case ElementKind::Picture: laid.items.push_back(shapeItem(e, DrawItem::Kind::Picture, rect)); return;
    case ElementKind::Chart:
        // Chart items are relative to the element's corner; translating them puts them in band
        // coordinates.
        for (DrawItem item : printed.chart) {
            item.rect.translate(rect.topLeft());
            laid.items.push_back(std::move(item));
        }
        for (const double offset : printed.chartBreaks)
            laid.breaks.push_back(rect.top() + offset);
        return;
    case ElementKind::Variable:
        // The pair records the index the placeholder item takes on the next line, so its text can
        // be set once pages are counted.
        laid.variables.emplace_back(static_cast<int>(laid.items.size()), e.variable);
        laid.items.push_back(textItem(e, rect, {}));
        return;
    case ElementKind::Field:
        // A wrapped field: each line where a one-line field would print, a line lower each.
        for (int i = 0; i < printed.lines.size(); ++i)
            laid.items.push_back(
                textItem(e, rect.translated(0, i * TextMeasure::lineHeightMm(e.font)), printed.lines[i]));
        // A field that did not wrap falls through and prints as a single fitted line.
        if (!printed.lines.isEmpty())
            return;
        [[fallthrough]];
    case ElementKind::Label:
    case ElementKind::Total:
        laid.items.push_back(textItem(e, rect, printed.text));
        fitText(laid.items.back());
        return;
    }
}

std::optional<LaidBand> BandRenderer::render(const BoundBand& band, const Row& row, bool repeated) const
{
    // The band hook can hide the whole band for this row, and then nothing of it is laid out.
    BandPrint bandState{row, band.band->visible};
    if (band.hook)
        (*band.hook)(bandState);
    if (!bandState.visible)
        return std::nullopt;

    std::vector<Printed> printed;
    for (const BoundElement& bound : band.elements)
        if (auto element = print(bound, row, repeated))
            printed.push_back(std::move(*element));

    LaidBand laid;
    laid.height = band.band->height;
    // The height is the band's least height, raised to the lowest bottom of any shifted, grown
    // element.
    for (const Printed& p : printed)
        laid.height = std::max(laid.height, bottomOf(p, shiftOf(*p.bound->element, printed)));
    // Items are appended only after the height is known, because full-height lines and rectangles
    // reach down to it.
    for (const Printed& p : printed)
        appendItems(p, shiftOf(*p.bound->element, printed), laid.height, laid);
    // Breaks come from several memos and charts in element order; sorting puts them top to bottom.
    std::sort(laid.breaks.begin(), laid.breaks.end());
    return laid;
}

}  // namespace report

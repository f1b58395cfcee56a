#include "SheetColumns.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

bool holdsText(const Element& element)
{
    return element.visible
        && (element.kind == ElementKind::Label || element.kind == ElementKind::Field
            || element.kind == ElementKind::Memo || element.kind == ElementKind::Total);
}

// The extents of the texts the columns come from: the detail's, else every band's but
// the page's own, leaving out those wider than half the page (titles, names across it).
std::vector<QRectF> columnTexts(const ReportLayout& layout)
{
    std::vector<QRectF> detail, narrow;
    const double halfWidth = layout.page.printableWidthMm() / 2;
    for (const Band& band : layout.bands)
        for (const Element& element : band.elements) {
            if (!holdsText(element))
                continue;
            const QRectF rect(element.x, element.y, element.width, element.height);
            if (band.kind == BandKind::Detail)
                detail.push_back(rect);
            else if (band.kind != BandKind::PageHeader && band.kind != BandKind::PageFooter
                     && element.width <= halfWidth)
                narrow.push_back(rect);
        }
    return detail.empty() ? narrow : detail;
}

}  // namespace

SheetColumns::SheetColumns(const ReportLayout& layout)
{
    // The narrowest texts first: a text over several of them (a name across the row) is
    // placed into their columns rather than making one of its own.
    constexpr double Tolerance = 0.5;  // millimetres two texts may touch without sharing a column
    std::vector<QRectF> texts = columnTexts(layout);
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QRectF& a, const QRectF& b) { return a.width() < b.width(); });
    for (const QRectF& text : texts) {
        const bool overlaps = std::any_of(m_columns.begin(), m_columns.end(), [&](const Span& span) {
            return text.left() < span.right - Tolerance && span.left < text.right() - Tolerance;
        });
        if (!overlaps)
            m_columns.push_back({text.left(), text.right()});
    }
    std::sort(m_columns.begin(), m_columns.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    if (m_columns.empty())
        m_columns.push_back({0, layout.page.printableWidthMm()});
    else if (m_columns.front().left > 2 * Tolerance)
        m_columns.insert(m_columns.begin(), Span{0, m_columns.front().left});
}

int SheetColumns::columnAt(double x) const
{
    int nearest = 0;
    double distance = INFINITY;
    for (int c = 0; c < count(); ++c) {
        const Span& span = m_columns[c];
        if (x >= span.left && x <= span.right)
            return c;
        const double away = std::min(std::abs(x - span.left), std::abs(x - span.right));
        if (away < distance) {
            distance = away;
            nearest = c;
        }
    }
    return nearest;
}

int SheetColumns::columnFor(const QRectF& rect, HAlign align) const
{
    std::vector<int> covered;
    for (int c = 0; c < count(); ++c)
        if (rect.left() <= m_columns[c].centre() && m_columns[c].centre() <= rect.right())
            covered.push_back(c);
    if (covered.size() > 1)
        return align == HAlign::Right ? covered.back() : covered.front();
    constexpr double Inside = 0.1;  // millimetres in from the edge the text is aligned to
    switch (align) {
    case HAlign::Left: return columnAt(rect.left() + Inside);
    case HAlign::Right: return columnAt(rect.right() - Inside);
    case HAlign::Center: break;
    }
    return columnAt(rect.center().x());
}

}  // namespace report

#include "HiddenColumns.h"

#include <algorithm>
#include <vector>

namespace veror {
namespace {

using report::Element;
using report::ElementKind;

struct Span {
    double left = 0, right = 0;
};

// How far a column's rule may stand from its text (the cell's inset).
constexpr double RuleReach = 1.0;

// The spans of the columns' fields, side by side ones joined.
std::vector<Span> spansOf(const report::ReportLayout& layout, const QStringList& fields)
{
    std::vector<Span> spans;
    for (const report::Band& band : layout.bands)
        for (const Element& e : band.elements)
            if (e.kind == ElementKind::Field && fields.contains(e.field))
                spans.push_back({e.x, e.x + e.width});
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    std::vector<Span> joined;
    for (const Span& span : spans) {
        if (!joined.empty() && span.left <= joined.back().right + 2 * RuleReach)
            joined.back().right = std::max(joined.back().right, span.right);
        else
            joined.push_back(span);
    }
    return joined;
}

// What belongs to the column: its texts, and the rules at its left and inside it. The
// rule at its right edge stays, as the right edge of the column that widens.
bool belongsTo(const Element& e, const Span& span)
{
    if (e.kind == ElementKind::Line)
        return e.width == 0 && e.x >= span.left - RuleReach && e.x < span.right - RuleReach;
    return e.x >= span.left - RuleReach && e.x + e.width <= span.right + RuleReach;
}

// What ends where the column begins: the cells of the column before it.
bool endsAt(const Element& e, const Span& span)
{
    const double right = e.x + e.width;
    return e.kind != ElementKind::Line && e.x < span.left - RuleReach && right >= span.left - RuleReach
        && right <= span.left + RuleReach;
}

// The width the column takes between its rules: its text's span and the insets around
// it. Without rules to tell, the text's span and the usual half millimetre each side.
double columnWidth(const report::ReportLayout& layout, const Span& span)
{
    double left = span.left - 0.5, right = span.right + 0.5;
    for (const report::Band& band : layout.bands)
        for (const Element& e : band.elements)
            if (e.kind == ElementKind::Line && e.width == 0) {
                if (e.x >= span.left - RuleReach && e.x <= span.left)
                    left = e.x;
                if (e.x >= span.right && e.x <= span.right + RuleReach)
                    right = e.x;
            }
    return right - left;
}

}  // namespace

void closeUpColumns(report::ReportLayout& layout, const QStringList& fields)
{
    for (const Span& span : spansOf(layout, fields)) {
        const double width = columnWidth(layout, span);
        for (report::Band& band : layout.bands) {
            std::erase_if(band.elements, [&](const Element& e) { return belongsTo(e, span); });
            for (Element& e : band.elements)
                if (endsAt(e, span))
                    e.width += width;
        }
    }
}

}  // namespace veror

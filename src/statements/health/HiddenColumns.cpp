#include "HiddenColumns.h"

#include "main/ReportBinding.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using report::Element;
using report::ElementKind;

struct Span {
    double left = 0, right = 0;
};

// How far a column's rule may stand from its text (the cell's inset).
constexpr double RuleReach = 1.0;

bool withinSpan(const Element& e, const Span& span)
{
    return e.x >= span.left - RuleReach && e.x + e.width <= span.right + RuleReach;
}

bool ruleAtLeftOf(const Element& e, const Span& span)
{
    return e.kind == ElementKind::Line && e.width == 0 && e.x >= span.left - RuleReach && e.x <= span.left;
}

}  // namespace

void hideColumns(ReportBinding& report, const QStringList& fields)
{
    std::vector<Span> spans;
    for (const report::Band& band : report.layout().bands)
        for (const Element& e : band.elements)
            if (e.kind == ElementKind::Field && fields.contains(e.field))
                spans.push_back({e.x, e.x + e.width});

    const auto hide = [](report::ElementPrint& print) { print.visible = false; };
    for (const report::Band& band : report.layout().bands)
        for (const Element& e : band.elements)
            for (const Span& span : spans) {
                const bool field = e.kind == ElementKind::Field && fields.contains(e.field);
                const bool heading =
                    band.kind == report::BandKind::PageHeader && e.kind == ElementKind::Label && withinSpan(e, span);
                if (field || heading || ruleAtLeftOf(e, span))
                    report.onBeforePrint(e.name, hide);
            }
}

}  // namespace veror

/*
 * Finds two faults on a laid-out page without rendering it: texts whose ink boxes overlap, and
 * texts a horizontal or vertical rule runs through. Both checks skip texts that are blank once
 * trimmed and measure the rest through inkBox with TextMeasure. A gap or overlap of up to a tenth
 * of a millimetre counts as not touching. Rules are gathered once per page from lines and from the
 * sides of outlined rectangles. Each finding names the texts by their string and position.
 */
#include "PageCheck.h"

#include "TextMeasure.h"

#include <QLineF>

#include <vector>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// Ink closer than this is not counted as touching: a tenth of a millimetre is below what
// the eye sees on paper.
constexpr double Tolerance = 0.1;

bool isText(const DrawItem& item)
{
    // A blank text leaves no ink, so whitespace-only items are never reported.
    return item.kind == DrawItem::Kind::Text && !item.text.trimmed().isEmpty();
}

QString where(const DrawItem& text)
{
    // For example, the text "Total" at left 12.345 and top 40 reads "Total" (12.3; 40.0 mm): one
    // decimal each.
    return u"\"%1\" (%2; %3 mm)"_s.arg(text.text).arg(text.rect.left(), 0, 'f', 1).arg(text.rect.top(), 0, 'f', 1);
}

// The rules of a page: its lines and the four sides of its outlined rectangles.
std::vector<QLineF> rulesOf(const Page& page)
{
    std::vector<QLineF> rules;
    for (const DrawItem& item : page.items) {
        const QRectF& r = item.rect;
        // A rectangle with a zero pen width paints only its fill, so its sides are not counted as
        // rules.
        if (item.kind == DrawItem::Kind::Line)
            rules.emplace_back(r.topLeft(), r.bottomRight());
        else if (item.kind == DrawItem::Kind::Rectangle && item.penWidth > 0)
            rules.insert(rules.end(),
                         {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
                          QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())});
    }
    return rules;
}

// Whether the open interval (low, high), narrowed by the tolerance, holds `at`.
bool strictlyInside(double at, double low, double high)
{
    // With ink from 10 to 14 mm, only a rule between 10.1 and 13.9 is inside, so a rule along the
    // ink's top or bottom edge does not cross it.
    return at > low + Tolerance && at < high - Tolerance;
}

double overlap(double aLow, double aHigh, double bLow, double bHigh)
{
    // Negative when the intervals lie apart and zero when they only meet; callers ask for more
    // than the tolerance.
    return std::min(aHigh, bHigh) - std::max(aLow, bLow);
}

bool crosses(const QLineF& rule, const QRectF& ink)
{
    const double left = std::min(rule.x1(), rule.x2()), right = std::max(rule.x1(), rule.x2());
    const double top = std::min(rule.y1(), rule.y2()), bottom = std::max(rule.y1(), rule.y2());
    if (bottom - top < Tolerance)  // horizontal
        return strictlyInside(top, ink.top(), ink.bottom())
            && overlap(left, right, ink.left(), ink.right()) > Tolerance;
    if (right - left < Tolerance)  // vertical
        return strictlyInside(left, ink.left(), ink.right())
            && overlap(top, bottom, ink.top(), ink.bottom()) > Tolerance;
    return false;  // the layouts draw no slanted rule
}

}  // namespace

QRectF inkBox(const DrawItem& text)
{
    const double width = TextMeasure::widthMm(text.font, text.text);
    const double ascent = TextMeasure::ascentMm(text.font), descent = TextMeasure::descentMm(text.font);
    // The font's height is centred in the rectangle. With top 10, height 4, ascent 2.5 and descent
    // 0.7, the baseline is 10 + 0.4 + 2.5 = 12.9.
    const double baseline = text.rect.top() + (text.rect.height() - ascent - descent) / 2 + ascent;
    double left = text.rect.left();
    if (text.align == HAlign::Right)
        left = text.rect.right() - width;
    else if (text.align == HAlign::Center)
        left = text.rect.center().x() - width / 2;
    const double top = baseline - TextMeasure::capHeightMm(text.font);
    // The box runs from the top of the capitals down to half the descent below the baseline.
    return QRectF(left, top, width, baseline + descent / 2 - top);
}

QStringList overlappingTexts(const Page& page)
{
    std::vector<std::pair<const DrawItem*, QRectF>> texts;
    for (const DrawItem& item : page.items)
        if (isText(item))
            texts.emplace_back(&item, inkBox(item));
    QStringList findings;
    // Each unordered pair is compared once, so the work grows with the square of the text count.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF& a = texts[i].second;
            const QRectF& b = texts[j].second;
            if (overlap(a.left(), a.right(), b.left(), b.right()) > Tolerance
                && overlap(a.top(), a.bottom(), b.top(), b.bottom()) > Tolerance)
                findings << u"%1 sobre %2"_s.arg(where(*texts[i].first), where(*texts[j].first));
        }
    return findings;
}

QStringList textsCrossedByRules(const Page& page)
{
    const std::vector<QLineF> rules = rulesOf(page);
    QStringList findings;
    for (const DrawItem& item : page.items) {
        if (!isText(item))
            continue;
        const QRectF ink = inkBox(item);
        for (const QLineF& rule : rules)
            if (crosses(rule, ink)) {
                findings << u"%1 cortado pela linha (%2; %3)-(%4; %5)"_s.arg(where(item))
                                .arg(rule.x1(), 0, 'f', 1)
                                .arg(rule.y1(), 0, 'f', 1)
                                .arg(rule.x2(), 0, 'f', 1)
                                .arg(rule.y2(), 0, 'f', 1);
                // One finding per text, even when several rules cross it.
                break;
            }
    }
    return findings;
}

}  // namespace report

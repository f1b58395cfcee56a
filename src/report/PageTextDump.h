#pragma once

#include "Page.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace report {

// The texts of laid-out pages with their positions, for tests and diagnostics: what
// is printed where, without rendering anything.
struct TextRun {
    QRectF rect;  // millimetres from the sheet's top-left corner
    HAlign align = HAlign::Left;
    QString text;
};

// Non-empty texts of a page, top to bottom, then left to right.
std::vector<TextRun> textRuns(const Page& page);
// One string per printed line: the runs that share a top edge (within 0.5 mm),
// left to right, joined by " | ".
QStringList textLines(const Page& page);
// Every page's lines under a "--- página N ---" heading.
QString dumpPages(const std::vector<Page>& pages);

// The text items of a page that would be cut: their text, measured at the item's font,
// is wider than the rectangle they are drawn in (by more than CutTolerance millimetres).
// A laid-out page has none; a test asserts so.
constexpr double CutTolerance = 0.05;
std::vector<DrawItem> cutTexts(const Page& page);

}  // namespace report

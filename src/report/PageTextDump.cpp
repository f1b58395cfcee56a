/*
 * Groups the text items of a laid-out page into printed lines for tests and diagnostics, and finds
 * text items wider than their rectangle. linesOf does the shared work: it collects the non-empty
 * text runs, orders them by top edge, opens a new line whenever a run's top lies more than
 * SameLine below the first run of the current line, then orders each line by left edge. textRuns
 * flattens those lines, textLines joins each into one string, and dumpPages stacks every page's
 * lines under a numbered heading.
 */
#include "PageTextDump.h"

#include "TextMeasure.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

constexpr double SameLine = 0.5;  // millimetres

// Runs whose tops lie within SameLine of the first run of their line, left to right.
std::vector<std::vector<TextRun>> linesOf(const Page& page)
{
    std::vector<TextRun> runs;
    for (const DrawItem& item : page.items)
        if (item.kind == DrawItem::Kind::Text && !item.text.isEmpty())
            runs.push_back({item.rect, item.align, item.text});
    // A stable sort keeps runs with equal tops in the page's drawing order.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const TextRun& a, const TextRun& b) { return a.rect.top() < b.rect.top(); });
    std::vector<std::vector<TextRun>> lines;
    for (TextRun& run : runs) {
        // The comparison is with the line's first run, not the previous one, so a line cannot
        // drift downwards: tops 10.0, 10.4 and 10.8 mm give the lines {10.0, 10.4} and {10.8}.
        if (lines.empty() || run.rect.top() - lines.back().front().rect.top() > SameLine)
            lines.emplace_back();
        lines.back().push_back(std::move(run));
    }
    for (auto& line : lines)
        std::stable_sort(line.begin(), line.end(),
                         [](const TextRun& a, const TextRun& b) { return a.rect.left() < b.rect.left(); });
    return lines;
}

}  // namespace

std::vector<TextRun> textRuns(const Page& page)
{
    std::vector<TextRun> runs;
    for (auto& line : linesOf(page))
        runs.insert(runs.end(), line.begin(), line.end());
    return runs;
}

QStringList textLines(const Page& page)
{
    QStringList lines;
    for (const auto& line : linesOf(page)) {
        QStringList texts;
        for (const TextRun& run : line)
            texts << run.text;
        lines << texts.join(u" | "_s);
    }
    return lines;
}

QString dumpPages(const std::vector<Page>& pages)
{
    QString dump;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Headings count pages from 1, while the vector index starts at 0.
        dump += u"--- página %1 ---\n"_s.arg(i + 1);
        for (const QString& line : textLines(pages[i]))
            dump += line + u'\n';
    }
    return dump;
}

std::vector<DrawItem> cutTexts(const Page& page)
{
    std::vector<DrawItem> cut;
    for (const DrawItem& item : page.items)
        if (item.kind == DrawItem::Kind::Text && !item.text.isEmpty()
            && TextMeasure::widthMm(item.font, item.text) > item.rect.width() + CutTolerance)
            cut.push_back(item);
    return cut;
}

}  // namespace report

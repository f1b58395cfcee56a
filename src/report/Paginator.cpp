/*
 * Decides page breaks from block heights alone. paginate walks the flow once and tracks the
 * current page, the height y used on it, and whether any flow block sits on it yet. newPage resets
 * these and places the next block's repeated headers first. spanHeight and roomFor feed the
 * keep-together and move-whole decisions.
 */
#include "Paginator.h"

#include <algorithm>

namespace report {

namespace {

// Heights are sums of font metrics in millimetres; a hair of tolerance keeps a band
// that fits exactly from moving to the next page.
constexpr double Tolerance = 1e-6;

}  // namespace

double Paginator::spanHeight(const std::vector<FlowBlock>& blocks, int first)
{
    double height = 0;
    int counted = 0;
    // Repeat-only headers are skipped and not counted: with keepWith 3 and blocks of 10, header, 5
    // and 4 mm, the span is 19 mm.
    for (int i = first; i < static_cast<int>(blocks.size()) && counted < blocks[first].keepWith; ++i)
        if (!blocks[i].repeatOnly) {
            height += blocks[i].height;
            ++counted;
        }
    return height;
}

double Paginator::roomFor(const std::vector<FlowBlock>& blocks, const FlowBlock& block) const
{
    double room = m_bodyHeight;
    for (const int header : block.repeatAbove)
        room -= blocks[header].height;
    return room;
}

std::vector<Placement> Paginator::paginate(const std::vector<FlowBlock>& blocks) const
{
    std::vector<Placement> placements;
    int page = 0;
    double y = 0;
    bool empty = true;  // nothing of the flow on the page yet, repeated headers apart
    const auto fits = [&](double height) { return height <= m_bodyHeight - y + Tolerance; };
    const auto newPage = [&](const FlowBlock& next) {
        ++page;
        y = 0;
        empty = true;
        for (const int header : next.repeatAbove) {
            placements.push_back({header, page, y, 0, blocks[header].height});
            y += blocks[header].height;
        }
    };

    for (int index = 0; index < static_cast<int>(blocks.size()); ++index) {
        const FlowBlock& block = blocks[index];
        if (block.repeatOnly)
            continue;
        if (!empty && block.newPageBefore)
            newPage(block);
        // Only on a page that already holds flow, since at the top of a page moving would gain
        // nothing.
        if (!empty && block.keepWith > 1) {
            const double span = spanHeight(blocks, index);
            if (!fits(span) && span <= roomFor(blocks, block) + Tolerance)
                newPage(block);
        }
        double from = 0;
        while (true) {
            const double rest = block.height - from;
            if (fits(rest)) {
                placements.push_back({index, page, y, from, block.height});
                y += rest;
                break;
            }
            // The rest would fit on a fresh page below its headers, so the block moves whole
            // rather than being cut.
            if (!empty && rest <= roomFor(blocks, block) + Tolerance) {
                newPage(block);
                continue;
            }
            // Searched from the end of the list, so the cut is at the last listed break past from
            // whose slice still fits.
            const auto cut = std::find_if(block.breaks.rbegin(), block.breaks.rend(), [&](double offset) {
                return offset > from + Tolerance && fits(offset - from);
            });
            if (cut != block.breaks.rend()) {
                placements.push_back({index, page, y, from, *cut});
                from = *cut;
                newPage(block);
            } else if (!empty) {
                newPage(block);
            } else {
                placements.push_back({index, page, y, from, block.height});
                y += rest;
                break;
            }
        }
        empty = false;
    }
    return placements;
}

int Paginator::pageCount(const std::vector<Placement>& placements)
{
    // With no placements there is still one page.
    return placements.empty() ? 1 : placements.back().page + 1;
}

}  // namespace report

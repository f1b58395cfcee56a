#include "Paginator.h"

#include <algorithm>

namespace report {

namespace {

// Heights are sums of font metrics in millimetres; a hair of tolerance keeps a band
// that fits exactly from moving to the next page.
constexpr double Tolerance = 1e-6;

}  // namespace

double Paginator::spanHeight(const std::vector<FlowBlock>& blocks, int first) const
{
    const int last = std::min<int>(first + blocks[first].keepWith, static_cast<int>(blocks.size()));
    double height = 0;
    for (int i = first; i < last; ++i)
        height += blocks[i].height;
    return height;
}

std::vector<Placement> Paginator::paginate(const std::vector<FlowBlock>& blocks) const
{
    std::vector<Placement> placements;
    int page = 0;
    double y = 0;
    const auto newPage = [&] {
        ++page;
        y = 0;
    };
    const auto fits = [&](double height) { return height <= m_bodyHeight - y + Tolerance; };

    for (int index = 0; index < static_cast<int>(blocks.size()); ++index) {
        const FlowBlock& block = blocks[index];
        if (y > 0 && block.newPageBefore)
            newPage();
        if (y > 0 && block.keepWith > 1) {
            const double span = spanHeight(blocks, index);
            if (!fits(span) && span <= m_bodyHeight + Tolerance)
                newPage();
        }
        double from = 0;
        while (true) {
            if (fits(block.height - from)) {
                placements.push_back({index, page, y, from, block.height});
                y += block.height - from;
                break;
            }
            const auto cut = std::find_if(block.breaks.rbegin(), block.breaks.rend(), [&](double offset) {
                return offset > from + Tolerance && fits(offset - from);
            });
            if (cut != block.breaks.rend()) {
                placements.push_back({index, page, y, from, *cut});
                from = *cut;
                newPage();
            } else if (y > 0) {
                newPage();
            } else {
                placements.push_back({index, page, 0, from, block.height});
                y = block.height - from;
                break;
            }
        }
    }
    return placements;
}

int Paginator::pageCount(const std::vector<Placement>& placements)
{
    return placements.empty() ? 1 : placements.back().page + 1;
}

}  // namespace report

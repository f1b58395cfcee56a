#pragma once

#include <vector>

namespace report {

// A laid-out band instance as pagination sees it: only heights and options.
struct FlowBlock {
    double height = 0;                // millimetres
    std::vector<double> breaks = {};  // offsets inside the block where it may be cut (memo lines)
    bool newPageBefore = false;       // "start on new page" (ignored at the top of a page)
    int keepWith = 1;                 // this block and the next keepWith-1 stay on one page when they fit on one
};

// Where one slice [from, to) of a block lands: `top` is measured from the top of the
// page body (the space between page header and page footer). Pages count from 0.
struct Placement {
    int block = 0;
    int page = 0;
    double top = 0;
    double from = 0;
    double to = 0;

    bool operator==(const Placement&) const = default;
};

// Decides page breaks for a flow of blocks, with no painter and no data:
// - a block that does not fit the rest of the page moves to the next page whole
//   (a detail line is never split), unless it has break offsets, in which case it
//   is cut at the lowest-placed offset that still fits;
// - a keep-together span that does not fit the rest of the page but fits on an empty
//   page starts on the next page; a span taller than a page just flows;
// - a block taller than an empty page and without usable breaks is placed anyway
//   (its bottom is clipped) so pagination always ends.
class Paginator {
public:
    explicit Paginator(double bodyHeight) : m_bodyHeight(bodyHeight) {}

    std::vector<Placement> paginate(const std::vector<FlowBlock>& blocks) const;
    // 1 for an empty flow: a report always has a page.
    static int pageCount(const std::vector<Placement>& placements);

private:
    double spanHeight(const std::vector<FlowBlock>& blocks, int first) const;

    double m_bodyHeight;
};

}  // namespace report

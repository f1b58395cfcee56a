#pragma once

#include <vector>

namespace report {

// A laid-out band instance as pagination sees it: only heights and options.
struct FlowBlock {
    double height = 0;                // millimetres
    std::vector<double> breaks = {};  // offsets inside the block where it may be cut (memo lines)
    bool newPageBefore = false;       // "start on new page" (ignored at the top of a page)
    int keepWith = 1;  // this block and the next keepWith-1 blocks of the flow stay on one page when they fit on one
    // The headers printed above this block when it begins a page: those of the groups it
    // continues, outermost first, as blocks of their own that are placed nowhere else.
    std::vector<int> repeatAbove = {};
    bool repeatOnly = false;  // such a header: not part of the flow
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
// - a block that does not fit the rest of the page moves to the next page whole when it
//   fits on one (a row is never split); only a block taller than a page is cut, at the
//   lowest-placed of its break offsets that still fits;
// - a block that begins a page other than the first has its repeated headers above it;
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
    static double spanHeight(const std::vector<FlowBlock>& blocks, int first);
    // The room an empty page leaves for the block, below its repeated headers.
    double roomFor(const std::vector<FlowBlock>& blocks, const FlowBlock& block) const;

    double m_bodyHeight;
};

}  // namespace report

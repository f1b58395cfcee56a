#pragma once

#include "Page.h"

#include <functional>
#include <vector>

namespace report {

// A report bound to its data and not yet laid out. An output takes its pages whole (the
// preview turns them back and forth) or one at a time (a file being written never holds
// more than the page it is writing).
class ReportRun {
public:
    virtual ~ReportRun() = default;

    virtual std::vector<Page> pages() = 0;
    // Hands the pages to `deliver` in order and returns their count.
    virtual int stream(const std::function<void(Page&&)>& deliver) = 0;
};

}  // namespace report

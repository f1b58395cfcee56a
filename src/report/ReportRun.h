#pragma once

#include "Page.h"
#include "PrintedBand.h"
#include "ReportLayout.h"

#include <functional>
#include <vector>

namespace report {

// A report bound to its data and not yet laid out. An output takes its pages whole (the
// preview turns them back and forth) or one at a time (a file being written never holds
// more than the page it is writing). A spreadsheet listens to the bands as they are laid
// out, with the values they print, and takes its columns from the layout.
class ReportRun {
public:
    virtual ~ReportRun() = default;

    virtual const ReportLayout& layout() const = 0;
    virtual std::vector<Page> pages(PrintedBandListener* listener = nullptr) = 0;
    // Hands the pages to `deliver` in order and returns their count.
    virtual int stream(const std::function<void(Page&&)>& deliver, PrintedBandListener* listener = nullptr) = 0;
    // The bands for the listener alone, without pages.
    virtual void tabulate(PrintedBandListener& listener) = 0;
};

}  // namespace report

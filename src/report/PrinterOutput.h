#pragma once

#include "Page.h"

#include <vector>

class QPrinter;

namespace report {

// Sends laid-out pages to a printer, `copies` times (collated: the whole report, then
// again). The printer's own copy count is used when it can make copies itself.
// Throws core::Error when the printer cannot start the job.
void printPages(QPrinter& printer, const std::vector<Page>& pages, int copies);

}  // namespace report

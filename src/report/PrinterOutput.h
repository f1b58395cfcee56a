#pragma once

#include "Page.h"
#include "ReportRun.h"

#include <QPainter>

#include <vector>

class QPrinter;

namespace report {

// A print job that takes laid-out pages one at a time, as ReportEngine::stream()
// delivers them, so a long report never sits whole in memory. Copies are collated: the
// whole report, then again; the printer's own copy count is used when it can make
// copies itself, otherwise the pages are sent once per copy (passes()).
class PrintJob {
public:
    PrintJob(QPrinter& printer, int copies);

    // How many times the report's pages must be added.
    int passes() const { return m_passes; }
    // Throws core::Error when the printer cannot start the job (at the first page).
    void add(const Page& page);
    void finish();

private:
    QPrinter& m_printer;
    QPainter m_painter;
    int m_passes = 1;
    bool m_started = false;
};

// Sends laid-out pages to a printer, `copies` times.
void printPages(QPrinter& printer, const std::vector<Page>& pages, int copies);
// Lays the report out and prints it as it goes, once per pass of the job.
void printReport(QPrinter& printer, ReportRun& report, int copies);

}  // namespace report

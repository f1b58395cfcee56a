/*
 * Prints laid-out pages through a PrintJob: the constructor decides whether the printer makes the
 * copies or each pass resends the pages, add() begins painting at the first page and opens a new
 * one after that, and finish() ends only a started job.
 */
#include "PrinterOutput.h"

#include "PagePainter.h"

#include <core/Error.h>

#include <QPrinter>

using namespace Qt::StringLiterals;

namespace report {

PrintJob::PrintJob(QPrinter& printer, int copies) : m_printer(printer)
{
    copies = std::max(1, copies);
    m_printer.setFullPage(true);
    m_printer.setCollateCopies(true);
    m_printer.setCopyCount(copies);
    // Reading the count back tells whether the printer kept it; if 3 copies are refused, passes is
    // 3 and the printer makes 1 copy of each.
    const bool printerCopies = m_printer.supportsMultipleCopies() && m_printer.copyCount() == copies;
    m_passes = printerCopies ? 1 : copies;
    if (!printerCopies)
        m_printer.setCopyCount(1);
}

void PrintJob::add(const Page& page)
{
    // This is set before newPage() or begin() so each page takes its own layout.
    m_printer.setPageLayout(pageLayoutFor(page));
    if (m_started) {
        m_printer.newPage();
    } else {
        if (!m_painter.begin(&m_printer))
            throw core::Error(u"Não foi possível iniciar a impressão"_s);
        m_started = true;
    }
    paintPage(m_painter, page);
}

void PrintJob::finish()
{
    if (m_started)
        m_painter.end();
}

void printPages(QPrinter& printer, const std::vector<Page>& pages, int copies)
{
    PrintJob job(printer, copies);
    for (int pass = 0; pass < job.passes(); ++pass)
        for (const Page& page : pages)
            job.add(page);
    job.finish();
}

void printReport(QPrinter& printer, ReportRun& report, int copies)
{
    PrintJob job(printer, copies);
    for (int pass = 0; pass < job.passes(); ++pass)
        report.stream([&job](Page&& page) { job.add(page); });
    job.finish();
}

}  // namespace report

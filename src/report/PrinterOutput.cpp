#include "PrinterOutput.h"

#include "PagePainter.h"

#include <core/Error.h>

#include <QPainter>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace report {

void printPages(QPrinter& printer, const std::vector<Page>& pages, int copies)
{
    copies = std::max(1, copies);
    printer.setFullPage(true);
    printer.setCollateCopies(true);
    printer.setCopyCount(copies);
    const bool printerCopies = printer.supportsMultipleCopies() && printer.copyCount() == copies;
    const int passes = printerCopies ? 1 : copies;
    if (!printerCopies)
        printer.setCopyCount(1);
    if (!pages.empty())
        printer.setPageLayout(pageLayoutFor(pages.front()));

    QPainter painter;
    if (!painter.begin(&printer))
        throw core::Error(u"Não foi possível iniciar a impressão"_s);
    bool first = true;
    for (int pass = 0; pass < passes; ++pass) {
        for (const Page& page : pages) {
            if (!first) {
                printer.setPageLayout(pageLayoutFor(page));
                printer.newPage();
            }
            first = false;
            paintPage(painter, page);
        }
    }
    painter.end();
}

}  // namespace report

#pragma once

#include "Page.h"

#include <core/AtomicFile.h>

#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <vector>

namespace report {

// Writes laid-out pages to a PDF file: fonts embedded, text selectable, one PDF page
// per page (each with its own size and orientation). The file is replaced whole or not
// at all: the pages go to a scratch file that takes the file's place only when every
// byte of it was written. Throws core::Error with the path and the cause ("disco
// cheio") when the file cannot be written; an earlier file of that name stays as it was.
//
// Pages may be added one at a time, as ReportEngine::stream() delivers them, so that
// a long report never sits whole in memory:
//     PdfExporter pdf(path, title);
//     engine.stream([&](Page&& page) { pdf.add(page); });
//     pdf.finish();
class PdfExporter {
public:
    PdfExporter(const QString& path, const QString& title);

    // The file is opened with the first page; that is where an unwritable path throws.
    void add(const Page& page);
    // Completes the file and puts it in place. A report without pages still makes a file
    // of one blank page.
    void finish();

    static void write(const std::vector<Page>& pages, const QString& path, const QString& title);

private:
    void begin();

    core::AtomicFile m_file;
    QPdfWriter m_writer;
    QPainter m_painter;
    bool m_started = false;
};

}  // namespace report

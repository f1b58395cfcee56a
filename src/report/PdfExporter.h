#pragma once

#include "Page.h"
#include "PageHandoff.h"

#include <core/AtomicFile.h>

#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QThread>

#include <exception>
#include <memory>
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
//     engine.stream([&](Page&& page) { pdf.add(std::move(page)); });
//     pdf.finish();
// Writing a page (drawing and compressing every glyph) costs about twice its layout, so
// the pages are written on a thread of their own while the engine lays out the next ones,
// a few pages ahead at most.
class PdfExporter {
public:
    PdfExporter(const QString& path, const QString& title);
    // Without finish() (the layout failed or was cancelled) the pages are dropped and
    // the file is not put in place.
    ~PdfExporter();

    // The file is opened with the first page; that is where an unwritable path throws.
    // A page that could not be written throws with a later page or at finish().
    void add(Page page);
    // Waits for the pages to be written, completes the file and puts it in place. A
    // report without pages still makes a file of one blank page.
    void finish();

    static void write(const std::vector<Page>& pages, const QString& path, const QString& title);

private:
    void begin(const Page& first);
    void writePages();
    void waitForWriting();

    core::AtomicFile m_file;
    QPdfWriter m_writer;
    QPainter m_painter;
    bool m_started = false;
    PageHandoff m_pages;
    std::unique_ptr<QThread> m_writing;
    std::exception_ptr m_writingFailure;
};

}  // namespace report

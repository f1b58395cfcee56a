#include "PdfExporter.h"

#include "PagePainter.h"

#include <core/Error.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace report {

namespace {

// Device units of the PDF: fine enough that rules and text land where the layout says.
constexpr int Resolution = 1200;

// Pages laid out and waiting to be written: enough to keep both threads busy.
constexpr std::size_t PagesAhead = 4;

// Qt's PDF writer compresses every finished page through fresh buffers of a few hundred
// kilobytes. glibc takes blocks that large straight from the kernel and gives them back
// when they are freed, so each page paid again in page faults, a third of the time of a
// long report. Blocks of up to 32 MB stay in the heap instead, and up to 64 MB of free
// heap is kept for the next page.
void keepLargeBlocksInHeap()
{
#ifdef __GLIBC__
    static const bool tuned = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    Q_UNUSED(tuned);
#endif
}

}  // namespace

PdfExporter::PdfExporter(const QString& path, const QString& title)
    : m_file(path), m_writer(&m_file), m_pages(PagesAhead)
{
    keepLargeBlocksInHeap();
    m_writer.setResolution(Resolution);
    m_writer.setTitle(title);
    m_writer.setCreator(u"VER-OR"_s);
}

PdfExporter::~PdfExporter()
{
    m_pages.stop();
    if (m_writing)
        m_writing->wait();
}

void PdfExporter::begin(const Page& first)
{
    m_writer.setPageLayout(pageLayoutFor(first));
    if (!m_file.open(QIODevice::WriteOnly))
        throw core::Error(m_file.failureMessage());
    if (!m_painter.begin(&m_writer))
        throw core::Error(u"Não foi possível gravar o arquivo \"%1\""_s.arg(m_file.path()));
    m_started = true;
}

void PdfExporter::add(Page page)
{
    if (!m_started) {
        begin(page);
        // A Qt thread, not a bare one: Qt's PDF writer starts timers, which need one.
        m_writing.reset(QThread::create([this] { writePages(); }));
        m_writing->start();
    }
    if (!m_pages.put(std::move(page)))
        waitForWriting();
}

// The painter ends on this thread as well: Qt keeps a thread's fonts only while it runs,
// and the fonts are embedded in the file when the painter ends.
void PdfExporter::writePages()
{
    try {
        for (bool first = true; std::optional<Page> page = m_pages.take(); first = false) {
            if (!first) {
                m_writer.setPageLayout(pageLayoutFor(*page));
                m_writer.newPage();
            }
            paintPage(m_painter, *page);
        }
    } catch (...) {
        m_writingFailure = std::current_exception();
        m_pages.stop();
    }
    m_painter.end();
}

// Waits until every page given is written; rethrows what stopped the writing.
void PdfExporter::waitForWriting()
{
    m_pages.close();
    if (m_writing)
        m_writing->wait();
    if (m_writingFailure)
        std::rethrow_exception(m_writingFailure);
}

void PdfExporter::finish()
{
    if (m_started) {
        waitForWriting();
    } else {
        begin(Page{QSizeF(210, 297), {}, {}});
        m_painter.end();
    }
    m_file.commit();
}

void PdfExporter::write(const std::vector<Page>& pages, const QString& path, const QString& title)
{
    PdfExporter pdf(path, title);
    for (const Page& page : pages)
        pdf.add(page);
    pdf.finish();
}

}  // namespace report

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

PdfExporter::PdfExporter(const QString& path, const QString& title) : m_file(path), m_writer(&m_file)
{
    keepLargeBlocksInHeap();
    m_writer.setResolution(Resolution);
    m_writer.setTitle(title);
    m_writer.setCreator(u"VER-OR"_s);
}

void PdfExporter::begin()
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw core::Error(m_file.failureMessage());
    if (!m_painter.begin(&m_writer))
        throw core::Error(u"Não foi possível gravar o arquivo \"%1\""_s.arg(m_file.path()));
    m_started = true;
}

void PdfExporter::add(const Page& page)
{
    m_writer.setPageLayout(pageLayoutFor(page));
    if (m_started)
        m_writer.newPage();
    else
        begin();
    paintPage(m_painter, page);
}

void PdfExporter::finish()
{
    if (!m_started)
        begin();
    m_painter.end();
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

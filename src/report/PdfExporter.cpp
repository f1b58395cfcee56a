#include "PdfExporter.h"

#include "PagePainter.h"

#include <core/Error.h>

#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// Device units of the PDF: fine enough that rules and text land where the layout says.
constexpr int Resolution = 1200;

}  // namespace

void PdfExporter::write(const std::vector<Page>& pages, const QString& path, const QString& title)
{
    QPdfWriter writer(path);
    writer.setResolution(Resolution);
    writer.setTitle(title);
    writer.setCreator(u"VER-OR"_s);
    if (!pages.empty())
        writer.setPageLayout(pageLayoutFor(pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw core::Error(u"Não foi possível gravar o arquivo \"%1\""_s.arg(path));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(pageLayoutFor(pages[i]));
            writer.newPage();
        }
        paintPage(painter, pages[i]);
    }
    painter.end();
}

}  // namespace report

#include "LayoutBuilders.h"

#include <report/PreviewWindow.h>
#include <report/ReportEngine.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace report;
using namespace report::test;

namespace {

// Three copies of a one-page report.
std::vector<Page> threePages()
{
    ReportLayout layout;
    layout.bands = {
        band(BandKind::PageHeader, u"cabecalho"_s, 10,
             {label(u"titulo"_s, 0, 0, 100, u"PRÉVIA"_s), variable(u"pagina"_s, 100, 90, Variable::PageNOfM)})};
    std::vector<Page> pages = ReportEngine(layout).run();
    pages.push_back(pages.front());
    pages.push_back(pages.front());
    return pages;
}

int darkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            count += qGray(image.pixel(x, y)) < 100;
    return count;
}

TEST(PreviewWindow, NavigatesBetweenPages)
{
    PreviewWindow window(threePages(), u"Anexo"_s);
    window.show();
    EXPECT_EQ(window.pageCaption(), u"Página 1 de 3"_s);
    window.setCurrentPage(2);
    EXPECT_EQ(window.pageCaption(), u"Página 3 de 3"_s);
    // Beyond the ends the window stays on the first or last page.
    window.setCurrentPage(7);
    EXPECT_EQ(window.currentPage(), 2);
    window.setCurrentPage(-1);
    EXPECT_EQ(window.currentPage(), 0);
}

TEST(PreviewWindow, ZoomsAndFitsWidth)
{
    PreviewWindow window(threePages(), u"Anexo"_s);
    window.resize(1200, 900);
    window.show();
    window.setZoom(2.0);
    EXPECT_DOUBLE_EQ(window.zoom(), 2.0);
    window.setZoom(100);
    EXPECT_DOUBLE_EQ(window.zoom(), 4.0);  // the largest zoom offered
    window.fitWidth();
    // A Letter page (215,9 mm ≈ 816 px at 100%) fills the ~1150 px of the view.
    EXPECT_GT(window.zoom(), 1.3);
    EXPECT_LT(window.zoom(), 1.45);
}

TEST(PreviewWindow, PaintsThePageText)
{
    PreviewWindow window(threePages(), u"Anexo"_s);
    window.resize(900, 700);
    window.show();
    const QImage shot = window.grab().toImage();
    EXPECT_GT(darkPixels(shot), 50);  // the title and page counter are drawn
}

TEST(PreviewWindow, SavesWhatItShows)
{
    PreviewWindow window(threePages(), u"Anexo"_s);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"previa.pdf"_s);
    window.saveAsPdf(pdf);
    QProcess text;
    text.start(u"pdftotext"_s, {u"-f"_s, u"3"_s, u"-l"_s, u"3"_s, pdf, u"-"_s});
    text.waitForFinished();
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(u"PRÉVIA"_s));
}

}  // namespace

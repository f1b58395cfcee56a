#include "LayoutBuilders.h"

#include <report/PreviewWindow.h>
#include <report/ReportEngine.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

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

// Two pages of a landscape report.
std::vector<Page> landscapePages()
{
    ReportLayout layout;
    layout.page.orientation = Orientation::Landscape;
    layout.bands = {band(BandKind::PageHeader, u"cabecalho"_s, 10, {label(u"titulo"_s, 0, 0, 100, u"PAISAGEM"_s)})};
    std::vector<Page> pages = ReportEngine(layout).run();
    pages.push_back(pages.front());
    return pages;
}

void click(PreviewWindow& window, const QString& text)
{
    for (QToolButton* button : window.findChildren<QToolButton*>())
        if (button->text() == text)
            return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
}

QString zoomBoxText(PreviewWindow& window)
{
    return window.findChild<QComboBox*>(u"zoom"_s)->currentText();
}

QScrollBar* scrollBar(PreviewWindow& window, Qt::Orientation orientation)
{
    QScrollArea* area = window.findChild<QScrollArea*>();
    return orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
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

// A landscape page is seen whole across on a small screen: the window opens maximised
// at the width of the page.
TEST(PreviewWindow, OpensMaximisedAtPageWidth)
{
    PreviewWindow window(landscapePages(), u"Anexo"_s);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.frameGeometry(), window.screen()->availableGeometry());
    EXPECT_EQ(scrollBar(window, Qt::Horizontal)->maximum(), 0);
    // A Letter page in landscape is 1056 px across at 100%: smaller here, and the box says so.
    EXPECT_LT(window.zoom(), 0.8);
    EXPECT_GT(window.zoom(), 0.5);
    EXPECT_EQ(zoomBoxText(window), u"%1%"_s.arg(qRound(window.zoom() * 100)));
    // Restored, the window still fits the screen.
    window.showNormal();
    EXPECT_LE(window.height(), window.screen()->availableGeometry().height());
}

// The zoom box shows the zoom after every button, steps or not.
TEST(PreviewWindow, ZoomBoxShowsTheZoomAfterEachButton)
{
    PreviewWindow window(threePages(), u"Anexo"_s);
    window.show();
    window.setZoom(1.0);
    EXPECT_EQ(zoomBoxText(window), u"100%"_s);
    click(window, u"−"_s);
    EXPECT_EQ(zoomBoxText(window), u"80%"_s);
    click(window, u"−"_s);
    EXPECT_EQ(zoomBoxText(window), u"64%"_s);
    click(window, u"+"_s);
    click(window, u"+"_s);
    click(window, u"+"_s);
    EXPECT_EQ(zoomBoxText(window), u"125%"_s);
    click(window, u"Largura da página"_s);
    EXPECT_NE(window.zoom(), 1.25);
    EXPECT_EQ(zoomBoxText(window), u"%1%"_s.arg(qRound(window.zoom() * 100)));
}

// Zooming keeps in the middle of the view the part of the page that was there; turning
// the page starts at its top.
TEST(PreviewWindow, ZoomKeepsThePlaceTheUserWasLooking)
{
    PreviewWindow window(threePages(), u"Anexo"_s);
    window.show();
    window.setZoom(1.0);
    QScrollBar* down = scrollBar(window, Qt::Vertical);
    QWidget* viewport = window.findChild<QScrollArea*>()->viewport();
    const auto middleOfViewOnPage = [&] {
        const QWidget* page = window.findChild<QScrollArea*>()->widget();
        return (down->value() + viewport->height() / 2.0) / page->height();
    };
    down->setValue(down->maximum() / 2);
    const double before = middleOfViewOnPage();
    ASSERT_GT(before, 0.3);
    click(window, u"+"_s);
    EXPECT_GT(down->value(), down->maximum() / 3);
    EXPECT_NEAR(middleOfViewOnPage(), before, 0.01);
    click(window, u"−"_s);
    click(window, u"−"_s);
    EXPECT_NEAR(middleOfViewOnPage(), before, 0.01);
    window.setCurrentPage(1);
    EXPECT_EQ(down->value(), 0);
    // At the top of a page, a zoom keeps the page's heading in view.
    click(window, u"+"_s);
    click(window, u"Largura da página"_s);
    EXPECT_EQ(down->value(), 0);
}

// A page number typed in the page box turns to that page; Page Up/Down and Home/End turn
// pages wherever the focus is, the page itself included.
TEST(PreviewWindow, PageBoxAndKeysTurnPages)
{
    PreviewWindow window(threePages(), u"Anexo"_s);
    window.show();
    QApplication::setActiveWindow(&window);
    QSpinBox* box = window.findChild<QSpinBox*>(u"pagina"_s);
    ASSERT_NE(box, nullptr);
    box->findChild<QLineEdit*>()->setText(u"3"_s);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_EQ(window.currentPage(), 2);
    EXPECT_EQ(window.pageCaption(), u"Página 3 de 3"_s);

    QWidget* page = window.findChild<QScrollArea*>()->viewport();
    const auto press = [&](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(page, &event);
        return window.currentPage();
    };
    EXPECT_EQ(press(Qt::Key_Home), 0);
    EXPECT_EQ(press(Qt::Key_PageDown), 1);
    EXPECT_EQ(press(Qt::Key_End), 2);
    EXPECT_EQ(press(Qt::Key_PageDown), 2);  // the last page stays
    EXPECT_EQ(press(Qt::Key_PageUp), 1);
    EXPECT_EQ(box->value(), 2);  // the box follows the page shown
}

// "Página inteira" shows the whole page: its height fits the view as well as its width.
TEST(PreviewWindow, WholePageFitsTheView)
{
    PreviewWindow window(threePages(), u"Anexo"_s);
    window.showNormal();
    window.resize(1200, 700);
    QApplication::processEvents();
    click(window, u"Página inteira"_s);
    EXPECT_EQ(scrollBar(window, Qt::Vertical)->maximum(), 0);
    EXPECT_EQ(scrollBar(window, Qt::Horizontal)->maximum(), 0);
    EXPECT_LT(window.zoom(), 0.9);
    // It keeps fitting as the window grows.
    const double before = window.zoom();
    window.resize(1200, 1000);
    QApplication::processEvents();
    EXPECT_GT(window.zoom(), before);
    EXPECT_EQ(scrollBar(window, Qt::Vertical)->maximum(), 0);
}

// Without a window manager the window is not maximised: it still opens at the width of
// the page in the size it was given, not at the smallest zoom.
TEST(PreviewWindow, OpensReadableWithoutAWindowManager)
{
    PreviewWindow window(threePages(), u"Anexo"_s);
    window.setWindowState(Qt::WindowNoState);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(window.isMaximized());
    EXPECT_GT(window.zoom(), 0.7);  // the window is 90 % of the 800 px screen across
    EXPECT_EQ(scrollBar(window, Qt::Horizontal)->maximum(), 0);
}

TEST(PreviewWindow, EscCloses)
{
    PreviewWindow window(threePages(), u"Anexo"_s);
    window.show();
    QApplication::setActiveWindow(&window);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(window.isVisible());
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

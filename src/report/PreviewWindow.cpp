#include "PreviewWindow.h"

#include "PageView.h"
#include "PdfExporter.h"
#include "PortugueseFileDialog.h"
#include "PrinterOutput.h"

#include <core/Error.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace report {

namespace {

constexpr double MinZoom = 0.25;
constexpr double MaxZoom = 4.0;
const double zoomSteps[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

}  // namespace

PreviewWindow::PreviewWindow(std::vector<Page> pages, QString title, QWidget* parent)
    : QWidget(parent), m_pages(std::move(pages)), m_title(std::move(title)), m_suggestedFileName(m_title + u".pdf"_s)
{
    setWindowTitle(m_title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildToolBar();
    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view = new PageView(m_scroll);
    m_scroll->setWidget(m_view);
    layout->addWidget(m_scroll, 1);
    // Restored from maximised, the window still fits a small screen.
    resize(QSize(1000, 800).boundedTo(screen()->availableGeometry().size() * 0.9));
    setWindowState(Qt::WindowMaximized);
    addShortcuts();
    showPage();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::buildToolBar()
{
    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(6, 4, 6, 4);
    const auto button = [&](const QString& text, const QString& tip, auto slot) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button(u"|◀"_s, u"Primeira página"_s, [this] { setCurrentPage(0); });
    button(u"◀"_s, u"Página anterior"_s, [this] { setCurrentPage(m_current - 1); });
    bar->addWidget(new QLabel(u"Página"_s, this));
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(u"pagina"_s);
    m_pageBox->setRange(1, std::max(1, pageCount()));
    m_pageBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pageBox->setAlignment(Qt::AlignRight);
    m_pageBox->setKeyboardTracking(false);  // a page of two digits is not left for its first one
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int page) { setCurrentPage(page - 1); });
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(u"de %1"_s.arg(pageCount()), this);
    bar->addWidget(m_pageCount);
    button(u"▶"_s, u"Próxima página"_s, [this] { setCurrentPage(m_current + 1); });
    button(u"▶|"_s, u"Última página"_s, [this] { setCurrentPage(pageCount() - 1); });
    bar->addSpacing(16);
    button(u"−"_s, u"Diminuir"_s, [this] { setZoom(m_zoom / 1.25); });
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(u"zoom"_s);
    // Editable only so that it can show a zoom that is not one of its steps.
    m_zoomBox->setEditable(true);
    m_zoomBox->lineEdit()->setReadOnly(true);
    for (const double step : zoomSteps)
        m_zoomBox->addItem(u"%1%"_s.arg(qRound(step * 100)), step);
    connect(m_zoomBox, &QComboBox::activated, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toDouble()); });
    bar->addWidget(m_zoomBox);
    button(u"+"_s, u"Aumentar"_s, [this] { setZoom(m_zoom * 1.25); });
    button(u"Largura da página"_s, u"Ajustar à largura da janela"_s, [this] { fitWidth(); });
    button(u"Página inteira"_s, u"Mostrar a página inteira na janela"_s, [this] { fitPage(); });
    bar->addStretch(1);
    button(u"Imprimir…"_s, u"Imprimir o relatório"_s, [this] { print(); });
    button(u"Salvar PDF…"_s, u"Salvar o relatório em PDF"_s, [this] { save(); });
    m_sheetButton = button(u"Exportar planilha…"_s, u"Exportar os valores do relatório para uma planilha (XLSX)"_s,
                           [this] { exportSheet(); });
    m_sheetButton->setVisible(false);
    static_cast<QVBoxLayout*>(layout())->addLayout(bar);
}

// The keys work wherever the focus is in the window, the page itself included (whose
// scroll area would take Page Up and Page Down for scrolling).
void PreviewWindow::addShortcuts()
{
    const auto key = [this](QKeySequence sequence, auto slot) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    key(Qt::Key_PageDown, [this] { setCurrentPage(m_current + 1); });
    key(Qt::Key_PageUp, [this] { setCurrentPage(m_current - 1); });
    key(Qt::Key_Home, [this] { setCurrentPage(0); });
    key(Qt::Key_End, [this] { setCurrentPage(pageCount() - 1); });
    key(Qt::Key_Escape, [this] { close(); });
}

QString PreviewWindow::pageCaption() const
{
    return u"Página %1 de %2"_s.arg(m_current + 1).arg(pageCount());
}

QString PreviewWindow::zoomCaption() const
{
    return u"%1%"_s.arg(qRound(m_zoom * 100));
}

void PreviewWindow::setCurrentPage(int page)
{
    m_current = std::clamp(page, 0, std::max(0, pageCount() - 1));
    showPage();
    m_scroll->verticalScrollBar()->setValue(0);
}

void PreviewWindow::setZoom(double zoom)
{
    m_fit = Fit::None;
    applyZoom(zoom);
}

void PreviewWindow::fitWidth()
{
    m_fit = Fit::Width;
    applyZoom(fittedZoom());
}

void PreviewWindow::fitPage()
{
    m_fit = Fit::Page;
    applyZoom(fittedZoom());
}

// The zoom the fit asks for, in the room the view has (the page's margin of the desk and,
// across, the scroll bar it may need left out).
double PreviewWindow::fittedZoom() const
{
    if (m_pages.empty() || m_fit == Fit::None)
        return m_zoom;
    const QSizeF page = m_pages[m_current].sizeMm * PageView::pixelsPerMm();
    const QSize view = m_scroll->viewport()->size();
    const double across = (view.width() - 2 * 12 - m_scroll->verticalScrollBar()->sizeHint().width()) / page.width();
    if (m_fit == Fit::Width)
        return across;
    return std::min(across, (view.height() - 2 * 12) / page.height());
}

// The point of the page in the middle of the view stays in the middle: a zoom does not
// send the reader back to the top of the page. A reader at the top (a page just opened)
// stays at the top, so the preview opens on the page's heading.
void PreviewWindow::applyZoom(double zoom)
{
    const QSize viewport = m_scroll->viewport()->size();
    const QPointF middle = QPointF(viewport.width() / 2.0, viewport.height() / 2.0) - QPointF(m_view->pos());
    const double across = middle.x() / std::max(1, m_view->width());
    const double down = middle.y() / std::max(1, m_view->height());
    const bool atTop = m_scroll->verticalScrollBar()->value() == 0;
    m_zoom = std::clamp(zoom, MinZoom, MaxZoom);
    showPage();
    m_scroll->horizontalScrollBar()->setValue(qRound(across * m_view->width() - viewport.width() / 2.0));
    m_scroll->verticalScrollBar()->setValue(atTop ? 0 : qRound(down * m_view->height() - viewport.height() / 2.0));
}

void PreviewWindow::showPage()
{
    m_view->setPage(m_pages.empty() ? nullptr : &m_pages[m_current], m_zoom);
    const QSignalBlocker quiet(m_pageBox);
    m_pageBox->setValue(m_current + 1);
    const int index = m_zoomBox->findData(m_zoom);
    m_zoomBox->setCurrentIndex(index);
    if (index < 0)
        m_zoomBox->setEditText(zoomCaption());
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_fit != Fit::None)
        applyZoom(fittedZoom());
}

// Shown without a window manager, the window keeps the size it was given and the scroll
// area lays its view out only once the window is on the screen: fit then.
void PreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (m_fit != Fit::None)
            applyZoom(fittedZoom());
    });
}

void PreviewWindow::printTo(QPrinter& printer, int copies) const
{
    printPages(printer, m_pages, copies);
}

void PreviewWindow::saveAsPdf(const QString& path) const
{
    PdfExporter::write(m_pages, path, m_title);
}

void PreviewWindow::setSheet(SheetRecording sheet)
{
    m_sheet = std::move(sheet);
    m_sheetButton->setVisible(true);
}

void PreviewWindow::saveAsSpreadsheet(const QString& path) const
{
    if (m_sheet)
        m_sheet->write(path, m_title);
}

void PreviewWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_title);
    printer.setCopyCount(m_copies);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printTo(printer, printer.copyCount());
}

void PreviewWindow::save()
{
    saveThroughDialog(u"Salvar como PDF"_s, m_suggestedFileName, u"Documento PDF (*.pdf)"_s,
                      [this](const QString& path) { saveAsPdf(path); });
}

void PreviewWindow::exportSheet()
{
    saveThroughDialog(u"Exportar planilha"_s, suggestedSheetName(), u"Planilha do Excel (*.xlsx)"_s,
                      [this](const QString& path) { saveAsSpreadsheet(path); });
}

// The file the user names in the save dialog, written; a file that cannot be written
// says why and leaves the preview as it was.
void PreviewWindow::saveThroughDialog(const QString& caption, const QString& suggested, const QString& filter,
                                      const std::function<void(const QString&)>& write)
{
    const QString path = PortugueseFileDialog::saveFileName(this, caption, suggested, filter);
    if (path.isEmpty())
        return;
    try {
        write(path);
    } catch (const core::Error& error) {
        QMessageBox::warning(this, u"ATENÇÃO"_s, error.message());
    }
}

}  // namespace report

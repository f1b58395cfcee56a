#pragma once

#include "Page.h"
#include "SheetRecording.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QComboBox;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace report {

class PageView;

// The on-screen preview of a laid-out report: page navigation (arrows, a page box to
// type a number in, Page Up/Down, Home/End), zoom, fit to width or to the whole page,
// print, save as PDF and, when given the report's values, export a spreadsheet. A thin view over the pages: it paints
// them with the same function as the printer and the PDF. Only the Print and Save buttons open dialogs; printTo() and
// saveAsPdf() do the work without any. It opens at the width of the page and keeps following the window's size until
// the user picks another zoom; Esc closes it.
class PreviewWindow : public QWidget {
    Q_OBJECT

public:
    PreviewWindow(std::vector<Page> pages, QString title, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // From 0.
    int currentPage() const { return m_current; }
    void setCurrentPage(int page);
    // 1.0 shows the page at its real size on the screen.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The zoom at which the page fills the width of the view, kept as the window resizes.
    void fitWidth();
    // The zoom at which the whole page shows in the view, kept as the window resizes.
    void fitPage();
    // The zoom as the zoom box shows it, "125%".
    QString zoomCaption() const;
    // The number of copies the print dialog offers first.
    void setCopies(int copies) { m_copies = copies; }
    // The file name "Salvar PDF…" offers; the title with ".pdf" unless set.
    void setSuggestedFileName(const QString& name) { m_suggestedFileName = name; }
    const QString& suggestedFileName() const { return m_suggestedFileName; }

    // The report's values, recorded as it was laid out: "Exportar planilha…" shows with them.
    void setSheet(SheetRecording sheet);
    // The file name "Exportar planilha…" offers: the PDF's with ".xlsx".
    QString suggestedSheetName() const { return sheetFileName(m_suggestedFileName); }

    void printTo(QPrinter& printer, int copies) const;
    // Throw core::Error when the file cannot be written.
    void saveAsPdf(const QString& path) const;
    void saveAsSpreadsheet(const QString& path) const;

    // The caption of the page counter, "Página 2 de 7".
    QString pageCaption() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Fit { None, Width, Page };

    void buildToolBar();
    void addShortcuts();
    void showPage();
    void applyZoom(double zoom);
    double fittedZoom() const;
    void print();
    void save();
    void exportSheet();
    void saveThroughDialog(const QString& caption, const QString& suggested, const QString& filter,
                           const std::function<void(const QString&)>& write);

    std::vector<Page> m_pages;
    QString m_title;
    QString m_suggestedFileName;
    int m_current = 0;
    double m_zoom = 1.0;
    Fit m_fit = Fit::Width;
    int m_copies = 1;
    QSpinBox* m_pageBox = nullptr;
    std::optional<SheetRecording> m_sheet;
    QToolButton* m_sheetButton = nullptr;
    QLabel* m_pageCount = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
};

}  // namespace report

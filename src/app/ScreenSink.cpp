#include "ScreenSink.h"

#include "core/Error.h"
#include "report/PreviewWindow.h"
#include "report/PrinterOutput.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

void checkDefaultPrinter()
{
    // The data layer's own text: the application handler shows it as the known message.
    if (QPrinterInfo::defaultPrinter().isNull())
        throw core::DatasetError(u"There is no default printer currently selected"_s);
}

}  // namespace

void ScreenSink::deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext& context)
{
    if (!context.preview) {
        checkDefaultPrinter();
        QPrinter printer;
        report::printPages(printer, pages, context.copies);
        return;
    }
    openPreview(name, std::move(pages), context);
}

// The printer takes the pages as they are laid out; the preview keeps them all, to turn
// them back and forth, and the values its spreadsheet export writes.
void ScreenSink::print(const QString& name, report::ReportRun& report, const veror::RunContext& context)
{
    if (!context.preview) {
        checkDefaultPrinter();
        QPrinter printer;
        report::printReport(printer, report, context.copies);
        return;
    }
    report::SheetRecording sheet(report.layout());
    std::vector<report::Page> pages = report.pages(&sheet);
    openPreview(name, std::move(pages), context)->setSheet(std::move(sheet));
}

report::PreviewWindow* ScreenSink::openPreview(const QString& name, std::vector<report::Page> pages,
                                               const veror::RunContext& context)
{
    QPointer<report::PreviewWindow>& previous = m_previews[name];
    if (previous)
        previous->close();
    auto* preview = new report::PreviewWindow(std::move(pages), name, m_parent);
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setCopies(context.copies);
    preview->setSuggestedFileName(pdfFileName(name, context));
    preview->showMaximized();
    previous = preview;
    return preview;
}

QString ScreenSink::pdfFileName(const QString& name, const veror::RunContext& context)
{
    // Characters no file name may hold on the workstations the program runs on.
    static const QRegularExpression forbidden(u"[\\\\/:*?\"<>|]"_s);
    QString safeName = name;
    safeName.replace(forbidden, u"-"_s);
    return u"%1 - %2-%3.pdf"_s.arg(safeName).arg(context.month, 2, 10, QChar(u'0')).arg(context.year);
}

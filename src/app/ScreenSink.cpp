#include "ScreenSink.h"

#include "report/PreviewWindow.h"
#include "report/PrinterOutput.h"

#include <QPrinter>

void ScreenSink::deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext& context)
{
    if (!context.preview) {
        QPrinter printer;
        report::printPages(printer, pages, context.copies);
        return;
    }
    auto* preview = new report::PreviewWindow(std::move(pages), name, m_parent);
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setCopies(context.copies);
    preview->showMaximized();
}

#include "ScreenSink.h"

#include "core/Error.h"
#include "report/PreviewWindow.h"
#include "report/PrinterOutput.h"

#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

void ScreenSink::deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext& context)
{
    if (!context.preview) {
        // The data layer's own text: the application handler shows it as the known message.
        if (QPrinterInfo::defaultPrinter().isNull())
            throw core::DatasetError(u"There is no default printer currently selected"_s);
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

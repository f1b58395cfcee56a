#pragma once

#include "main/ReportSink.h"

#include <QPointer>

#include <map>

class QWidget;

namespace report {
class PreviewWindow;
}

// The window's output: the preview when the settings ask for it, otherwise the default
// printer with the configured copies. A statement run again replaces its earlier
// preview instead of opening one more window over it.
class ScreenSink : public veror::ReportSink {
public:
    void setParent(QWidget* parent) { m_parent = parent; }
    void deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext& context) override;
    // The preview also keeps the report's values, for "Exportar planilha…".
    void print(const QString& name, report::ReportRun& report, const veror::RunContext& context) override;

    // The PDF name a preview offers: "Anexo 01 - 03-2016.pdf".
    static QString pdfFileName(const QString& name, const veror::RunContext& context);

private:
    report::PreviewWindow* openPreview(const QString& name, std::vector<report::Page> pages,
                                       const veror::RunContext& context);

    QWidget* m_parent = nullptr;
    std::map<QString, QPointer<report::PreviewWindow>> m_previews;  // by statement name
};

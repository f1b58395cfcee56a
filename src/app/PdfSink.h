#pragma once

#include "BatchConsole.h"
#include "OutputFormats.h"

#include "main/ReportSink.h"

// Batch output: every statement becomes a PDF file in the output folder, a spreadsheet
// beside it, or both, as the run asks; both are written from one layout of the report,
// the pages as the engine lays them out.
class PdfSink : public veror::ReportSink {
public:
    PdfSink(QString folder, BatchConsole& console, OutputFormats formats = {})
        : m_folder(std::move(folder)), m_console(console), m_formats(formats)
    {}

    // The file name of the next statement delivered, with ".pdf": its spreadsheet takes
    // the same name with ".xlsx".
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    // The statements whose files were all written.
    int written() const { return m_written; }

    // Pages alone carry no values: only the PDF.
    void deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext& context) override;
    void print(const QString& name, report::ReportRun& report, const veror::RunContext& context) override;

private:
    // The next statement's PDF; its spreadsheet lies beside it (report::sheetFileName).
    QString pdfPath(const QString& name) const;
    void announce(const QString& path);

    QString m_folder;
    BatchConsole& m_console;
    OutputFormats m_formats;
    QString m_fileName;
    int m_written = 0;
};

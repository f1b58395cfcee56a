#pragma once

#include "BatchConsole.h"

#include "main/ReportSink.h"

// Batch output: every statement becomes a PDF file in the output folder, its pages
// written as the engine lays them out.
class PdfSink : public veror::ReportSink {
public:
    PdfSink(QString folder, BatchConsole& console) : m_folder(std::move(folder)), m_console(console) {}

    // The file name of the next statement delivered.
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    int written() const { return m_written; }

    void deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext& context) override;
    void print(const QString& name, report::ReportRun& report, const veror::RunContext& context) override;

private:
    QString nextPath(const QString& name) const;
    void announce(const QString& path);

    QString m_folder;
    BatchConsole& m_console;
    QString m_fileName;
    int m_written = 0;
};

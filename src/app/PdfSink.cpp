#include "PdfSink.h"

#include "report/PdfExporter.h"

#include <QDir>

using namespace Qt::StringLiterals;

void PdfSink::deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext&)
{
    const QString path = nextPath(name);
    report::PdfExporter::write(pages, path, name);
    announce(path);
}

void PdfSink::print(const QString& name, report::ReportRun& report, const veror::RunContext&)
{
    const QString path = nextPath(name);
    report::PdfExporter pdf(path, name);
    report.stream([&pdf](report::Page&& page) { pdf.add(page); });
    pdf.finish();
    announce(path);
}

QString PdfSink::nextPath(const QString& name) const
{
    QDir().mkpath(m_folder);
    return QDir(m_folder).filePath(m_fileName.isEmpty() ? name + u".pdf"_s : m_fileName);
}

void PdfSink::announce(const QString& path)
{
    ++m_written;
    m_console.out(path + u'\n');
}

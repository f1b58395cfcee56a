#include "PdfSink.h"

#include "report/PdfExporter.h"

#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

void PdfSink::deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext&)
{
    QDir().mkpath(m_folder);
    const QString path = QDir(m_folder).filePath(m_fileName.isEmpty() ? name + u".pdf"_s : m_fileName);
    report::PdfExporter::write(pages, path, name);
    ++m_written;
    QTextStream(stdout) << path << u'\n';
}

#include "PdfSink.h"

#include "core/Error.h"
#include "report/PdfExporter.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The PDF is laid out in a scratch file beside its destination and then takes the
// destination's place in one step: a run stopped midway leaves the previous file whole.
void writeReplacing(const std::vector<report::Page>& pages, const QString& path, const QString& title)
{
    QTemporaryFile scratch(path + u".XXXXXX"_s);
    if (!scratch.open())
        throw core::Error(u"Não foi possível gravar o arquivo \"%1\""_s.arg(path));
    scratch.close();
    report::PdfExporter::write(pages, scratch.fileName(), title);
    QSaveFile target(path);
    if (!scratch.open() || !target.open(QIODevice::WriteOnly) || target.write(scratch.readAll()) < 0
        || !target.commit())
        throw core::Error(u"Não foi possível gravar o arquivo \"%1\""_s.arg(path));
}

}  // namespace

void PdfSink::deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext&)
{
    QDir().mkpath(m_folder);
    const QString path = QDir(m_folder).filePath(m_fileName.isEmpty() ? name + u".pdf"_s : m_fileName);
    writeReplacing(pages, path, name);
    ++m_written;
    QTextStream(stdout) << path << u'\n';
}

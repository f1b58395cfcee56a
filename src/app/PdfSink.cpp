#include "PdfSink.h"

#include "report/PdfExporter.h"
#include "report/XlsxExporter.h"

#include <QDir>

#include <optional>

using namespace Qt::StringLiterals;

void PdfSink::deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext&)
{
    const QString path = nextPath(name, u".pdf"_s);
    report::PdfExporter::write(pages, path, name);
    announce(path);
    ++m_written;
}

void PdfSink::print(const QString& name, report::ReportRun& report, const veror::RunContext&)
{
    const QString pdfPath = nextPath(name, u".pdf"_s);
    const QString sheetPath = nextPath(name, u".xlsx"_s);
    std::optional<report::PdfExporter> pdf;
    std::optional<report::XlsxExporter> sheet;
    if (m_formats.pdf)
        pdf.emplace(pdfPath, name);
    if (m_formats.xlsx)
        sheet.emplace(sheetPath, name, report.layout());
    if (pdf)
        report.stream([&pdf](report::Page&& page) { pdf->add(page); }, sheet ? &*sheet : nullptr);
    else
        report.tabulate(*sheet);
    if (sheet)
        sheet->finish();
    if (pdf)
        pdf->finish();
    for (const auto& [written, path] : {std::pair{pdf.has_value(), pdfPath}, std::pair{sheet.has_value(), sheetPath}})
        if (written)
            announce(path);
    ++m_written;
}

QString PdfSink::nextPath(const QString& name, const QString& suffix) const
{
    QDir().mkpath(m_folder);
    const QString pdfName = m_fileName.isEmpty() ? name + u".pdf"_s : m_fileName;
    const QString base = pdfName.endsWith(u".pdf"_s, Qt::CaseInsensitive) ? pdfName.chopped(4) : pdfName;
    return QDir(m_folder).filePath(base + suffix);
}

void PdfSink::announce(const QString& path)
{
    m_console.out(path + u'\n');
}

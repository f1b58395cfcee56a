/*
 * Writes each statement given to the batch into the output folder, named after the statement
 * unless setFileName chose a name. It prints each written path on the console's output and counts
 * the statements written. Bare pages become a PDF only. A report run streams its pages once into
 * the PDF and, when asked, into the spreadsheet at the same time.
 */
#include "PdfSink.h"

#include "report/PdfExporter.h"
#include "report/XlsxExporter.h"

#include <QDir>

#include <optional>

using namespace Qt::StringLiterals;

void PdfSink::deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext&)
{
    const QString path = pdfPath(name);
    report::PdfExporter::write(pages, path, name);
    announce(path);
    ++m_written;
}

void PdfSink::print(const QString& name, report::ReportRun& report, const veror::RunContext&)
{
    const QString pdfPath = this->pdfPath(name);
    const QString sheetPath = report::sheetFileName(pdfPath);
    std::optional<report::PdfExporter> pdf;
    std::optional<report::XlsxExporter> sheet;
    if (m_formats.pdf)
        pdf.emplace(pdfPath, name);
    if (m_formats.xlsx)
        sheet.emplace(sheetPath, name, report.layout());
    // With the PDF off the report is tabulated straight into the sheet; parse always yields at
    // least one format, so the sheet then exists.
    if (pdf)
        report.stream([&pdf](report::Page&& page) { pdf->add(std::move(page)); }, sheet ? &*sheet : nullptr);
    else
        report.tabulate(*sheet);
    if (sheet)
        sheet->finish();
    if (pdf)
        pdf->finish();
    // Paths are announced only after both files are finished, PDF first, then sheet; a throw
    // before this point leaves the count unchanged.
    for (const auto& [written, path] : {std::pair{pdf.has_value(), pdfPath}, std::pair{sheet.has_value(), sheetPath}})
        if (written)
            announce(path);
    ++m_written;
}

QString PdfSink::pdfPath(const QString& name) const
{
    QDir().mkpath(m_folder);
    return QDir(m_folder).filePath(m_fileName.isEmpty() ? name + u".pdf"_s : m_fileName);
}

void PdfSink::announce(const QString& path)
{
    m_console.out(path + u'\n');
}

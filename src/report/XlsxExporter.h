#pragma once

#include "PrintedBand.h"
#include "SheetColumns.h"

#include <QString>
#include <QTemporaryDir>

#include <map>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace report {

struct SheetLine;

// Writes a report as a spreadsheet (XLSX): one sheet, the bands in print order, as the
// engine lays them out (see PrintedBandListener). Amounts are numbers with the decimals
// they print with and the thousands separator, rates printed with "%" percentages,
// dates dates, every other text (codes with their zeros and dots) text. The first row
// of column headings stays in view and filters the rows under it.
//
// The sheet prints as the report does (paper, orientation, one page wide, the headings
// repeated on every page). Columns are as wide as the layout's, wider where an amount
// needs it. Rows go to disk as they come, so a long report takes no more memory than a short
// one. The file is replaced whole or not at all, as a PDF is: the workbook is built in
// a scratch folder and copied into place only once complete. Throws core::Error with
// the path and the cause when it cannot be written; an earlier file stays as it was.
//     XlsxExporter sheet(path, title, layout);
//     engine.stream(deliver, nullptr, &sheet);
//     sheet.finish();
class XlsxExporter : public PrintedBandListener {
public:
    XlsxExporter(const QString& path, const QString& title, const ReportLayout& layout);
    ~XlsxExporter() override;
    XlsxExporter(const XlsxExporter&) = delete;
    XlsxExporter& operator=(const XlsxExporter&) = delete;

    void printed(const PrintedBand& band) override;
    void finish();

    static void write(const std::vector<PrintedBand>& bands, const ReportLayout& layout, const QString& path,
                      const QString& title);

private:
    void writeLine(const SheetLine& line);
    void setUpPrinting(const PageSetup& page);
    void writeCell(int column, const PrintedCell& cell);
    void widenForWords(int column, const QString& heading);
    lxw_format* format(const QString& numberFormat, bool bold, bool heading);
    void check(int error) const;
    [[noreturn]] void fail(const QString& cause) const;

    QString m_path;
    SheetColumns m_columns;
    std::vector<double> m_widths;  // per column, in the sheet's character widths
    QTemporaryDir m_scratch;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    std::map<QString, lxw_format*> m_formats;  // by number format, bold and heading
    int m_row = 0;
    int m_headingsRow = -1;  // the first row of column headings
};

// The spreadsheet's file name beside a PDF's: "13-5-03.pdf" gives "13-5-03.xlsx".
QString sheetFileName(const QString& pdfFileName);

}  // namespace report

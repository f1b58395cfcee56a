/*
 * Exports printed bands as one spreadsheet sheet through libxlsxwriter. The constructor opens a
 * constant-memory workbook inside a QTemporaryDir and sets it up to print like the page. printed()
 * turns each band into sheet lines with sheetLines, and each line is written as one row in order.
 * Column widths start from the layout and grow as amounts and heading words need, so they are
 * written only in finish(). finish() then closes the workbook and copies it to the target through
 * core::AtomicFile. Every libxlsxwriter error code goes through check(), which throws core::Error
 * naming the path.
 */
#include "XlsxExporter.h"

#include "SheetLines.h"

#include <core/AtomicFile.h>
#include <core/Error.h>

#include <QFile>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// The workbook's name inside the scratch folder.
const QString ScratchName = u"planilha.xlsx"_s;

// A sheet's width unit is a digit of its default font (11 points), which is larger than
// the report's (7 to 8 points): a column of the page takes about one unit per 1.4 mm.
constexpr double MillimetresPerCharacter = 1.4;
// Height of one line of a wrapped heading; a row of n lines is set to n times this.
constexpr double LineHeightPoints = 12.75;
// A column past the layout's, for a text whose column was taken.
constexpr double ExtraColumnWidth = 12;

// The spreadsheet's number format for a FormatFloat-style mask: the digits after the
// decimal point as the mask has them, thousands separated when it asks, "%" kept (the
// cell then holds the rate, a hundredth of the number printed).
QString numberFormat(const QString& mask)
{
    // With no mask the cell gets no number format. Trace: "#,##0.00" gives "#,##0.00", and "0.0#%"
    // gives "0.0#%".
    if (mask.isEmpty())
        return {};
    // Only the text before the first ';' is read.
    const QString section = mask.section(u';', 0, 0);
    QString decimals;
    const qsizetype point = section.indexOf(u'.');
    // The loop does not run when there is no point; any character after the point other than '0'
    // or '#' is dropped.
    for (qsizetype i = point + 1; point >= 0 && i < section.size(); ++i)
        if (section[i] == u'0' || section[i] == u'#')
            decimals += section[i];
    QString format = section.contains(u',') ? u"#,##0"_s : u"0"_s;
    if (!decimals.isEmpty())
        format += u'.' + decimals;
    if (section.contains(u'%'))
        format += u'%';
    return format;
}

// The lines a heading takes in a column of `width` characters.
qsizetype wrappedLines(const QString& text, double width)
{
    // Headings are bold, and letters are wider than the digits a width counts.
    constexpr double BoldLetters = 0.8;
    const double room = std::max(width * BoldLetters, 1.0);
    qsizetype lines = 0;
    for (const QString& line : text.split(u'\n')) {
        ++lines;
        double used = 0;
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
            if (used > 0 && used + 1 + word.size() > room) {
                ++lines;
                used = 0;
            }
            used += (used > 0 ? 1 : 0) + word.size();
        }
    }
    return lines;
}

// Sheet names are at most 31 characters and hold none of []:*?/\.
QString sheetName(const QString& title)
{
    // Each forbidden character becomes '-', the name is cut to 31 characters and then trimmed, and
    // an empty result falls back to a fixed name.
    static const QRegularExpression forbidden(u"[\\[\\]:*?/\\\\]"_s);
    QString name = QString(title).replace(forbidden, u"-"_s).left(31).trimmed();
    return name.isEmpty() ? u"Relatório"_s : name;
}

}  // namespace

XlsxExporter::XlsxExporter(const QString& path, const QString& title, const ReportLayout& layout)
    : m_path(path), m_columns(layout)
{
    // Nothing can be built without the scratch folder, so its failure is reported at once.
    if (!m_scratch.isValid())
        fail(m_scratch.errorString());
    const QByteArray scratch = QFile::encodeName(m_scratch.filePath(ScratchName));
    QByteArray tmpdir = QFile::encodeName(m_scratch.path());
    // In constant-memory mode rows must arrive in order, each finished before the next; writeLine
    // keeps to this by only ever advancing m_row.
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = tmpdir.data(), .use_zip64 = LXW_FALSE};
    m_workbook = workbook_new_opt(scratch.constData(), &options);
    if (!m_workbook)
        fail(u"sem memória"_s);
    m_sheet = workbook_add_worksheet(m_workbook, sheetName(title).toUtf8().constData());
    QByteArray titleText = title.toUtf8();
    lxw_doc_properties properties{};
    properties.title = titleText.data();
    workbook_set_properties(m_workbook, &properties);
    // Layout widths become character units, so a 28 mm column starts 20 characters wide.
    for (int c = 0; c < m_columns.count(); ++c)
        m_widths.push_back(m_columns.widthMm(c) / MillimetresPerCharacter);
    setUpPrinting(layout.page);
}

void XlsxExporter::setUpPrinting(const PageSetup& page)
{
    // These are the spreadsheet's standard paper-size codes.
    switch (page.paper) {
    case Paper::Letter: worksheet_set_paper(m_sheet, 1); break;
    case Paper::Legal: worksheet_set_paper(m_sheet, 5); break;
    case Paper::A4: worksheet_set_paper(m_sheet, 9); break;
    }
    if (page.orientation == Orientation::Landscape)
        worksheet_set_landscape(m_sheet);
    constexpr double MillimetresPerInch = 25.4;
    const Margins& m = page.margins;
    // Margins are given in inches: a 25.4 mm margin becomes 1.0.
    worksheet_set_margins(m_sheet, m.left / MillimetresPerInch, m.right / MillimetresPerInch,
                          m.top / MillimetresPerInch, m.bottom / MillimetresPerInch);
    // One page wide; a height of 0 lets the sheet run to as many pages as it needs.
    worksheet_fit_to_pages(m_sheet, 1, 0);
}

XlsxExporter::~XlsxExporter()
{
    // Reached when finish() never ran or threw before closing; the target path is only written at
    // the end of finish().
    if (m_workbook)
        workbook_close(m_workbook);  // an unfinished workbook: only its scratch folder had it
}

void XlsxExporter::printed(const PrintedBand& band)
{
    for (const SheetLine& line : sheetLines(band, m_columns))
        writeLine(line);
}

void XlsxExporter::writeLine(const SheetLine& line)
{
    // An empty line adds no row.
    if (line.cells.empty())
        return;
    if (m_row >= LXW_ROW_MAX)
        fail(u"o relatório tem mais linhas do que uma planilha comporta"_s);
    // The cells are ordered by column, so the last key is the highest column used; any column
    // beyond the layout's starts ExtraColumnWidth wide.
    const int lastColumn = line.cells.rbegin()->first;
    if (lastColumn >= static_cast<int>(m_widths.size()))
        m_widths.resize(lastColumn + 1, ExtraColumnWidth);
    // Each heading first widens its column to its longest word, and only then are its lines
    // counted at that width; the row takes the tallest heading.
    qsizetype lines = 1;
    for (const auto& [column, cell] : line.cells)
        if (cell.heading) {
            widenForWords(column, cell.text);
            lines = std::max(lines, wrappedLines(cell.text, m_widths[column]));
        }
    if (lines > 1)
        check(worksheet_set_row(m_sheet, m_row, lines * LineHeightPoints, nullptr));
    // Only the first headings line is frozen, repeated on printed pages and used for the filter;
    // later heading lines become ordinary rows.
    if (line.headings && m_headingsRow < 0) {
        m_headingsRow = m_row;
        worksheet_freeze_panes(m_sheet, m_row + 1, 0);
        check(worksheet_repeat_rows(m_sheet, m_row, m_row));
    }
    // The row height and pane settings are made before the cells, and m_row advances only after
    // all of them.
    for (const auto& [column, cell] : line.cells)
        writeCell(column, cell);
    ++m_row;
}

void XlsxExporter::writeCell(int column, const PrintedCell& cell)
{
    switch (cell.type) {
    case PrintedCell::Type::Number: {
        // An amount never shows as "####": its column is as wide as its printed text.
        constexpr double Padding = 2;
        // For example, "1.234.567,89" has 12 characters, so its column becomes at least 14 wide.
        m_widths[column] = std::max(m_widths[column], cell.text.trimmed().size() + Padding);
        // The cell holds the exact amount, not its text; for a rate, 12.5 printed as "12,5%" is
        // stored as 0.125, so the "%" format shows the same figure.
        const double amount = cell.amount.toDouble();
        const bool rate = cell.mask.contains(u'%');
        check(worksheet_write_number(m_sheet, m_row, column, rate ? amount / 100 : amount,
                                     format(numberFormat(cell.mask), cell.bold, false)));
        return;
    }
    case PrintedCell::Type::Date: {
        // The date is written at midnight; the Qt-style mask is lowercased, so "dd/MM/yyyy"
        // becomes "dd/mm/yyyy".
        lxw_datetime date{cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
        check(worksheet_write_datetime(m_sheet, m_row, column, &date, format(cell.mask.toLower(), cell.bold, false)));
        return;
    }
    case PrintedCell::Type::Text:
        // Texts stay strings, so codes keep their leading zeros and dots.
        check(worksheet_write_string(m_sheet, m_row, column, cell.text.toUtf8().constData(),
                                     format({}, cell.bold, cell.heading)));
        return;
    }
}

// A heading wraps between its words, never inside one: its column is as wide as its
// longest word.
void XlsxExporter::widenForWords(int column, const QString& heading)
{
    // Splitting on any whitespace, newlines included, gives the words; each needs its length plus
    // one.
    static const QRegularExpression space(u"\\s+"_s);
    constexpr double Padding = 1;
    for (const QString& word : heading.split(space, Qt::SkipEmptyParts))
        m_widths[column] = std::max(m_widths[column], word.size() + Padding);
}

lxw_format* XlsxExporter::format(const QString& numberFormat, bool bold, bool heading)
{
    // A null format leaves the cell with the sheet's default look.
    if (numberFormat.isEmpty() && !bold && !heading)
        return nullptr;
    // The key joins the three choices, for example "#,##0.00|b-". Each combination is added to the
    // workbook once and then reused from m_formats.
    const QString key = numberFormat + u'|' + QChar(bold ? u'b' : u'-') + QChar(heading ? u'h' : u'-');
    lxw_format*& found = m_formats[key];
    if (!found) {
        found = workbook_add_format(m_workbook);
        if (!numberFormat.isEmpty())
            format_set_num_format(found, numberFormat.toUtf8().constData());
        if (bold)
            format_set_bold(found);
        if (heading) {
            format_set_text_wrap(found);
            format_set_align(found, LXW_ALIGN_CENTER);
            format_set_align(found, LXW_ALIGN_VERTICAL_CENTER);
        }
    }
    return found;
}

void XlsxExporter::finish()
{
    // The filter runs from the headings row to the last row written, across every column.
    if (m_headingsRow >= 0 && m_row > m_headingsRow)
        check(worksheet_autofilter(m_sheet, m_headingsRow, 0, m_row - 1, static_cast<int>(m_widths.size()) - 1));
    for (int c = 0; c < static_cast<int>(m_widths.size()); ++c)
        check(worksheet_set_column(m_sheet, c, c, m_widths[c], nullptr));
    // m_workbook is cleared before the error is checked, so the destructor never closes it a
    // second time.
    const lxw_error closed = workbook_close(m_workbook);
    m_workbook = nullptr;
    if (closed != LXW_NO_ERROR)
        fail(QString::fromUtf8(lxw_strerror(closed)));

    // The finished workbook is copied in 64 KiB chunks and committed only after the whole file has
    // been written.
    QFile built(m_scratch.filePath(ScratchName));
    if (!built.open(QIODevice::ReadOnly))
        fail(built.errorString());
    core::AtomicFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw core::Error(file.failureMessage());
    constexpr qint64 Chunk = 1 << 16;
    while (!built.atEnd())
        file.write(built.read(Chunk));
    file.commit();
}

void XlsxExporter::write(const std::vector<PrintedBand>& bands, const ReportLayout& layout, const QString& path,
                         const QString& title)
{
    // For bands already collected: the same steps a streaming caller takes.
    XlsxExporter sheet(path, title, layout);
    for (const PrintedBand& band : bands)
        sheet.printed(band);
    sheet.finish();
}

void XlsxExporter::check(int error) const
{
    if (error != LXW_NO_ERROR)
        fail(QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error))));
}

void XlsxExporter::fail(const QString& cause) const
{
    throw core::Error(u"Não foi possível gravar o arquivo \"%1\": %2."_s.arg(m_path, cause));
}

QString sheetFileName(const QString& pdfFileName)
{
    // Matched without regard to case: "a.PDF" gives "a.xlsx", and "relatorio" with no ".pdf" gives
    // "relatorio.xlsx".
    const bool pdf = pdfFileName.endsWith(u".pdf"_s, Qt::CaseInsensitive);
    return (pdf ? pdfFileName.chopped(4) : pdfFileName) + u".xlsx"_s;
}

}  // namespace report

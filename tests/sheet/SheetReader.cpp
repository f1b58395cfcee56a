/*
 * Reads an XLSX file through an external Python reader and turns its JSON report into an
 * XlsxSheet, which the tests compare as text lines or numbers. readXlsx runs python3 on the script
 * path compiled in as VEROR_READ_XLSX and waits up to two minutes. On a timeout or a nonzero exit
 * it returns a sheet holding only an error message with the reader's stderr. Otherwise it copies
 * the JSON fields into the sheet. lines() and numbers() only read the rows readXlsx filled.
 */
#include "SheetReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>

using namespace Qt::StringLiterals;

namespace sheet_testing {

namespace {

QString lineOf(const std::vector<XlsxCell>& row)
{
    QStringList cells;
    for (const XlsxCell& cell : row) {
        QString value = cell.value;
        // Escaping the newline keeps a wrapped heading such as "Aplicação\n%" on one line of the
        // result.
        value.replace(u'\n', u"\\n"_s);
        // Numbers print "=" and dates "@", each followed by its format in brackets; every other
        // type prints ":" and no format.
        if (cell.type == u"n"_s)
            cells << cell.ref + u'=' + value + u" ["_s + cell.format + u']';
        else if (cell.type == u"d"_s)
            cells << cell.ref + u'@' + value + u" ["_s + cell.format + u']';
        else
            cells << cell.ref + u':' + value;
    }
    return cells.join(u" | "_s);
}

}  // namespace

QStringList XlsxSheet::lines() const
{
    QStringList result;
    // Empty rows give no line; each cell's ref still shows where it sits.
    for (const auto& row : rows)
        if (!row.empty())
            result << lineOf(row);
    return result;
}

QStringList XlsxSheet::numbers() const
{
    QStringList result;
    for (const auto& row : rows)
        for (const XlsxCell& cell : row) {
            if (cell.type != u"n"_s)
                continue;
            double number = cell.value.toDouble();
            // A percent format turns the stored ratio into its percentage: 0.2141 becomes 21.41
            // and prints "21.41"; -0.0013 prints "-0.13".
            if (cell.format.contains(u'%'))
                number *= 100;
            result << QString::number(std::round(number * 100) / 100, 'f', 2);
        }
    return result;
}

XlsxSheet readXlsx(const QString& path)
{
    XlsxSheet sheet;
    QProcess reader;
    reader.start(u"/usr/bin/python3"_s, {QStringLiteral(VEROR_READ_XLSX), path});
    // waitForFinished is false both on a timeout and when the process never starts.
    if (!reader.waitForFinished(120000) || reader.exitCode() != 0) {
        sheet.error = u"openpyxl could not read "_s + path + u": "_s + QString::fromUtf8(reader.readAllStandardError());
        return sheet;
    }
    // Output that is not a JSON object yields an empty object, so every field keeps its default:
    // zero sheets and empty strings.
    const QJsonObject json = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    sheet.sheets = json[u"sheets"_s].toInt();
    sheet.name = json[u"name"_s].toString();
    sheet.freeze = json[u"freeze"_s].toString();
    sheet.filter = json[u"filter"_s].toString();
    const QJsonObject widths = json[u"widths"_s].toObject();
    for (auto width = widths.begin(); width != widths.end(); ++width)
        sheet.widths[width.key()] = width.value().toDouble();
    for (const QJsonValue& row : json[u"rows"_s].toArray()) {
        // Every row is appended, empty ones included, so row positions match the file's.
        std::vector<XlsxCell>& cells = sheet.rows.emplace_back();
        for (const QJsonValue& cell : row.toArray()) {
            const QJsonObject c = cell.toObject();
            cells.push_back({c[u"ref"_s].toString(), c[u"type"_s].toString(), c[u"value"_s].toString(),
                             c[u"format"_s].toString(), c[u"bold"_s].toBool()});
        }
    }
    return sheet;
}

}  // namespace sheet_testing

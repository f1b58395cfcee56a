#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace sheet_testing {

// One cell as an independent reader of XLSX files (openpyxl) finds it.
struct XlsxCell {
    QString ref;     // "B7"
    QString type;    // "n" number, "s" text, "d" date
    QString value;   // a number as written back by the reader ("999999999999.99"), a date as 2016-12-31
    QString format;  // the number format ("#,##0.00")
    bool bold = false;
};

struct XlsxSheet {
    QString error;  // why the file could not be read; empty when it was
    int sheets = 0;
    QString name;
    QString freeze;                           // the first cell below the frozen rows ("A11")
    QString filter;                           // the auto-filter's range ("A10:O95")
    std::map<QString, double> widths;         // by column letter, in characters
    std::vector<std::vector<XlsxCell>> rows;  // every row, empty ones included

    // Each row with cells as one line: "A1:ANEXO TC-05 | F3=1000.5 [#,##0.00] | G3@2016-12-31".
    QStringList lines() const;
    // The numbers of the sheet in row order, as "1000.5" (a rate as its percentage, "12.5").
    QStringList numbers() const;
};

XlsxSheet readXlsx(const QString& path);

}  // namespace sheet_testing

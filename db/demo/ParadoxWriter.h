#pragma once

#include <QString>

#include <variant>
#include <vector>

// Paradox tables as the payroll system writes them (code page 1252), through the same
// library the program reads them with: the demo's payroll export and the tests' files.
namespace kaldademo {

struct ParadoxField {
    const char* name;
    char type;  // the library's field type: pxfAlpha, pxfShort, pxfNumber...
    int length;
};

using ParadoxCell = std::variant<QString, long, double>;

// Writes the table at `path` (an existing file is replaced). Throws core::Error when the
// file cannot be created or a record cannot be written.
void writeParadoxTable(const QString& path, const std::vector<ParadoxField>& fields,
                       const std::vector<std::vector<ParadoxCell>>& rows);

// A line of the payroll system's export for the fund's physical-financial results
// ("C_ANEXO9.DB"): a staff category of a month ("MM/YYYY"), its head count and pay.
struct PayrollRow {
    QString mesano;
    QString cargo;
    long staff;
    double amount;
};

// The export with its columns MESANO, DESCCARGO, QTDFUNC and VALORMES.
void writePayrollExport(const QString& path, const std::vector<PayrollRow>& rows);

}  // namespace kaldademo

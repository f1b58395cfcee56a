#pragma once

#include <QString>

namespace fb {
class Connection;
}

namespace kaldademo {

// The payroll system's export of the education fund's teaching staff, "C_ANEXO9.DB"
// (a Paradox table in code page 1252: MESANO "MM/YYYY", DESCCARGO, QTDFUNC, VALORMES),
// that the typing of the physical-financial results imports month by month: the staff
// categories of each month of the year, with their head counts and pay. The pay of the
// year adds up to what the year commits on the fund's teaching pay (60 % share), the
// 13th salary paid in December and the holiday third in January. An existing file at
// `path` is replaced.
void writePayrollFile(fb::Connection& connection, const QString& path, int year);

}  // namespace kaldademo

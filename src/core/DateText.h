#pragma once

#include <QDate>
#include <QString>

namespace core {

// Dates written the Brazilian way, from name tables of our own so that the texts do
// not depend on the locales installed on the workstation. An invalid date gives "".

// The workstation's long date: "quinta-feira, 31 de março de 2016".
QString longDateText(QDate date);
// A two-digit day, the month's full name in lower case and the year: "05 de março de 2016".
QString dayMonthYearText(QDate date);
// "31/03/2016".
QString shortDateText(QDate date);

// Month 1 to 12 in lower case ("março") or with a capital initial ("Março"), the form
// the month lists and captions show. Throws InternalFault outside 1 to 12.
QString monthName(int month);
QString monthNameCapitalised(int month);

}  // namespace core

/*
 * Tests the Portuguese date texts and month names. The three date forms are the long form with
 * weekday, the day-month-year form, and dd/MM/yyyy; each of them gives an empty string for an
 * invalid QDate. The month names are looked up by number, and numbers outside 1 to 12 raise
 * core::InternalFault.
 */
#include "core/DateText.h"
#include "core/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DateText, WritesTheThreeDateForms)
{
    struct Case {
        QDate date;
        QString longDate;
        QString dayMonthYear;
        QString shortDate;
    };
    // Across them, the cases cover each of the seven weekdays once, from segunda-feira to domingo,
    // so every weekday name is checked. They also cover both single- and double-digit days and
    // months.
    const Case cases[] = {
        {QDate(2016, 3, 31), u"quinta-feira, 31 de março de 2016"_s, u"31 de março de 2016"_s, u"31/03/2016"_s},
        // The long date writes the day as it is; the statements' form pads it to two digits.
        {QDate(2016, 3, 5), u"sábado, 5 de março de 2016"_s, u"05 de março de 2016"_s, u"05/03/2016"_s},
        {QDate(2017, 1, 1), u"domingo, 1 de janeiro de 2017"_s, u"01 de janeiro de 2017"_s, u"01/01/2017"_s},
        {QDate(2015, 12, 28), u"segunda-feira, 28 de dezembro de 2015"_s, u"28 de dezembro de 2015"_s, u"28/12/2015"_s},
        {QDate(2014, 2, 25), u"terça-feira, 25 de fevereiro de 2014"_s, u"25 de fevereiro de 2014"_s, u"25/02/2014"_s},
        {QDate(2014, 2, 26), u"quarta-feira, 26 de fevereiro de 2014"_s, u"26 de fevereiro de 2014"_s, u"26/02/2014"_s},
        {QDate(2014, 2, 28), u"sexta-feira, 28 de fevereiro de 2014"_s, u"28 de fevereiro de 2014"_s, u"28/02/2014"_s},
        {QDate(), QString(), QString(), QString()},
    };
    // All three forms are checked for every case, including the invalid date at the end.
    for (const Case& c : cases) {
        EXPECT_EQ(core::longDateText(c.date), c.longDate);
        EXPECT_EQ(core::dayMonthYearText(c.date), c.dayMonthYear);
        EXPECT_EQ(core::shortDateText(c.date), c.shortDate);
    }
}

TEST(DateText, NamesEveryMonth)
{
    const QString lower[] = {u"janeiro"_s, u"fevereiro"_s, u"março"_s,    u"abril"_s,   u"maio"_s,     u"junho"_s,
                             u"julho"_s,   u"agosto"_s,    u"setembro"_s, u"outubro"_s, u"novembro"_s, u"dezembro"_s};
    const QString capitalised[] = {u"Janeiro"_s,  u"Fevereiro"_s, u"Março"_s,    u"Abril"_s,
                                   u"Maio"_s,     u"Junho"_s,     u"Julho"_s,    u"Agosto"_s,
                                   u"Setembro"_s, u"Outubro"_s,   u"Novembro"_s, u"Dezembro"_s};
    // The arrays are zero-based, so month m is compared with entry m - 1.
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(core::monthName(month), lower[month - 1]);
        EXPECT_EQ(core::monthNameCapitalised(month), capitalised[month - 1]);
    }
    // 0 and 13 are the nearest numbers just outside the range, one below and one above, each tried
    // on one of the two functions.
    EXPECT_THROW(core::monthName(0), core::InternalFault);
    EXPECT_THROW(core::monthNameCapitalised(13), core::InternalFault);
}

}  // namespace

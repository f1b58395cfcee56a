/*
 * Writes dates as Portuguese texts from two fixed name tables, so the result does not depend on
 * the locales installed. The three date formatters return an empty text for an invalid date and
 * build the rest from the zero-padding helpers and monthName. monthName is the only entry that
 * throws, and monthNameCapitalised inherits that check.
 */
#include "DateText.h"

#include "Error.h"

#include <array>

using namespace Qt::StringLiterals;

namespace core {
namespace {

const std::array<QString, 12> MonthNames = {
    u"janeiro"_s, u"fevereiro"_s, u"março"_s,    u"abril"_s,   u"maio"_s,     u"junho"_s,
    u"julho"_s,   u"agosto"_s,    u"setembro"_s, u"outubro"_s, u"novembro"_s, u"dezembro"_s,
};

// Indexed by QDate::dayOfWeek() - 1: Monday first.
const std::array<QString, 7> WeekdayNames = {
    u"segunda-feira"_s, u"terça-feira"_s, u"quarta-feira"_s, u"quinta-feira"_s,
    u"sexta-feira"_s,   u"sábado"_s,      u"domingo"_s,
};

QString twoDigits(int number)
{
    // Pads to at least two digits with '0': 5 gives "05", and 123 stays "123".
    return u"%1"_s.arg(number, 2, 10, QChar(u'0'));
}

QString yearText(int year)
{
    // Pads the year to four digits, so 987 prints as "0987" and the year field keeps its width.
    return u"%1"_s.arg(year, 4, 10, QChar(u'0'));
}

}  // namespace

QString longDateText(QDate date)
{
    if (!date.isValid())
        return {};
    // dayOfWeek() runs 1 (Monday) to 7, so subtracting 1 indexes WeekdayNames. The day here is not
    // padded: the 5th gives "5", unlike dayMonthYearText.
    return u"%1, %2 de %3 de %4"_s.arg(WeekdayNames[date.dayOfWeek() - 1], QString::number(date.day()),
                                       monthName(date.month()), yearText(date.year()));
}

QString dayMonthYearText(QDate date)
{
    if (!date.isValid())
        return {};
    return u"%1 de %2 de %3"_s.arg(twoDigits(date.day()), monthName(date.month()), yearText(date.year()));
}

QString shortDateText(QDate date)
{
    if (!date.isValid())
        return {};
    return u"%1/%2/%3"_s.arg(twoDigits(date.day()), twoDigits(date.month()), yearText(date.year()));
}

QString monthName(int month)
{
    if (month < 1 || month > 12)
        throw InternalFault(u"Mês inexistente: %1"_s.arg(month));
    return MonthNames[month - 1];
}

QString monthNameCapitalised(int month)
{
    const QString name = monthName(month);
    // monthName never returns an empty text, so front() always has a character: "março" becomes
    // "Março".
    return name.front().toUpper() + name.sliced(1);
}

}  // namespace core

#pragma once

#include <QDate>

namespace veror {

// How a statement's first day follows from its reference month.
enum class PeriodRule {
    Movement,    // day 1 of the month, but 2 January in January: 1 January holds the opening entries
    Calendar,    // day 1 of the month, also in January
    YearToDate,  // 1 January
};

// First and last day of a statement's period; the last day is always the month's last.
struct Period {
    QDate first;
    QDate last;

    static Period of(PeriodRule rule, int month, int year);
};

}  // namespace veror

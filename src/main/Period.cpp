/*
 * Builds a statement period from its rule and reference month.
 */
#include "Period.h"

#include "core/Funcoes.h"

namespace veror {

Period Period::of(PeriodRule rule, int month, int year)
{
    const QDate last(year, month, core::ULTIMO_DIA(month, year));
    switch (rule) {
    // January 2016 under Movement starts on 2 January.
    case PeriodRule::Movement: return {QDate(year, month, month == 1 ? 2 : 1), last};
    case PeriodRule::Calendar: return {QDate(year, month, 1), last};
    case PeriodRule::YearToDate: break;
    }
    return {QDate(year, 1, 1), last};
}

}  // namespace veror

#pragma once

#include "main/Period.h"
#include "main/VinculoFilter.h"

#include "core/Decimal.h"

#include <QString>

namespace fb {
class Connection;
class Query;
}  // namespace fb

namespace veror {

// The payments made in a statement's period, as the accounting system lists them: its
// procedure VIEWVAPAG_ORDPG gives one row per payment of a commitment (or of one of its
// parts) within a payment order, alias A, here joined to the commitment (DESPES) and
// its creditor (DESFOR). A payment whose creditor is missing from the register is
// still a payment: it keeps its line, with an empty name. The lists of payments of the
// month (Anexos 17 and 19) are built on it.
namespace MonthPayments {

// "VIEWVAPAG_ORDPG(:INICIO, :FIM) A INNER JOIN DESPES ... LEFT JOIN DESFOR ON ...": a
// FROM clause to join more tables to; bind its dates with bindPeriod().
QString source();

// The period's first and last day, as dates, for the parameters of source().
void bindPeriod(fb::Query& query, const Period& period);

}  // namespace MonthPayments

// The payments of the period split by kind, from the accounting system's view of
// payments (VIEWVAPAG) and the allocation each was paid from, restricted to the vínculo:
// budgetary; extra-budgetary; and restos a pagar, the commitments of earlier years
// (extra-budgetary allocations whose balance account begins "3211"). Every payment of
// the period falls in exactly one of the three: a payment not marked extra-budgetary
// counts as budgetary, one whose allocation has no balance account as extra-budgetary.
struct PaymentsByKind {
    core::Decimal budgetary{0, 2};
    core::Decimal extraBudgetary{0, 2};
    core::Decimal restosAPagar{0, 2};

    static PaymentsByKind read(fb::Connection& connection, const Period& period, const Vinculo& vinculo);
};

}  // namespace veror

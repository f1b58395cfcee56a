#pragma once

#include "StatementCheck.h"

#include "main/RunContext.h"

namespace veror {

struct StatementServices;

// Checks the statements of a month against each other, each figure read from the
// computed rows of the statement that prints it (the statement forms' own computation,
// never a second query of the amounts), for the whole entity:
//   - trial balance: debits equal credits, for the month's movement and for the current
//     balances, in each system of accounts;
//   - banks: Anexo 02's grand total equals the bank accounts of the trial balance;
//   - payments: Anexo 05's budgetary expense paid in the month equals Anexo 17's
//     budgetary payments; Anexo 19's cheques add up to Anexo 17's payments;
//   - revenue: Anexo 04's revenue collected up to the month equals the revenue executed
//     in the trial balance;
//   - in December, or in any month when the annual statements are asked for: the year's
//     alterations of Anexo 05 (of December) equal Anexo 18's credits less its
//     cancellations; the fund's bank balance of Anexo 11C equals its accounts in Anexo 02
//     of December;
// and the constitutional minimums of health, education and the fund's teaching staff
// as the managerial analysis 99/1 prints them.
MonthReview reviewStatements(StatementServices& services, const RunContext& context, bool annualAnyway);

}  // namespace veror

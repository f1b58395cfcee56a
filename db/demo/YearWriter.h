#pragma once

#include "YearPlan.h"

namespace fb {
class Transaction;
}

namespace kaldademo {

// Row counts of a generated year, for the program's summary.
struct WrittenYear {
    std::int64_t ledgerRows = 0;
    std::int64_t commitments = 0;
    std::int64_t paymentOrders = 0;
};

// Writes a planned year into an empty database with the schema, inside `transaction`:
// the fixed registers, then every allocation, commitment, liquidation, payment,
// revenue posting, bank movement and the double entries of the daily ledger.
// What the later writers add (the health and education applications, the payables of
// earlier years) moves the banks and posts its entries too, and every bank account opens
// the year with what keeps it at or above zero at the end of every month, as real books
// do: the bank statement, the ledger and the lists of revenue and payments agree.
WrittenYear writeYear(fb::Transaction& transaction, const Municipality& municipality, const YearPlan& plan);

}  // namespace kaldademo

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
WrittenYear writeYear(fb::Transaction& transaction, const Municipality& municipality, const YearPlan& plan);

}  // namespace kaldademo

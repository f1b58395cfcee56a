/*
 * Computes a constitutional minimum's percentage and its pass test in whole hundredths, with no
 * floating point, and whether every check of a review agrees.
 */
#include "StatementCheck.h"

#include <algorithm>
#include <cstdlib>

namespace veror {

core::Decimal MinimumApplication::percent() const
{
    if (base.isZero())
        return core::Decimal(0, 2);
    // Half-up rounding to two decimals of applied × 100 / base, in whole hundredths.
    const std::int64_t appliedCents = applied.rescaled(2).units();
    // Both sides are in hundredths, so applied × 10 000 / base gives hundredths of a percent:
    // 25000 × 10 000 / 100000 = 2500, which is 25.00.
    const std::int64_t baseCents = base.rescaled(2).units();
    const std::int64_t scaled = appliedCents * 10'000;
    const std::int64_t quotient = scaled / baseCents;
    const std::int64_t rest = scaled % baseCents;
    // Rounds the size half up: a remainder of at least half the base moves one hundredth away from
    // zero, with the sign taken from the two operands.
    const bool up = 2 * std::abs(rest) >= std::abs(baseCents);
    const bool negative = (scaled < 0) != (baseCents < 0);
    return core::Decimal(quotient + (up ? (negative ? -1 : 1) : 0), 2);
}

// With base 1000.00 and a minimum of 25, applied 249.99 fails (2 499 900 < 2 500 000), even though
// percent() prints 25.00.
bool MinimumApplication::meets() const
{
    // Exact comparison: applied × 100 ≥ base × minimum.
    return applied.rescaled(2).units() * 100 >= base.rescaled(2).units() * minimumPercent;
}

bool MonthReview::allAgree() const
{
    // An empty list of checks counts as all agreeing.
    return std::all_of(checks.begin(), checks.end(), [](const StatementCheck& check) { return check.agrees(); });
}

}  // namespace veror

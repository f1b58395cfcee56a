#pragma once

namespace fb {
class Transaction;
}

namespace kaldademo {

// What a real municipality applies of its own revenue: about a sixth of the tax and
// transfer base in health services paid from the health fund's own resources, a little
// over a quarter in education (with what the base gives up to form the education fund),
// and most of the education fund's revenue in the teachers' pay (60 % share) and the rest
// in the schools' upkeep (40 % share), both paid from the fund's account. Written last, from what
// the year already holds: each month is topped up, on the accumulated figures, to a share
// of the month's revenue. From January to March the top-up is the payment of the year
// before's payables (its December payroll and suppliers); from April on, the payroll of
// health, of education and of the fund's teachers and the fund's upkeep, on their existing
// allocations, which a supplementary credit of 1 April covers. Like the other payables
// the generator adds beside the ledger, these are commitments, liquidations, orders,
// cheques and apportionments only: the bank register and the ledger do not see them.
void writeHealthEducationBasis(fb::Transaction& transaction, int year);

}  // namespace kaldademo

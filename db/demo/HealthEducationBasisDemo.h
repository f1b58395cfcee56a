#pragma once

namespace fb {
class Transaction;
}

namespace kaldademo {

class Books;

// What a real municipality applies of its own revenue: about a sixth of the tax and
// transfer base in health services paid from the health fund's own resources, a little
// over a quarter in education (with what the base gives up to form the education fund),
// and most of the education fund's revenue in the teachers' pay (60 % share) and the rest
// in the schools' upkeep (40 % share), both paid from the fund's account. Written last,
// from what the year already holds. First the revenue a real month never lacks: the
// union's and the state's shares (with their deductions for the fund) of a month whose
// base is thin, the fund's transfers of a month below the year's average or short of the
// month's teachers' pay. Then each month is topped up, on the accumulated figures, to a
// share of the revenue: up to March by paying the year before's payables (its December
// payroll and suppliers), from April on by the payroll of health, of education and of
// the fund's teachers and the fund's upkeep, on their existing allocations, which a
// supplementary credit of 1 April covers. The collections and the payments move their
// bank accounts and post their entries (through `books`).
void writeHealthEducationBasis(fb::Transaction& transaction, int year, Books& books);

}  // namespace kaldademo

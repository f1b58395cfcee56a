#pragma once

#include "Municipality.h"

namespace fb {
class Transaction;
}

namespace kaldademo {

class Books;

// Restos a pagar of education and of the fund paid in March of `year`: commitments of
// the year before on allocations of restos a pagar ("321101") of each education slice
// (infant, fundamental, the fund's two shares), each paid by an order drawn on an
// education account, a fund account, a collection account without a type or an account
// of another kind, so that every list of education payables paid has lines. Each payment
// moves its bank account and posts its entry (through `books`).
void writeEducationPayables(fb::Transaction& transaction, const Municipality& municipality, int year, Books& books);

}  // namespace kaldademo

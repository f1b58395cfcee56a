#pragma once

#include "Municipality.h"

namespace fb {
class Transaction;
}

namespace kaldademo {

class Books;

// The education fund's payables of earlier years (restos a pagar of its 60 % and 40 %
// shares) taken up on 1 January and paid in the year from the fund's own accounts: the
// 60 % share's from an "FU" account, the 40 % share's from an "FA" account, each payment
// with its bank movement and its ledger entry (through `books`). From 2007 (FUNDEB) on.
void writeFundPayables(fb::Transaction& transaction, const Municipality& municipality, Books& books);

}  // namespace kaldademo

#pragma once

#include "Municipality.h"

namespace fb {
class Transaction;
}

namespace kaldademo {

// The education fund's payables of earlier years (restos a pagar of its 60 % and 40 %
// shares) taken up on 1 January and paid in the year from the fund's own accounts: the
// 60 % share's from an "FU" account, the 40 % share's from an "FA" account. Like the other
// payables the generator adds beside the ledger, they are orders, cheques and apportionments
// only: the bank register and the ledger, which agree with each other, do not see them.
// From 2007 (FUNDEB) on.
void writeFundPayables(fb::Transaction& transaction, const Municipality& municipality);

}  // namespace kaldademo

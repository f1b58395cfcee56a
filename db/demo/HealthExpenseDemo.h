#pragma once

namespace fb {
class Transaction;
}

namespace kaldademo {

class Books;

// The health expense the IN 14 statements look for besides the year's own execution:
// restos a pagar of health administration (classifications 10.12x and 10.13x) paid in
// the year partly from the health account and partly from the free account, so that
// both the statement of restos paid with health resources and the one of restos paid
// with the next year's revenue have lines. Written after the year's commitments and
// payments, from what the database already holds (allocations, accounts, creditors);
// from 2005, when the instruction begins. Each payment has its cheque, its bank movement
// and its ledger entry (through `books`).
void writeHealthExpenseDemo(fb::Transaction& transaction, int year, Books& books);

}  // namespace kaldademo

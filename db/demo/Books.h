#pragma once

#include "Municipality.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace kaldademo {

// The money side of what the generator's later writers add to the year: a collection
// or a payment moves its bank account and posts its double entries, as the accounting
// system does, so that the bank statement, the ledger and the lists of revenue and
// payments agree with each other.
class Books {
public:
    virtual ~Books() = default;

    // A collection of the revenue allocation `recdisFicha` into bank account `conta`
    // (a deduction when negative): its row of RECEIT, its bank movement and its entries.
    virtual void collect(int recdisFicha, const QDate& date, std::int64_t cents, const QString& conta) = 0;
    // A commitment of the year's budget on an allocation of element `catec`, whose
    // payable is the balance account `balco`: its entries in the budget, the financial
    // and the variations systems.
    virtual void commit(const QDate& date, const QString& balco, const QString& catec, std::int64_t cents,
                        const Binding& binding, const QString& text) = 0;
    // A payment from bank account `conta` of what is owed on the balance account `balco`
    // (payables of the year or restos a pagar): its bank movement and its entry. The
    // order, cheque and apportionment rows are the caller's.
    virtual void pay(const QDate& date, const QString& balco, std::int64_t cents, const QString& conta,
                     const Binding& binding, const QString& text) = 0;
};

}  // namespace kaldademo

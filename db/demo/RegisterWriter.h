#pragma once

#include <QString>

namespace fb {
class Transaction;
}

namespace kaldademo {

class Municipality;

// Writes the fixed registers of the municipality's year: client record, managing
// units, bindings and agreements, chart of accounts (and the court's chart from 2013),
// banks, creditors, the names of the budget classification and of the revenue codes,
// products and the line definitions of the health and education statements.
void writeRegisters(fb::Transaction& transaction, const Municipality& municipality);

// The account's code in the court's chart ("3.1.1.1.01.00.00" for "311101").
QString courtCode(const QString& balco);

}  // namespace kaldademo

#pragma once

#include "typed/TypedFileDefinition.h"

#include <QString>

namespace veror {

// What sets the two statements of physical-financial results apart: the amount they
// add up (committed or paid), their typed-value file and their captions. Everything
// else is the same statement.
struct PhysicalFinancialBasis {
    enum class Amount { Committed, Paid };

    Amount amount;
    const typed::TypedFileDefinition& (*file)();
    QString annexMark;        // the header's annex code
    QString windowTitle;      // title panel of the statement's window
    QString typingTitle;      // title panel of the typing window
    QString typingName;       // the typing window's component name
    int nameWidth;            // grid column NOME
    int amountWidth;          // grid column EMPMES
    QString amountTitle;      // its title
    QString valueHeading;     // column heading over the two amounts
    QString basisHeading;     // the heading between it and "NO MÊS (A)"; empty for the paid basis
    QString totalsTitleLine;  // second line of the totals section's title

    static const PhysicalFinancialBasis Committed;
    static const PhysicalFinancialBasis Paid;
};

}  // namespace veror

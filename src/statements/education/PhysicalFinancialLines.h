#pragma once

#include "PhysicalFinancialBasis.h"

#include "main/Period.h"

#include "core/Decimal.h"
#include "core/SqlCondition.h"

#include <QString>

#include <optional>
#include <vector>

namespace fb {
class Connection;
}

namespace veror {

// One line the recomputation of a month appends: its group (1 staff pay, 2 training of
// lay teachers, 3 other actions), its caption, and the condition on the commitments
// (DESPES) and their budget lines (DESDIS) that it adds up. A line without a condition
// starts at zero, for the user to type.
struct PhysicalFinancialLine {
    int group = 0;
    QString caption;
    std::optional<core::SqlCondition> condition;
};

// The lines of the physical-financial results and the amounts the accounting data
// gives them.
class PhysicalFinancialLines {
public:
    PhysicalFinancialLines(fb::Connection& connection, PhysicalFinancialBasis::Amount amount)
        : m_connection(connection), m_amount(amount)
    {}

    // The fixed lines of the three groups, in print order.
    static std::vector<PhysicalFinancialLine> fixedLines();
    // One group-3 line per budget line and element of the fund's other expenses: the
    // fund's ("FO") budget lines, outside the elements the fixed lines already count.
    std::vector<PhysicalFinancialLine> elementLines() const;
    // `INSERE`'s amount: committed (or paid) in the month under the condition, without
    // the cancelled commitments ("RD") and their adjustments; a commitment stamped with
    // a time on the month's last day counts.
    core::Decimal amount(const core::SqlCondition& condition, const Period& month) const;
    // The fund's revenue posted in the months fromMonth..toMonth (lines A and B).
    core::Decimal fundRevenue(int fromMonth, int toMonth) const;

private:
    fb::Connection& m_connection;
    PhysicalFinancialBasis::Amount m_amount;
};

}  // namespace veror

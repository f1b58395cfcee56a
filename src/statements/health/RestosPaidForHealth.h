#pragma once

#include "HealthExpenseForm.h"

namespace veror {

// The restos a pagar of health paid in the month (IN 14 annexes XIV and XV): every
// payment, account by account, of a commitment of an earlier year ("3211" allocations),
// with its process, creditor, classification and element of the year of origin. The
// two statements differ only in which payments they take: the rule is the statement's
// data, an extra join and the conditions that go with it.
class RestosPaidForHealth : public HealthExpenseForm {
public:
    void compute() override;

protected:
    struct AccountRule {
        QString join;        // " JOIN ..." or empty
        QString conditions;  // " AND ..."
    };

    RestosPaidForHealth(const StatementInfo& info, const AccountRule& rule, StatementServices& services,
                        const RunContext& context);

private:
    void shapeLayout(report::ReportLayout& layout) const override;
};

}  // namespace veror

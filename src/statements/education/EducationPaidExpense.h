#pragma once

#include "main/AnnexForm.h"

#include "StatementCaptions.h"

#include "core/Dataset.h"

namespace report {
class Row;
}

namespace veror {

// The paid expense of one slice of education spending, budget line by budget line: a
// line row with what was committed, liquidated and paid in the month and from January,
// followed by one row per bank account and date of its payments in the month (CONTA and
// DTPAG filled, the amount paid in PAGOMES, the other amounts empty). The rows come as
// they are from one of the program's own procedures; the members differ only in the
// procedure they call and in their captions.
class EducationPaidExpense : public AnnexForm {
public:
    // The procedure's rows in its order (exposed for the tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

    // Whether a row is a budget line's own (not one of its payments): CONTA is empty.
    static bool isBudgetLine(const report::Row& row);

protected:
    // source: the SELECT over the procedure, with the parameters :INICIO and :FIM.
    EducationPaidExpense(const StatementInfo& info, StatementCaptions captions, QString source,
                         StatementServices& services, const RunContext& context);

private:
    void bind(ReportBinding& report) override;

    const StatementCaptions m_captions;
    const QString m_source;
    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

#pragma once

#include "StatementReview.h"

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Conferência dos demonstrativos: the month's statements checked against each other
// before anyone signs them, on one page in the frame of every statement: one line per
// check (what, the figure of each side with the statement that prints it, the
// difference, "confere" or "DIVERGE"), the constitutional minimums, the bank accounts
// below zero and the checks left out with the reason.
//
// Reads from the run: `option` "Sim" asks for the annual checks out of December.
class Conferencia : public AnnexForm {
public:
    static const StatementInfo Info;

    Conferencia(StatementServices& services, const RunContext& context);

    void compute() override;
    const MonthReview& review() const { return m_review; }
    // One row per check, in print order (exposed for the tests).
    const core::Dataset& conferencias() const { return m_conferencias; }

    static QString resultText(bool agrees);
    static QString minimumText(bool meets);

private:
    void bind(ReportBinding& report) override;
    void bindMinimums(ReportBinding& report) const;

    MonthReview m_review;
    core::Dataset m_conferencias;
};

}  // namespace veror

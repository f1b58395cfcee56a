#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo II of the education page up to 2004: every payment of the month on budget lines
// inside the budget, by payment order, with the account of the order's first cheque.
// The paid amount stands under each of the three year-to-date headings.
class TFrmEnsino2 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmEnsino2(StatementServices& services, const RunContext& context);

    // One row per commitment (or part) paid by an order, in print order (exposed for the
    // tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

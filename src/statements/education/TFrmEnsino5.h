#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo V of the education page up to 2004: the payments of the month of commitments
// whose binding is an agreement (convênio), on budget lines inside the budget.
class TFrmEnsino5 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmEnsino5(StatementServices& services, const RunContext& context);

    // One row per payment, in print order (exposed for the tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

    // The commitment number as printed: "NEMPG", or "NEMPG/NUMSUB" for a part.
    static QString nemp(const QString& nempg, const QString& numsub);

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

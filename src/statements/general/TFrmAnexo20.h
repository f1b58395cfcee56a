#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 20 - Quadro Demonstrativo da Despesa com Pessoal: for every organ with personnel
// allocations (elements 3.1.90, and the extra-budgetary accounts 3236 counted with them),
// the personnel expense committed and paid in the reference month and from the start of
// the year up to its end.
//
// Reserve commitments (type "RD") and the adjustments of a reserve are no expense: they
// count in neither committed column. Payments are counted whatever their commitment's
// type. With a vínculo, the organ list follows the allocations' binding, the commitments
// their own and the payments theirs.
class TFrmAnexo20 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo20(StatementServices& services, const RunContext& context);

    // One row per organ, with its committed and paid amounts; an organ without movement
    // in a column has it null (exposed for the tests).
    const core::Dataset& qrAnalitico() const { return m_qrAnalitico; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_qrAnalitico;
};

}  // namespace veror

#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 18 - Quadro demonstrativo das Alterações Orçamentárias: one line per decree of
// the year that opened additional credits, with the decree and the law that authorised
// it, the credits opened by kind (supplementary, special, extraordinary) and the
// resources indicated to cover them (financial surplus, excess collection, cancellation
// of allocations, credit operations, tied resources), with their totals.
//
// The lines come from the installed procedure SPX_MV_IN13_TC18, which first gives the
// budget allocations without a credit kind their kind, for good ("OR" with an initial
// appropriation, "ES" without one).
//
// Reads from the run: the answer to "print the reallocations?" in `option` ("Não" leaves
// the reallocation decrees out, any other answer prints them).
class TFrmAnexo18 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo18(StatementServices& services, const RunContext& context);

    // One row per decree, in the order of the decrees' dates (exposed for the tests).
    const core::Dataset& QREMPENHOS() const { return m_QREMPENHOS; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_QREMPENHOS;
};

}  // namespace veror

#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 05 - Demonstrativo da Evolução e Execução Orçamentária: every allocation
// (ficha) of the ordinary budget followed up to the reference month (initial and
// updated appropriation, alterations, committed, liquidated and paid expense, the
// balance of appropriation, reserves, annulments and what remains to pay), grouped by
// budget unit within organ, with totals of each and a grand total.
class TFrmAnexo05 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo05(StatementServices& services, const RunContext& context);

    // The allocation list with its measures and computed columns, in print order
    // (exposed for the tests). Money is held with four decimals; a measure without a
    // row for the allocation stays null.
    const core::Dataset& qrContas() const { return m_qrContas; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;
    void computeColumns();

    core::Dataset m_qrContas;
};

}  // namespace veror

#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 04 - Comparativo da Receita Orçada com a Arrecadada: every line of the revenue
// classification, at each of its seven levels, with its budgeted revenue, what was
// collected in the month and up to it, and the excess or shortfall against the budget;
// the revenue deductions follow the revenues. The accounting system's procedures
// RECEITA_NIVEL and RECEITA_NIVEL_DEDUCOES give one row per revenue allocation with its
// line at every level.
class TFrmAnexo04 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo04(StatementServices& services, const RunContext& context);

    // Whether a line adds to the statement's totals: the first-level lines and the
    // first-level deductions written "91000.00.00"; deeper lines are already inside them.
    static bool countsInTotals(const QString& codre);

    // One row per classification line, in code order (exposed for the tests).
    const core::Dataset& qrContas() const { return m_qrContas; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;
    void computeDifferences();

    core::Dataset m_qrContas;
};

}  // namespace veror

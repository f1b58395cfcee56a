#pragma once

#include "PhysicalFinancialBasis.h"
#include "PhysicalFinancialResults.h"

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Demonstrativo de Resultados Físicos-Financeiros Gerais of the fund (Anexo 09 of the
// first education instruction), committed (TFrmEnsino9a) or paid (TFrmEnsino9B): the
// month's staff pay, training of lay teachers and other actions of the fund, each line
// with the quantity and amounts the typed-value file holds for the month, its
// year-to-date amount and the month's share of it; then the fund's revenue and the
// group totals of the month and the year, with their ratios.
//
// Unlike the other statements its window stays open with buttons of its own:
// "Exibir" (SpeedButton1Click: shows the month, computing it first when it has no
// lines yet), "Recalcular" (btncalcularClick) and "Digitar" (the typing window).
class PhysicalFinancialForm : public AnnexForm {
public:
    PhysicalFinancialForm(const StatementInfo& info, const PhysicalFinancialBasis& basis, StatementServices& services,
                          const RunContext& context);

    const PhysicalFinancialBasis& basis() const { return m_basis; }
    PhysicalFinancialResults& results() { return m_results; }
    // What its windows read: the services the form prints through, the month, the year.
    using AnnexForm::month;
    using AnnexForm::services;
    using AnnexForm::year;

    // "Recalcular": recomputes the month from the accounting data after the question,
    // then shows it; answered No, the month stays as it was and nothing prints.
    void btncalcularClick();
    // What "Digitar" does before the typing window opens: a month without lines is
    // computed and shown first.
    void prepareTyping();

    // The month's lines and total lines as the last generation printed them.
    const core::Dataset& qrMVX9() const { return m_lines; }
    const core::Dataset& QTOTAL() const { return m_totals; }

    void compute() override;
    void showModal(QWidget* parent) override;

private:
    void bind(ReportBinding& report) override;
    void bindTotals(ReportBinding& report) const;

    const PhysicalFinancialBasis& m_basis;
    PhysicalFinancialResults m_results;
    core::Dataset m_lines;
    core::Dataset m_totals;
};

}  // namespace veror

#pragma once

#include "MonthPayments.h"

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 17 - Relação de Pagamentos Efetuados no Mês: every payment of the month, one
// line per payment of a commitment or of one of its parts, by day, process and
// commitment, with the commitment's classification, the bank account the order paid
// from and the dates of liquidation and payment; under the total, the month's payments
// split into budgetary, extra-budgetary and restos a pagar.
//
// A restos a pagar payment (an allocation whose balance account begins "3211": a
// commitment of an earlier year) shows type "RP" and the element and project/activity
// of its year of origin.
class TFrmAnexo17 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo17(StatementServices& services, const RunContext& context);

    // One row per payment, in print order, and the split of the summary (exposed for the
    // tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    const PaymentsByKind& resumo() const { return m_resumo; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_qrEmpenhos;
    PaymentsByKind m_resumo;
};

}  // namespace veror

#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 19 - Relação de Pagamentos efetuados no mês: the cheques of the payment orders
// paid in the month, by payment date and cheque number, each with the process, object
// and creditor of the commitment it paid. A cheque of an order that pays several
// commitments prints once with its value, its other commitments listed under it.
class TFrmAnexo19 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo19(StatementServices& services, const RunContext& context);

    // One row per cheque and paid commitment, in print order, the value on the cheque's
    // first row only (exposed for the tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

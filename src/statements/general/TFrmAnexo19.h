#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 19 - Relação de Pagamentos efetuados no mês: the cheques of the payment orders
// paid in the month, by payment date and cheque number, each with the process, object
// and creditor of the commitment it paid. A cheque of an order that pays several
// commitments is listed once per commitment, with its whole value each time.
class TFrmAnexo19 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo19(StatementServices& services, const RunContext& context);

    // One row per cheque and paid commitment, in print order (exposed for the tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 08 - Rol de Responsáveis por Desvios, Alcances e Pagamentos Indevidos: the
// people who received advances (adiantamentos, suprimentos, daily allowances) not yet
// accounted for at the end of the month, with what was paid to them, what they have
// documented and the amount still open. The procedure SPX_MV_IN13_TC08 computes it and,
// before reading, brings the accounted total of every advance record in line with its
// documents: printing the statement writes those totals.
//
// The vínculo group and code go to the procedure as they are typed (without the blanks
// around them): it takes the advances whose vínculo equals them, not by prefix.
class TFrmAnexo08 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo08(StatementServices& services, const RunContext& context);

    // One row per open advance, by commitment date and number.
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

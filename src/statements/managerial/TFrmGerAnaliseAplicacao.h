#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Quadro Simplificado para Análise da Aplicação de Recursos (Educação e Saúde): month by
// month from January, the own revenue of the base, the fund's revenue and what was paid
// in education, with the fund and in health, with the four percentages of the month and
// of the months together. The figures come from the installed SPX_MV_GER_ANALISE_APLICACAO.
class TFrmGerAnaliseAplicacao : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmGerAnaliseAplicacao(StatementServices& services, const RunContext& context);

    // One row per month, with its percentages (exposed for the tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;
    void computePercentages();

    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

#pragma once

#include "HealthExpenseForm.h"

#include "core/Decimal.h"

namespace veror {

// Anexo XIII (IN 14, health): the month's execution of the health allocations by
// functional classification and element, committed, liquidated and paid in the month
// and in the year, each classification (shaded) followed by its payments of the month
// by bank account and date. Read from the installed procedure MVS.
class TFrmSaude13_2005 : public HealthExpenseForm {
public:
    static const StatementInfo Info;

    TFrmSaude13_2005(StatementServices& services, const RunContext& context);

    void compute() override;
    // `QRTOTALPAGOMES`: what the payment rows of the month add up to.
    const core::Decimal& totalPagoMes() const { return m_totalPagoMes; }

private:
    void bind(ReportBinding& report) override;

    core::Decimal m_totalPagoMes;
};

}  // namespace veror

#pragma once

#include "PhysicalFinancialForm.h"

namespace veror {

// Anexo 09 - Demonstrativo de Resultados Físicos-Financeiros Gerais - Despesa Paga:
// the physical-financial results on the paid amounts, typed values in "MVX9B.XML".
class TFrmEnsino9B : public PhysicalFinancialForm {
public:
    static const StatementInfo Info;

    TFrmEnsino9B(StatementServices& services, const RunContext& context);
};

}  // namespace veror

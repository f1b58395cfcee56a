#pragma once

#include "PhysicalFinancialForm.h"

namespace veror {

// Anexo 09 - Demonstrativo de Resultados Físicos-Financeiros Gerais - Despesa Empenhada:
// the physical-financial results on the committed amounts, typed values in "MVX9.XML".
class TFrmEnsino9a : public PhysicalFinancialForm {
public:
    static const StatementInfo Info;

    TFrmEnsino9a(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "BudgetExecutionComparison.h"

namespace veror {

// The budget execution compared by organ, a page each, with a line per program.
class TFrmGerAnaliseExecOrcOrgao : public BudgetExecutionComparison {
public:
    static const StatementInfo Info;

    TFrmGerAnaliseExecOrcOrgao(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "BudgetExecutionComparison.h"

namespace veror {

// The budget execution compared by function, a page each, with a line per project/activity.
class TFrmGerAnaliseExecOrcFuncao : public BudgetExecutionComparison {
public:
    static const StatementInfo Info;

    TFrmGerAnaliseExecOrcFuncao(StatementServices& services, const RunContext& context);
};

}  // namespace veror

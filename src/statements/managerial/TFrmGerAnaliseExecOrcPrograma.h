#pragma once

#include "BudgetExecutionComparison.h"

namespace veror {

// The budget execution compared by program, a page each, with a line per project/activity.
class TFrmGerAnaliseExecOrcPrograma : public BudgetExecutionComparison {
public:
    static const StatementInfo Info;

    TFrmGerAnaliseExecOrcPrograma(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "FundRevenue.h"

namespace veror {

// Anexo VII (from 2005): the revenue of the fund, the codes with a budget line, the
// earnings of the budget lines 1325.01.02, and the bank accounts the money arrived on.
class TFrmEnsino7_2005 : public FundRevenue {
public:
    static const StatementInfo Info;

    TFrmEnsino7_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

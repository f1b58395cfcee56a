#pragma once

#include "FundRevenue.h"

namespace veror {

// Anexo VI (education up to 2004): the revenue of the FUNDEF, every fund transfer code
// listed, the earnings of the fund's budget lines of type 'FU'.
class TFrmEnsino6 : public FundRevenue {
public:
    static const StatementInfo Info;

    TFrmEnsino6(StatementServices& services, const RunContext& context);
};

}  // namespace veror

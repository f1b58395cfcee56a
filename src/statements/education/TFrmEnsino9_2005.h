#pragma once

#include "FundExpenseByElement.h"

namespace veror {

// Anexo IX (2005): the fund's other expenses of basic education (40 %), by element, by line
// definition or as typed.
class TFrmEnsino9_2005 : public FundExpenseByElement {
public:
    static const StatementInfo Info;

    TFrmEnsino9_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

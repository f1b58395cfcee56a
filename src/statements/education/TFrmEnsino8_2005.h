#pragma once

#include "FundExpenseByElement.h"

namespace veror {

// Anexo VIII (2005): the fund's expense on the teaching staff's pay (60 %), by element, by line
// definition or as typed.
class TFrmEnsino8_2005 : public FundExpenseByElement {
public:
    static const StatementInfo Info;

    TFrmEnsino8_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

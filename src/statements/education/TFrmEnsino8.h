#pragma once

#include "FundExpenseByElement.h"

namespace veror {

// Anexo VIII (education up to 2004): the FUNDEF's other expenses of fundamental education, by element.
class TFrmEnsino8 : public FundExpenseByElement {
public:
    static const StatementInfo Info;

    TFrmEnsino8(StatementServices& services, const RunContext& context);
};

}  // namespace veror

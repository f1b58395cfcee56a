#pragma once

#include "FundExpenseByElement.h"

namespace veror {

// Anexo VII (education up to 2004): the FUNDEF's expense on the teaching staff's pay, by element.
class TFrmEnsino7 : public FundExpenseByElement {
public:
    static const StatementInfo Info;

    TFrmEnsino7(StatementServices& services, const RunContext& context);
};

}  // namespace veror

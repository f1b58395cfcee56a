#pragma once

#include "EducationPayablesPaid.h"

namespace veror {

// Anexo X-A (education): the fund's restos a pagar paid in the month from other accounts,
// with resources collected in the following year, by share.
class TFrmEnsino10A_2005 : public EducationPayablesPaid {
public:
    static const StatementInfo Info;

    TFrmEnsino10A_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "EducationPayablesPaid.h"

namespace veror {

// Anexo X (education): the fund's restos a pagar paid in the month from the fund's
// accounts, by share.
class TFrmEnsino10_2005 : public EducationPayablesPaid {
public:
    static const StatementInfo Info;

    TFrmEnsino10_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "EducationPayablesAtYearEnd.h"

namespace veror {

// Anexo XI (education): the fund's restos a pagar left at 31 December, matched against the
// balances of the fund's accounts of their vínculo.
class TFrmEnsino11_2005 : public EducationPayablesAtYearEnd {
public:
    static const StatementInfo Info;

    TFrmEnsino11_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

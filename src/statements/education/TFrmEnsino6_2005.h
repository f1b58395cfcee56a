#pragma once

#include "EducationPayablesAtYearEnd.h"

namespace veror {

// Anexo VI (education): the restos a pagar of own-resource education (infant and
// fundamental) left at 31 December, matched against the balances of the own-resource
// accounts of their vínculo.
class TFrmEnsino6_2005 : public EducationPayablesAtYearEnd {
public:
    static const StatementInfo Info;

    TFrmEnsino6_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

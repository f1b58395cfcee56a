#pragma once

#include "EducationPayablesPaid.h"

namespace veror {

// Anexo V (education): education restos a pagar paid in the month from other accounts,
// with resources collected in the following year.
class TFrmEnsino5_2005 : public EducationPayablesPaid {
public:
    static const StatementInfo Info;

    TFrmEnsino5_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

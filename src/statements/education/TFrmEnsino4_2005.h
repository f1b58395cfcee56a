#pragma once

#include "EducationPayablesPaid.h"

namespace veror {

// Anexo IV (education): education restos a pagar paid in the month from the education
// accounts.
class TFrmEnsino4_2005 : public EducationPayablesPaid {
public:
    static const StatementInfo Info;

    TFrmEnsino4_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

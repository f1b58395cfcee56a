#pragma once

#include "RestosPaidForHealth.h"

namespace veror {

// Anexo XV (IN 14, health): restos a pagar of health paid in the month with revenue of the
// following year, that is from an account other than a health one.
class TFrmSaude15_2005 : public RestosPaidForHealth {
public:
    static const StatementInfo Info;

    TFrmSaude15_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

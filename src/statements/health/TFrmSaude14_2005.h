#pragma once

#include "RestosPaidForHealth.h"

namespace veror {

// Anexo XIV (IN 14, health): restos a pagar of health paid in the month with own
// resources tied to health, that is from a health bank account.
class TFrmSaude14_2005 : public RestosPaidForHealth {
public:
    static const StatementInfo Info;

    TFrmSaude14_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

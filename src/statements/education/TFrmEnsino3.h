#pragma once

#include "EducationPayablesPaidByOrder.h"

namespace veror {

// Anexo III (education, up to 2004): education restos a pagar paid in the month by orders
// drawn on the fund's accounts.
class TFrmEnsino3 : public EducationPayablesPaidByOrder {
public:
    static const StatementInfo Info;

    TFrmEnsino3(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "EducationPayablesPaidByOrder.h"

namespace veror {

// Anexo IV (education, up to 2004): education restos a pagar paid in the month by orders
// drawn on the education accounts, resources collected in the following year.
class TFrmEnsino4 : public EducationPayablesPaidByOrder {
public:
    static const StatementInfo Info;

    TFrmEnsino4(StatementServices& services, const RunContext& context);
};

}  // namespace veror

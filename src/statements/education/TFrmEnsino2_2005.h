#pragma once

#include "EducationPaidExpense.h"

namespace veror {

// Anexo II (up to 2005): expense paid on infant education outside the fund (lines "EI"),
// by program, project/activity and element. The year's reserves are deducted up to 31
// December, even those dated after the month.
class TFrmEnsino2_2005 : public EducationPaidExpense {
public:
    static const StatementInfo Info;

    TFrmEnsino2_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "EducationPaidExpense.h"

namespace veror {

// Anexo IX-A: expense paid from the fund on basic education (40 %): the lines "FO", by
// project/activity and element.
class TFrmEnsino9A_2007 : public EducationPaidExpense {
public:
    static const StatementInfo Info;

    TFrmEnsino9A_2007(StatementServices& services, const RunContext& context);
};

}  // namespace veror

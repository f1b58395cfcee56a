#pragma once

#include "EducationPaidExpense.h"

namespace veror {

// Anexo III (from 2007): expense paid on fundamental and secondary education outside
// the fund (lines "EF" or of sub-function 362), by project/activity and element.
class TFrmEnsino3_2007 : public EducationPaidExpense {
public:
    static const StatementInfo Info;

    TFrmEnsino3_2007(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "EducationPaidExpense.h"

namespace veror {

// Anexo III (up to 2006): expense paid on fundamental and secondary education outside the
// fund (lines "EF" or of sub-function 362), by program, project/activity and element.
class TFrmEnsino3_2005 : public EducationPaidExpense {
public:
    static const StatementInfo Info;

    TFrmEnsino3_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

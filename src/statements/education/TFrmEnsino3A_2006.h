#pragma once

#include "EducationPaymentList.h"

namespace veror {

// Anexo III A: the payments of the month on fundamental and secondary education outside the
// fund (lines "EF" or of sub-function 362) from own resources, from any account but the
// "CE" ones.
class TFrmEnsino3A_2006 : public EducationPaymentList {
public:
    static const StatementInfo Info;

    TFrmEnsino3A_2006(StatementServices& services, const RunContext& context);
};

}  // namespace veror

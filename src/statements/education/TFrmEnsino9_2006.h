#pragma once

#include "EducationPaymentList.h"

namespace veror {

// Anexo IX (from 2006): the payments of the month from the fund on basic education (40 %):
// the lines "FO" and their employer contributions.
class TFrmEnsino9_2006 : public EducationPaymentList {
public:
    static const StatementInfo Info;

    TFrmEnsino9_2006(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "EducationPaymentList.h"

namespace veror {

// Anexo II (from 2006): the payments of the month on infant education outside the fund
// (lines "EI"), from any account but the "CE" ones.
class TFrmEnsino2_2006 : public EducationPaymentList {
public:
    static const StatementInfo Info;

    TFrmEnsino2_2006(StatementServices& services, const RunContext& context);
};

}  // namespace veror

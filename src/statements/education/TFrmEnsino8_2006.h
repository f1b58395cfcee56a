#pragma once

#include "EducationPaymentList.h"

namespace veror {

// Anexo VIII (from 2006): the payments of the month from the fund on the teaching staff's pay
// (60 %): personnel elements (3.1.9...) of the lines "FM" and their employer contributions.
class TFrmEnsino8_2006 : public EducationPaymentList {
public:
    static const StatementInfo Info;

    TFrmEnsino8_2006(StatementServices& services, const RunContext& context);
};

}  // namespace veror

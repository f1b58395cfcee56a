#pragma once

#include "EducationPaidExpense.h"

namespace veror {

// Anexo VIII-A: expense paid from the fund on the teaching staff's pay (60 %): personnel
// elements (3.1.9...) of the lines "FM", by project/activity and element.
class TFrmEnsino8A_2007 : public EducationPaidExpense {
public:
    static const StatementInfo Info;

    TFrmEnsino8A_2007(StatementServices& services, const RunContext& context);
};

}  // namespace veror

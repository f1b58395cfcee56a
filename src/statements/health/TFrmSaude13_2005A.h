#pragma once

#include "HealthExpenseForm.h"

namespace veror {

// Anexo XIII A (IN 14, health): the payments of the month from the health allocations of
// own resources, by process, classification, element, bank account and date.
class TFrmSaude13_2005A : public HealthExpenseForm {
public:
    static const StatementInfo Info;

    TFrmSaude13_2005A(StatementServices& services, const RunContext& context);
};

}  // namespace veror

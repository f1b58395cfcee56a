#pragma once

#include "PayablesAtYearEnd.h"

namespace veror {

// Anexo 10A: the processed restos a pagar: liquidated and not paid at 31 December. In the
// last year of a mayoral term each amount shows the bank accounts of its vínculo that cover it.
class TFrmAnexo10A : public PayablesAtYearEnd {
public:
    static const StatementInfo Info;

    TFrmAnexo10A(StatementServices& services, const RunContext& context);
};

}  // namespace veror

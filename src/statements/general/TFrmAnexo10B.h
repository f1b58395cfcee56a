#pragma once

#include "PayablesAtYearEnd.h"

namespace veror {

// Anexo 10B: the non-processed restos a pagar: committed and not liquidated at 31
// December.
class TFrmAnexo10B : public PayablesAtYearEnd {
public:
    static const StatementInfo Info;

    TFrmAnexo10B(StatementServices& services, const RunContext& context);
};

}  // namespace veror

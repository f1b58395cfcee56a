#pragma once

#include "statements/base/RevenueBase.h"

namespace veror {

// Anexo 12 (IN 14, health): the tax revenues and transfers on which the minimum
// application in public health services is calculated, line by line from table MVS1.
class TFrmSaude12_2005 : public RevenueBase {
public:
    static const StatementInfo Info;

    TFrmSaude12_2005(StatementServices& services, const RunContext& context);
};

}  // namespace veror

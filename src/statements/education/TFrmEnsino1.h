#pragma once

#include "statements/base/RevenueBase.h"

namespace veror {

// Anexo I (education): the tax revenues and transfers on which the 25 % minimum for the
// maintenance and development of education is calculated, line by line from table MVE1.
class TFrmEnsino1 : public RevenueBase {
public:
    static const StatementInfo Info;

    TFrmEnsino1(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "Amendment29Payments.h"

namespace veror {

// Anexo 02 SD - Especificação das despesas pagas - Saúde: the month's payments of
// allocations classified in function 10 (health), whatever their year: a restos a pagar
// payment of a health allocation is listed too.
class TFrmAnexo02SD : public Amendment29Payments {
public:
    static const StatementInfo Info;

    TFrmAnexo02SD(StatementServices& services, const RunContext& context);
};

}  // namespace veror

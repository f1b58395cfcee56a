#pragma once

#include "Amendment29Payments.h"

namespace veror {

// Anexo 03 SD - Especificação dos restos a pagar pagos - Saúde: every restos a pagar
// payment of the month (allocations whose balance account begins "3211": commitments of
// earlier years), of any area.
class TFrmAnexo03SD : public Amendment29Payments {
public:
    static const StatementInfo Info;

    TFrmAnexo03SD(StatementServices& services, const RunContext& context);
};

}  // namespace veror

#pragma once

#include "AssetRegister.h"

namespace veror {

// Anexo 38 - Demonstrativo dos recursos financeiros de convênios não repassados cujas
// despesas já foram empenhadas: each agreement received (kinds 4 to 7) with the
// classifications of its allocations, its object, the grantor, its value and what is
// still to be received (procedure SPX_MV_IN13_TC38).
class TFrmAnexo38 : public AssetRegister {
public:
    static const StatementInfo Info;

    TFrmAnexo38(StatementServices& services, const RunContext& context);

    void compute() override;
};

}  // namespace veror

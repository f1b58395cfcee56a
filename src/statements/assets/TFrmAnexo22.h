#pragma once

#include "AssetRegister.h"

namespace veror {

// Anexo 22 - Demonstrativo das Contas Componentes do Ativo Financeiro - Realizável: each
// realizable account (chart group 313) with the reason of its first entry, the dates of
// its first and last lines, its opening balance, its entries and write-offs of the year
// and the balance carried to the next year (procedure SPX_MV_IN13_TC22).
class TFrmAnexo22 : public AssetRegister {
public:
    static const StatementInfo Info;

    TFrmAnexo22(StatementServices& services, const RunContext& context);

    void compute() override;
};

}  // namespace veror

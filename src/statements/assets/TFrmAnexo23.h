#pragma once

#include "AssetRegister.h"

namespace veror {

// Anexo 23 - Demonstrativo sintético das contas componentes do ativo permanente: each
// permanent-asset account (chart group 33) once per managing unit with movement, its
// opening balance, its entries and write-offs of the year split into those resulting
// from the budget execution and those independent of it, and the balance carried to the
// next year (procedure SPX_MV_IN13_TC23). An account moved in several units is totalled.
class TFrmAnexo23 : public AssetRegister {
public:
    static const StatementInfo Info;

    TFrmAnexo23(StatementServices& services, const RunContext& context);

    void compute() override;

private:
    void bind(ReportBinding& report) override;
};

}  // namespace veror

#pragma once

#include "AssetRegister.h"

namespace veror {

// Anexo 24 - Demonstrativo da conta valores inscritos no ativo permanente: the
// securities of the year as the user prepared and corrected them in "MVIN13TC24.XML"
// (the dispatch opens that file for editing before the statement runs), by company and
// security number, with a total per company holding several securities.
class TFrmAnexo24 : public AssetRegister {
public:
    static const StatementInfo Info;

    TFrmAnexo24(StatementServices& services, const RunContext& context);

    void compute() override;

private:
    void bind(ReportBinding& report) override;
};

}  // namespace veror

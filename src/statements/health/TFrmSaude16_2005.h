#pragma once

#include "HealthExpenseForm.h"

namespace veror {

// Anexo XVI (IN 14, health), once a year: the restos a pagar of health left at 31
// December, commitment by commitment, each placed on the bank accounts of its vínculo
// that cover it (the installed procedure SPX_MV_IN14_TC16). A commitment larger than
// what is left in an account continues on the next one, its number marked "*"; what no
// account covers prints on a line without an account.
//
// The vínculo group and code go to the procedure as they are typed (without the blanks
// around them): it takes the commitments whose vínculo equals them.
class TFrmSaude16_2005 : public HealthExpenseForm {
public:
    static const StatementInfo Info;

    TFrmSaude16_2005(StatementServices& services, const RunContext& context);

private:
    void shapeLayout(report::ReportLayout& layout) const override;
};

}  // namespace veror

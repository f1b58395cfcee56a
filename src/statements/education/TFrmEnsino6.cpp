/*
 * Describes Anexo VI up to 2004 and builds it on FundRevenue. Its options list every transfer
 * code, including those without a budget line, and take the financial earnings from RECDIS codes
 * starting with 1325 whose type is 'FU'.
 */
#include "TFrmEnsino6.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino6::Info = {.form = u"TFrmEnsino6"_s,
                                         .layout = u":/layouts/ensino6.json"_s,
                                         .name = u"Ensino Anexo 06"_s,
                                         .period = PeriodRule::Calendar,
                                         .groupNameAsEntity = false};

TFrmEnsino6::TFrmEnsino6(StatementServices& services, const RunContext& context)
    : FundRevenue(Info,
                  {.listsCodesWithoutBudgetLine = true,
                   .earningsCaption = u"Rend. Aplicações Financeiras"_s,
                   .earningsBudgetLines = u"RECDIS.CODRE LIKE '1325%' AND RECDIS.TIPO = 'FU'"_s},
                  services, context)
{}

}  // namespace veror

/*
 * Describes Anexo VII from 2005 on FundRevenue. Unlike the Anexo VI up to 2004, it does not set
 * the option to list codes without a budget line. It takes earnings only from codes starting with
 * 1325.01.02, zeroes the share when nothing was collected, and lists the bank accounts.
 */
#include "TFrmEnsino7_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino7_2005::Info = {.form = u"TFrmEnsino7_2005"_s,
                                              .layout = u":/layouts/ensino7_2005.json"_s,
                                              .name = u"Ensino Anexo 07"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino7_2005::TFrmEnsino7_2005(StatementServices& services, const RunContext& context)
    : FundRevenue(Info,
                  {.earningsCaption = u"Rend. Aplicações Financeiras FUNDEB"_s,
                   .earningsBudgetLines = u"RECDIS.CODRE LIKE '1325.01.02%'"_s,
                   .zeroShareWhenNothingCollected = true,
                   .listsBankAccounts = true},
                  services, context)
{}

}  // namespace veror

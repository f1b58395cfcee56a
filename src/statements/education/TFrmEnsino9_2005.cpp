/*
 * Describes the 2005 Anexo IX on FundExpenseByElement, with share "FO", the other-expense lines,
 * liquidations included and annex label "9". It mirrors the 2005 Anexo VIII, which uses share "FM"
 * and the teaching-pay lines instead.
 */
#include "TFrmEnsino9_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino9_2005::Info = {.form = u"TFrmEnsino9_2005"_s,
                                              .layout = u":/layouts/ensino9_2005.json"_s,
                                              .name = u"Ensino Anexo 09"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino9_2005::TFrmEnsino9_2005(StatementServices& services, const RunContext& context)
    : FundExpenseByElement(Info,
                           {.share = u"FO"_s, .lines = otherExpenseLines(), .withLiquidations = true, .annex = u"9"_s},
                           services, context)
{}

}  // namespace veror

/*
 * Describes Anexo VIII up to 2004 on FundExpenseByElement, with share "FO", the other-expense
 * lines, no liquidations and no annex label. The 2005 Anexo IX reuses that share and those lines,
 * with liquidations and annex "9".
 */
#include "TFrmEnsino8.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino8::Info = {.form = u"TFrmEnsino8"_s,
                                         .layout = u":/layouts/ensino8.json"_s,
                                         .name = u"Ensino Anexo 08"_s,
                                         .period = PeriodRule::Calendar,
                                         .groupNameAsEntity = false};

TFrmEnsino8::TFrmEnsino8(StatementServices& services, const RunContext& context)
    : FundExpenseByElement(Info,
                           {.share = u"FO"_s, .lines = otherExpenseLines(), .withLiquidations = false, .annex = {}},
                           services, context)
{}

}  // namespace veror

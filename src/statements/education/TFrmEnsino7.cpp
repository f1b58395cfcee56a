/*
 * Describes Anexo VII up to 2004 on FundExpenseByElement, with share "FM", the teaching-pay lines,
 * no liquidations and no annex label. The 2005 Anexo VIII uses the same share and lines, but with
 * liquidations.
 */
#include "TFrmEnsino7.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino7::Info = {.form = u"TFrmEnsino7"_s,
                                         .layout = u":/layouts/ensino7.json"_s,
                                         .name = u"Ensino Anexo 07"_s,
                                         .period = PeriodRule::Calendar,
                                         .groupNameAsEntity = false};

TFrmEnsino7::TFrmEnsino7(StatementServices& services, const RunContext& context)
    : FundExpenseByElement(Info,
                           {.share = u"FM"_s, .lines = teachingPayLines(), .withLiquidations = false, .annex = {}},
                           services, context)
{}

}  // namespace veror

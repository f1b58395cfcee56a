/*
 * Describes the 2005 Anexo VIII on FundExpenseByElement. It uses the same share "FM" and
 * teaching-pay lines as Anexo VII up to 2004, but includes liquidations and carries the annex
 * label "8". The 2005 Anexo IX is its twin for share "FO".
 */
#include "TFrmEnsino8_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino8_2005::Info = {.form = u"TFrmEnsino8_2005"_s,
                                              .layout = u":/layouts/ensino8_2005.json"_s,
                                              .name = u"Ensino Anexo 08"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino8_2005::TFrmEnsino8_2005(StatementServices& services, const RunContext& context)
    : FundExpenseByElement(Info,
                           {.share = u"FM"_s, .lines = teachingPayLines(), .withLiquidations = true, .annex = u"8"_s},
                           services, context)
{}

}  // namespace veror

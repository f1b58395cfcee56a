/*
 * Describes the 2005 Anexo VI and builds it on EducationPayablesAtYearEnd. The only thing this
 * form supplies to that base is the name SPX_MV_IN14_TC06, besides its own form key and layout.
 */
#include "TFrmEnsino6_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino6_2005::Info = {.form = u"TFrmEnsino6_2005"_s,
                                              .layout = u":/layouts/ensino6_2005.json"_s,
                                              .name = u"Ensino Anexo 06"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino6_2005::TFrmEnsino6_2005(StatementServices& services, const RunContext& context)
    : EducationPayablesAtYearEnd(Info, u"SPX_MV_IN14_TC06"_s, services, context)
{}

}  // namespace veror

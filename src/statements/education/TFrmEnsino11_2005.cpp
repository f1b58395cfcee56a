/*
 * Registers Anexo XI and builds it on EducationPayablesAtYearEnd, handing it the procedure name
 * SPX_MV_IN14_TC11 as its source; all of the computing and printing is the base class's.
 */
#include "TFrmEnsino11_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino11_2005::Info = {.form = u"TFrmEnsino11_2005"_s,
                                               .layout = u":/layouts/ensino11_2005.json"_s,
                                               .name = u"Ensino Anexo 11"_s,
                                               .period = PeriodRule::Calendar,
                                               .groupNameAsEntity = false};

TFrmEnsino11_2005::TFrmEnsino11_2005(StatementServices& services, const RunContext& context)
    : EducationPayablesAtYearEnd(Info, u"SPX_MV_IN14_TC11"_s, services, context)
{}

}  // namespace veror

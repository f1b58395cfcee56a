/*
 * Registers Anexo III (up to 2004); EducationPayablesPaidByOrder does all the work, given the code
 * "FA" here where Anexo IV passes "EA".
 */
#include "TFrmEnsino3.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino3::Info = {.form = u"TFrmEnsino3"_s,
                                         .layout = u":/layouts/ensino3.json"_s,
                                         .name = u"Ensino Anexo 03"_s,
                                         .period = PeriodRule::Calendar,
                                         .groupNameAsEntity = false};

TFrmEnsino3::TFrmEnsino3(StatementServices& services, const RunContext& context)
    : EducationPayablesPaidByOrder(Info, u"FA"_s, services, context)
{}

}  // namespace veror

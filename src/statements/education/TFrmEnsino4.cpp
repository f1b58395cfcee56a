/*
 * Registers Anexo IV (up to 2004); EducationPayablesPaidByOrder does all the work, given the code
 * "EA" where Anexo III passes "FA".
 */
#include "TFrmEnsino4.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino4::Info = {.form = u"TFrmEnsino4"_s,
                                         .layout = u":/layouts/ensino4.json"_s,
                                         .name = u"Ensino Anexo 04"_s,
                                         .period = PeriodRule::Calendar,
                                         .groupNameAsEntity = false};

TFrmEnsino4::TFrmEnsino4(StatementServices& services, const RunContext& context)
    : EducationPayablesPaidByOrder(Info, u"EA"_s, services, context)
{}

}  // namespace veror

#include "TFrmEnsino1.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino1::Info = {.form = u"TFrmEnsino1"_s,
                                         .layout = u":/layouts/ensino1.json"_s,
                                         .name = u"Ensino Anexo 01"_s,
                                         .period = PeriodRule::Calendar,
                                         .groupNameAsEntity = false};

TFrmEnsino1::TFrmEnsino1(StatementServices& services, const RunContext& context)
    : RevenueBase(Info, u"MVE1"_s, services, context)
{}

}  // namespace veror

/*
 * Registers Anexo IV on EducationPayablesPaid with Commitments::OwnResources and
 * Accounts::OwnAccounts. Anexo X of 2005 passes the same accounts but the fund's commitments.
 */
#include "TFrmEnsino4_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino4_2005::Info = {.form = u"TFrmEnsino4_2005"_s,
                                              .layout = u":/layouts/ensino4_2005.json"_s,
                                              .name = u"Ensino Anexo 04"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino4_2005::TFrmEnsino4_2005(StatementServices& services, const RunContext& context)
    : EducationPayablesPaid(Info, Commitments::OwnResources, Accounts::OwnAccounts, services, context)
{}

}  // namespace veror

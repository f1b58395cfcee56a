/*
 * Describes the 2005 Anexo V and builds it on EducationPayablesPaid. The only choices this form
 * adds are the commitment kind (own resources) and the accounts (other accounts); everything else
 * comes from that base.
 */
#include "TFrmEnsino5_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino5_2005::Info = {.form = u"TFrmEnsino5_2005"_s,
                                              .layout = u":/layouts/ensino5_2005.json"_s,
                                              .name = u"Ensino Anexo 05"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino5_2005::TFrmEnsino5_2005(StatementServices& services, const RunContext& context)
    : EducationPayablesPaid(Info, Commitments::OwnResources, Accounts::OtherAccounts, services, context)
{}

}  // namespace veror

/*
 * Registers the Anexo X statement (form, layout, title, calendar period) and builds it entirely on
 * EducationPayablesPaid, passing Commitments::Fund with Accounts::OwnAccounts.
 */
#include "TFrmEnsino10_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino10_2005::Info = {.form = u"TFrmEnsino10_2005"_s,
                                               .layout = u":/layouts/ensino10_2005.json"_s,
                                               .name = u"Ensino Anexo 10"_s,
                                               .period = PeriodRule::Calendar,
                                               .groupNameAsEntity = false};

// The two enum arguments are all that set this statement apart from Anexo IV of 2005, which passes
// the same accounts but Commitments::OwnResources.
TFrmEnsino10_2005::TFrmEnsino10_2005(StatementServices& services, const RunContext& context)
    : EducationPayablesPaid(Info, Commitments::Fund, Accounts::OwnAccounts, services, context)
{}

}  // namespace veror

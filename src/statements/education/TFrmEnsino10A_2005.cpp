/*
 * Defines Anexo 10A as an EducationPayablesPaid statement on the calendar period. It has its own
 * layout and title, and reads the fund's commitments with the OtherAccounts choice of accounts
 * passed to the base class.
 */
#include "TFrmEnsino10A_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino10A_2005::Info = {.form = u"TFrmEnsino10A_2005"_s,
                                                .layout = u":/layouts/ensino10a_2005.json"_s,
                                                .name = u"Ensino Anexo 10A"_s,
                                                .period = PeriodRule::Calendar,
                                                .groupNameAsEntity = false};

TFrmEnsino10A_2005::TFrmEnsino10A_2005(StatementServices& services, const RunContext& context)
    : EducationPayablesPaid(Info, Commitments::Fund, Accounts::OtherAccounts, services, context)
{}

}  // namespace veror

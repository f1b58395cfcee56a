/*
 * The Anexo 12 health statement, built on RevenueBase with its lines read from table MVS1.
 */
#include "TFrmSaude12_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

// Calendar period, not the Movement rule of the amendment-29 frame, under which January starts on
// the 2nd; the entity line does not take the group name.
const StatementInfo TFrmSaude12_2005::Info = {.form = u"TFrmSaude12_2005"_s,
                                              .layout = u":/layouts/saude12.json"_s,
                                              .name = u"Saúde Anexo 12"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmSaude12_2005::TFrmSaude12_2005(StatementServices& services, const RunContext& context)
    : RevenueBase(Info, u"MVS1"_s, services, context)
{}

}  // namespace veror

#include "TFrmSaude15_2005.h"

#include "core/SqlConditions.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmSaude15_2005::Info = {.form = u"TFrmSaude15_2005"_s,
                                              .layout = u":/layouts/saude15.json"_s,
                                              .name = u"Saúde Anexo 15"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

// Basic and hospital care (classifications 10.12 and 10.13) paid from any account that
// is not a health one; an account without a type is not a health one.
TFrmSaude15_2005::TFrmSaude15_2005(StatementServices& services, const RunContext& context)
    : RestosPaidForHealth(Info,
                          {.join = {},
                           .conditions = u" AND DESPES.TIPO = 'SD' AND (DESPES.CFPRO_ANT LIKE '10.12%' "
                                         u"OR DESPES.CFPRO_ANT LIKE '10.13%') AND "_s
                               + core::sql::notEqual(u"DESCON.TIPO"_s, u"'SA'"_s)},
                          services, context)
{}

}  // namespace veror

/*
 * Defines the record for Anexo XIV and builds it on the shared restos-paid query, adding a join to
 * the commitment's vínculo and conditions that keep commitments whose classification starts with
 * 10 or whose type is SD, whose vínculo is of type R, and that were paid from an account of type
 * SA.
 */
#include "TFrmSaude14_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

// Calendar period, and groupNameAsEntity off, as in the other health annexes.
const StatementInfo TFrmSaude14_2005::Info = {.form = u"TFrmSaude14_2005"_s,
                                              .layout = u":/layouts/saude14.json"_s,
                                              .name = u"Saúde Anexo 14"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

// A health commitment of own resources, paid from a health account ("SA").
TFrmSaude14_2005::TFrmSaude14_2005(StatementServices& services, const RunContext& context)
    : RestosPaidForHealth(Info,
                          {.join = u" JOIN VINCODIGO ON VINCODIGO.VINGRUPO = DESPES.VINGRUPO "
                                   u"AND VINCODIGO.VINCODIGO = DESPES.VINCODIGO"_s,
                           .conditions = u" AND (DESPES.CFPRO_ANT LIKE '10%' OR DESPES.TIPO = 'SD') "
                                         u"AND VINCODIGO.TIPO = 'R' AND DESCON.TIPO = 'SA'"_s},
                          services, context)
{}

}  // namespace veror

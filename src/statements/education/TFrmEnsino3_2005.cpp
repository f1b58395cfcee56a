/*
 * Registers Anexo III (up to 2006) on EducationPaidExpense. It shares the ensino_pagas_programa
 * layout with Anexo II of 2005 and differs only in its label, its title and the MVE arguments 'EF'
 * and '362'.
 */
#include "TFrmEnsino3_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino3_2005::Info = {.form = u"TFrmEnsino3_2005"_s,
                                              .layout = u":/layouts/ensino_pagas_programa.json"_s,
                                              .name = u"Ensino Anexo 03"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino3_2005::TFrmEnsino3_2005(StatementServices& services, const RunContext& context)
    : EducationPaidExpense(
        Info,
        {.annex = u"ANEXO III"_s,
         .title =
             u"DEMONSTRATIVO DAS DESPESAS PAGAS COM MANUT. E DESENV. ENS. FUND. E MÉDIO - EXCL. FUNDEF (Art. 11, inciso I da IN 14/TCEM-05)"_s},
        u"SELECT * FROM MVE('EF', '362', :INICIO, :FIM)"_s, services, context)
{}

}  // namespace veror

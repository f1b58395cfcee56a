/*
 * Registers Anexo III from 2007 on EducationPaidExpense. It uses the ensino_pagas layout instead
 * of the program-grouped one, and it reads the procedure SPX_MV_IN22_TC03, which takes only the
 * period bounds INICIO and FIM as parameters.
 */
#include "TFrmEnsino3_2007.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino3_2007::Info = {.form = u"TFrmEnsino3_2007"_s,
                                              .layout = u":/layouts/ensino_pagas.json"_s,
                                              .name = u"Ensino Anexo 03"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino3_2007::TFrmEnsino3_2007(StatementServices& services, const RunContext& context)
    : EducationPaidExpense(Info,
                           {.annex = u"ANEXO III"_s,
                            .title = u"DEMONSTRATIVO DAS DESPESAS PAGAS COM MANUT. E DESENV. ENS. FUND. E MÉDIO - "
                                     u"EXCL. FUNDEB (Art. 13)"_s},
                           u"SELECT * FROM SPX_MV_IN22_TC03(:INICIO, :FIM)"_s, services, context)
{}

}  // namespace veror

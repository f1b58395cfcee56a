/*
 * Describes Anexo IX-A from 2007 on EducationPaidExpense, in the same shape as Anexo VIII-A and
 * with the same layout. It has its own annex label and title, and a query on SPX_MV_IN22_TC09A
 * whose :INICIO and :FIM parameters must be bound before it runs.
 */
#include "TFrmEnsino9A_2007.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino9A_2007::Info = {.form = u"TFrmEnsino9A_2007"_s,
                                               .layout = u":/layouts/ensino_pagas.json"_s,
                                               .name = u"Ensino Anexo 09A"_s,
                                               .period = PeriodRule::Calendar,
                                               .groupNameAsEntity = false};

TFrmEnsino9A_2007::TFrmEnsino9A_2007(StatementServices& services, const RunContext& context)
    : EducationPaidExpense(
        Info,
        {.annex = u"ANEXO IX - A"_s,
         .title =
             u"DEMONSTRATIVO DAS DESPESAS PAGAS COM REC. FUNDEB NA MANUT. E DESENV. EDUCAÇÃO BÁSICA - (Art. 10, Parágrafo único e 14, I)"_s},
        u"SELECT * FROM SPX_MV_IN22_TC09A(:INICIO, :FIM)"_s, services, context)
{}

}  // namespace veror

/*
 * Describes Anexo VIII-A from 2007 on EducationPaidExpense. It supplies the printed annex label
 * and title, plus a query on SPX_MV_IN22_TC08A whose :INICIO and :FIM parameters must be bound
 * before it runs. It shares its layout with Anexo IX-A, which differs only in these texts and the
 * query.
 */
#include "TFrmEnsino8A_2007.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino8A_2007::Info = {.form = u"TFrmEnsino8A_2007"_s,
                                               .layout = u":/layouts/ensino_pagas.json"_s,
                                               .name = u"Ensino Anexo 08A"_s,
                                               .period = PeriodRule::Calendar,
                                               .groupNameAsEntity = false};

TFrmEnsino8A_2007::TFrmEnsino8A_2007(StatementServices& services, const RunContext& context)
    : EducationPaidExpense(
        Info,
        {.annex = u"ANEXO VIII - A"_s,
         .title =
             u"DEMONSTRATIVO DAS DESPESAS PAGAS COM REC. DO FUNDEB NA REMUN. PROFISSIONAIS DO MAGISTÉRIO (60% DO FUNDEB) - (Art. 10 e 14, I)"_s},
        u"SELECT * FROM SPX_MV_IN22_TC08A(:INICIO, :FIM)"_s, services, context)
{}

}  // namespace veror

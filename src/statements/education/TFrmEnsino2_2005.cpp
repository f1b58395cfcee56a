/*
 * Registers Anexo II (up to 2005) on EducationPaidExpense, giving it the annex label, the title
 * and a query on the procedure MVE. The query passes 'EI' and NULL as MVE's first two arguments
 * and the period through the INICIO and FIM parameters; the base class does the rest.
 */
#include "TFrmEnsino2_2005.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino2_2005::Info = {.form = u"TFrmEnsino2_2005"_s,
                                              .layout = u":/layouts/ensino_pagas_programa.json"_s,
                                              .name = u"Ensino Anexo 02"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino2_2005::TFrmEnsino2_2005(StatementServices& services, const RunContext& context)
    : EducationPaidExpense(
        Info,
        {.annex = u"ANEXO II"_s,
         .title = u"DEMONSTRATIVO DAS DESPESAS PAGAS COM MANUTENÇÃO E DESENV. DO ENSINO - EXCLUÍDO O FUNDEF"_s},
        u"SELECT * FROM MVE('EI', NULL, :INICIO, :FIM)"_s, services, context)
{}

}  // namespace veror

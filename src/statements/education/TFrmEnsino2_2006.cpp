/*
 * Registers Anexo II (from 2006) on EducationPaymentList, giving it a header with an empty
 * subtitle and a condition string that selects which payments are listed.
 */
#include "TFrmEnsino2_2006.h"

#include "core/SqlConditions.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino2_2006::Info = {.form = u"TFrmEnsino2_2006"_s,
                                              .layout = u":/layouts/ensino_pagamentos.json"_s,
                                              .name = u"Ensino Anexo 02"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

// The condition keeps TIPO EI lines that are either inside the budget (EXTRA 'N') or have a BALCO
// starting with 3236. It drops DESCON type CE through sql::notEqual and appends bindingsOfType
// called with an empty argument.
TFrmEnsino2_2006::TFrmEnsino2_2006(StatementServices& services, const RunContext& context)
    : EducationPaymentList(
        Info,
        {.annex = u"ANEXO II"_s,
         .title = u"DEMONSTRATIVO DAS DESPESAS PAGAS COM EDUCAÇÃO INFANTIL, EXCLUÍDO O FUNDEB (Art. 13)"_s,
         .subtitle = u""_s},
        u"(DESDIS.EXTRA = 'N' OR DESDIS.BALCO LIKE '3236%') AND DESDIS.TIPO = 'EI' AND "_s
            + core::sql::notEqual(u"DESCON.TIPO"_s, u"'CE'"_s) + u" AND "_s + bindingsOfType({}),
        services, context)
{}

}  // namespace veror

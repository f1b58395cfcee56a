/*
 * Registers Anexo III A on EducationPaymentList, giving it a two-line header and a condition
 * string that selects the payments listed; the rest is the base class's.
 */
#include "TFrmEnsino3A_2006.h"

#include "core/SqlConditions.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino3A_2006::Info = {.form = u"TFrmEnsino3A_2006"_s,
                                               .layout = u":/layouts/ensino_pagamentos.json"_s,
                                               .name = u"Ensino Anexo 03A"_s,
                                               .period = PeriodRule::Calendar,
                                               .groupNameAsEntity = false};

// The parentheses around the TIPO/SUBFUNCAO test matter: SQL binds AND tighter than OR, so without
// them a sub-function 362 line would pass regardless of the other filters. bindingsOfType receives
// "R" here, where Anexo II passes an empty argument.
TFrmEnsino3A_2006::TFrmEnsino3A_2006(StatementServices& services, const RunContext& context)
    : EducationPaymentList(
        Info,
        {.annex = u"ANEXO III A"_s,
         .title = u"DEMONSTRATIVO DAS DESPESAS PAGAS COM MANUTENÇÃO E DESENVOLVIMENTO"_s,
         .subtitle = u"DO ENSINO FUNDAMENTAL - EXCLUÍDO O FUNDEB (Art. 13)"_s},
        u"(DESDIS.EXTRA = 'N' OR DESDIS.BALCO LIKE '3236%') AND (DESDIS.TIPO = 'EF' OR DESDIS.SUBFUNCAO = '362') AND "_s
            + core::sql::notEqual(u"DESCON.TIPO"_s, u"'CE'"_s) + u" AND "_s + bindingsOfType(u"R"_s),
        services, context)
{}

}  // namespace veror

/*
 * Describes Anexo IX from 2006 on EducationPaymentList. It has the same layout and shape as the
 * 2006 Anexo VIII, but selects lines of type 'FO' and has its own heading texts.
 */
#include "TFrmEnsino9_2006.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino9_2006::Info = {.form = u"TFrmEnsino9_2006"_s,
                                              .layout = u":/layouts/ensino_pagamentos.json"_s,
                                              .name = u"Ensino Anexo 09"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino9_2006::TFrmEnsino9_2006(StatementServices& services, const RunContext& context)
    : EducationPaymentList(
        Info,
        {.annex = u"ANEXO IX"_s,
         .title = u"DEMONSTRATIVO DAS DESPESAS PAGAS COM RECURSOS DO FUNDEB NA MANUTENÇÃO E DESENVOLVIMENTO"_s,
         .subtitle =
             u"DA EDUCAÇÃO BÁSICA - COMPETÊNCIA MUNICIPAL - (Máximo de 40% DO FUNDEB) - (Art. 10, Parágrafo único e 14, I)"_s},
        u"(DESDIS.EXTRA = 'N' AND DESDIS.TIPO = 'FO') OR (DESDIS.BALCO LIKE '3236%' AND DESDIS.TIPO = 'FO')"_s,
        services, context)
{}

}  // namespace veror

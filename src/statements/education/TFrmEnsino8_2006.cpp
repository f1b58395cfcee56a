/*
 * Describes Anexo VIII from 2006 on EducationPaymentList. It supplies the heading texts and a
 * DESDIS condition that picks the lines whose payments are listed, and it shares its layout with
 * the 2006 Anexo IX.
 */
#include "TFrmEnsino8_2006.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino8_2006::Info = {.form = u"TFrmEnsino8_2006"_s,
                                              .layout = u":/layouts/ensino_pagamentos.json"_s,
                                              .name = u"Ensino Anexo 08"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmEnsino8_2006::TFrmEnsino8_2006(StatementServices& services, const RunContext& context)
    : EducationPaymentList(
        Info,
        {.annex = u"ANEXO VIII"_s,
         .title = u"DEMONSTRATIVO DAS DESPESAS PAGAS COM RECURSOS DO FUNDEB NA"_s,
         .subtitle = u"REMUNERAÇÃO DOS PROFISSIONAIS DO MAGISTÉRIO (60% DO FUNDEB) - (Art. 10 e 14, I))"_s},
        u"(DESDIS.EXTRA = 'N' AND DESDIS.TIPO = 'FM' AND DESDIS.CATEC LIKE '3.1.9%') "
        u"OR (DESDIS.BALCO LIKE '3236%' AND DESDIS.TIPO = 'FM')"_s,
        services, context)
{}

}  // namespace veror

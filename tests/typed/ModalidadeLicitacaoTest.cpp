#include "typed/ModalidadeLicitacao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ModalidadeLicitacao, CodesFromTheTenderText)
{
    struct Case {
        QString licit;
        QString code;
    };
    const Case cases[] = {
        {u"Convite 03/2016"_s, u"CV"_s},
        {u"Tomada de Preços"_s, u"TP"_s},
        {u"concorrência pública"_s, u"CC"_s},
        {u"Dispensa de licitação"_s, u"DL"_s},
        // Only ASCII letters are upper-cased: "Pregão" becomes "PREGãO", which is not "PREGÃO".
        {u"Pregão Presencial"_s, u"OU"_s},
        {u"PREGÃO PRESENCIAL"_s, u"PR"_s},
        {u"Inexigibilidade"_s, u"IL"_s},
        // The first part of the list found decides: CONVI comes before DISPENSA.
        {u"Dispensa após convite deserto"_s, u"CV"_s},
        {u"Leilão"_s, u"OU"_s},
        {QString(), u"OU"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typed::modalidadeLicitacao(c.licit), c.code) << c.licit.toStdString();
}

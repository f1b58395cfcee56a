// Old accounting databases were created without a character set (NONE): their texts are
// the Windows-1252 bytes the accounting system wrote. They must print with their
// accents, in the header, in a statement's rows and in the vínculo's name.
#include "StatementTestSupport.h"

#include "core/DataModule.h"
#include "general/TFrmAnexo02.h"
#include "main/TFrmPrincipalMV.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The literal of the bytes an old database holds for a text.
QString stored(const QString& text)
{
    QStringEncoder windows1252("windows-1252");
    const QByteArray bytes = windows1252.encode(text);
    return u"x'"_s + QString::fromLatin1(bytes.toHex()) + u'\'';
}

class LegacyCharset : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.run(u"UPDATE CADCLI SET CLNT1 = "_s + stored(u"PREFEITURA MUNICIPAL DE SÃO JOSÉ"_s) + u", CID = "_s
                    + stored(u"São José"_s) + u", CONN = "_s + stored(u"Conceição Contadora"_s) + u", PREN = "_s
                    + stored(u"João Prefeito"_s) + u";"_s + u"INSERT INTO CONPLA VALUES ('311100', "_s
                    + stored(u"BANCOS CONTA MOVIMENTO"_s) + u", 'D');"_s + u"INSERT INTO BANCOS VALUES ('104', "_s
                    + stored(u"CAIXA ECONÔMICA"_s) + u");"_s
                    + u"INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, VINGRUPO, VINCODIGO) VALUES ('1111-1', "
                      u"'311101', "_s
                    + stored(u"SAÚDE"_s) + u", '104', '2', '01');"_s
                    + u"INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (1, '1111-1', '2016-03-10', 0, "
                      u"1234.56);"_s
                    + u"INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('2', "_s
                    + stored(u"AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"_s) + u");"_s);
    }

    testing_support::StatementFixture fixture{2016, "NONE"};
};

}  // namespace

TEST_F(LegacyCharset, TextsWithoutCharacterSetReadAsWindows1252)
{
    EXPECT_EQ(veror::vinculoGroupName(fixture.dm().Conexao(), u"2"_s),
              std::optional<QString>(u"AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"_s));

    veror::RunContext run = fixture.context(3);
    run.option = u"Sim"_s;
    veror::TFrmAnexo02 form(fixture.services(), run);
    form.SpeedButton1Click();
    const QStringList printed = fixture.printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE SÃO JOSÉ | Março/2016"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"1 | 1111-1 | 311101 | SAÚDE - CAIXA ECONÔMICA | 1.234,56"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"SÃO JOSÉ, 31 de março de 2016"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"Conceição Contadora"_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(QChar::ReplacementCharacter));
}

TEST_F(LegacyCharset, AnotherCharacterSetMayBeConfigured)
{
    // A database whose texts are ISO-8859-1 reads the same accents; an unknown name is
    // told before anything is read.
    fb::ConnectionParams params = fixture.dm().Conexao().params();
    params.legacyCharacterSet = u"ISO8859_1"_s;
    fb::Connection latin1(params);
    latin1.open();
    EXPECT_EQ(veror::vinculoGroupName(latin1, u"2"_s), std::optional<QString>(u"AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"_s));

    params.legacyCharacterSet = u"EBCDIC"_s;
    fb::Connection unknown(params);
    try {
        unknown.open();
        FAIL() << "an unknown character set was accepted";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(),
                  u"Conjunto de caracteres desconhecido: \"EBCDIC\". Informe outro (por exemplo WIN1252) na "
                  u"chave CHARSET_BASE_ANTIGA do arquivo CONFIG.INI."_s);
    }
}

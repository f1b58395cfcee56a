#include "AppTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Messages read as text in the failures.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

// A command line that cannot run as written ends at once, exit code 2, with one
// Portuguese line saying why; it never falls back to an invisible window.
TEST(CommandLine, RefusedWithAMessageSayingWhy)
{
    const QString missingStatements = u"Informe os demonstrativos com --gerar INS/ANEXO[,INS/ANEXO...] ou --todos."_s;
    const QString noStatement = u"Informe ao menos um demonstrativo em --gerar (ex.: --gerar 13/1)."_s;
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{u"--mes"_s, u"3"_s}, missingStatements},
        {{u"--saida"_s, u"/tmp"_s}, missingStatements},
        {{u"--vinculo"_s, u"01"_s, u"--sim-anual"_s}, missingStatements},
        {{u"--gerar"_s, u""_s, u"--mes"_s, u"3"_s}, noStatement},
        {{u"--gerar"_s, u" , "_s, u"--mes"_s, u"3"_s}, noStatement},
        {{u"--gerar"_s, u"13/1"_s, u"--todos"_s, u"--mes"_s, u"3"_s},
         u"Use --gerar ou --todos, não as duas opções juntas."_s},
        {{u"--gerar"_s, u"13/1"_s}, u"Informe o mês de referência com --mes (1 a 12)."_s},
        {{u"--gerar"_s, u"13/1"_s, u"--mes"_s}, u"Faltando valor após '--mes'."_s},
        {{u"--conexao"_s, u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s},
         u"A opção --conexao não pode ser combinada com --gerar, --mes."_s},
        {{u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s, u"--vinculo"_s, u"0001"_s},
         u"O grupo do vínculo tem no máximo 3 caracteres: \"0001\"."_s},
        {{u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s, u"--vinculo"_s, u"01/0001"_s},
         u"O código do vínculo tem no máximo 3 caracteres: \"0001\"."_s},
        {{u"--imprimir"_s}, u"Opção desconhecida: --imprimir. Use --help para ver as opções."_s},
        {{u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s, u"--zeradas"_s, u"talvez"_s},
         u"Valor inválido para --zeradas: use sim ou nao."_s},
        {{u"--conferir"_s}, u"Informe o mês de referência com --mes (1 a 12)."_s},
        {{u"--conferir"_s, u"--mes"_s, u"13"_s}, u"Informe o mês de referência com --mes (1 a 12)."_s},
        {{u"--conferir"_s, u"--gerar"_s, u"13/1"_s, u"--todos"_s, u"--mes"_s, u"3"_s},
         u"Use --gerar ou --todos, não as duas opções juntas."_s},
    };
    for (const auto& c : cases) {
        const app_testing::ProgramRun run = app_testing::runProgram(app_testing::builtProgram(), c.arguments, 30000);
        const std::string line = c.arguments.join(u' ').toStdString();
        ASSERT_TRUE(run.finished) << line;
        EXPECT_EQ(run.exitCode, 2) << line;
        EXPECT_EQ(run.err, c.message + u'\n') << line;
        EXPECT_EQ(run.out, QString()) << line;
    }
}

TEST(CommandLine, HelpIsInPortuguese)
{
    const app_testing::ProgramRun run = app_testing::runProgram(app_testing::builtProgram(), {u"--help"_s}, 30000);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(u"Uso: "_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"Opções:"_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"--gerar <INS/ANEXO>"_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"--conferir"_s) && run.out.contains(u"código de saída 4"_s)) << run.out.toStdString();
}

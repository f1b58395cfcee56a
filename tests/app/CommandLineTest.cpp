/*
 * Checks the program's command line from outside. Each refused command line must end with exit
 * code 2, exactly one Portuguese line on stderr and nothing on stdout. --help must print
 * Portuguese usage that names --gerar and --conferir. --modelo must write a statement's built-in
 * layout byte for byte and refuse a key the year lacks. Every case runs the built program through
 * runProgram, and the --modelo test runs it inside a ProgramInstallation.
 */
#include "AppTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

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
    // Expected when --gerar is given only blanks or commas, e.g. " , ", which leaves no key.
    const QString noStatement = u"Informe ao menos um demonstrativo em --gerar (ex.: --gerar 13/1)."_s;
    // Each case pairs an argument list with the one message it must produce, written without its
    // final newline.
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
        {{u"--modelo"_s, u"13/5"_s}, u"Informe o arquivo do modelo: --modelo INS/ANEXO ARQUIVO."_s},
        {{u"--modelo"_s, u"13/5"_s, u"--mes"_s, u"3"_s, u"modelo.rtm"_s},
         u"A opção --modelo não pode ser combinada com --mes."_s},
        {{u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s, u"--zeradas"_s, u"talvez"_s},
         u"Valor inválido para --zeradas: use sim ou nao."_s},
        {{u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s, u"--formato"_s, u"ods"_s},
         u"Valor inválido para --formato: use pdf, xlsx ou pdf,xlsx."_s},
        {{u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s, u"--formato"_s, u"pdf,"_s},
         u"Valor inválido para --formato: use pdf, xlsx ou pdf,xlsx."_s},
        {{u"--conferir"_s}, u"Informe o mês de referência com --mes (1 a 12)."_s},
        {{u"--conferir"_s, u"--mes"_s, u"13"_s}, u"Informe o mês de referência com --mes (1 a 12)."_s},
        {{u"--conferir"_s, u"--gerar"_s, u"13/1"_s, u"--todos"_s, u"--mes"_s, u"3"_s},
         u"Use --gerar ou --todos, não as duas opções juntas."_s},
    };
    // Each case starts the program afresh with a 30-second limit. The joined arguments label any
    // failure, so the failing case can be found.
    for (const auto& c : cases) {
        const app_testing::ProgramRun run = app_testing::runProgram(app_testing::builtProgram(), c.arguments, 30000);
        const std::string line = c.arguments.join(u' ').toStdString();
        ASSERT_TRUE(run.finished) << line;
        EXPECT_EQ(run.exitCode, 2) << line;
        // Equality rather than contains: the message must be the whole of stderr, a single line
        // ending in a newline.
        EXPECT_EQ(run.err, c.message + u'\n') << line;
        EXPECT_EQ(run.out, QString()) << line;
    }
}

TEST(CommandLine, HelpIsInPortuguese)
{
    // --help is the one request here that must end with exit code 0, and its text goes to stdout,
    // not stderr.
    const app_testing::ProgramRun run = app_testing::runProgram(app_testing::builtProgram(), {u"--help"_s}, 30000);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(u"Uso: "_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"Opções:"_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"--gerar <INS/ANEXO>"_s)) << run.out.toStdString();
    // The help must both list --conferir and name the exit code 4 it can end with.
    EXPECT_TRUE(run.out.contains(u"--conferir"_s) && run.out.contains(u"código de saída 4"_s)) << run.out.toStdString();
}

// --modelo writes the statement's built-in layout as the program keeps it, frame blocks
// and all: the starting point of a template. A key the year does not have is refused.
TEST(CommandLine, ModeloWritesTheBuiltInLayout)
{
    const app_testing::ProgramInstallation installation;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"TCE_MV_05.RTM"_s);
    const app_testing::ProgramRun run = installation.start({u"--modelo"_s, u"13/5"_s, file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile written(file);
    // A resource path, readable here only when the layout resources are built into the test binary
    // as well.
    QFile builtIn(u":/layouts/anexo05.json"_s);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly) && builtIn.open(QIODevice::ReadOnly));
    // A byte comparison, so the written file must be the resource unchanged, frame blocks
    // included.
    EXPECT_EQ(written.readAll(), builtIn.readAll());

    const app_testing::ProgramRun unknown = installation.start({u"--modelo"_s, u"13/99"_s, file});
    EXPECT_EQ(unknown.exitCode, 2);
    // The year in the message is the installation's default year, 2016.
    EXPECT_EQ(unknown.err, u"Demonstrativo desconhecido em 2016: 13/99.\n"_s);
}

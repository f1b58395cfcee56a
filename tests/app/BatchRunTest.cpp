#include "AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

using app_testing::pdfText;

namespace {

class BatchRun : public ::testing::Test {
protected:
    app_testing::ProgramInstallation installation;
    QTemporaryDir output;
};

}  // namespace

// A typed prefix names the entity by the first group it finds, as the window's field
// does, and the unapportioned payment orders are reported before the run.
TEST_F(BatchRun, VinculoPrefixNamesTheEntityAndUnapportionedOrdersAreReported)
{
    installation.run(uR"(
INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'FUNDO MUNICIPAL DE SAÚDE');
INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('002', 'EDUCAÇÃO');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (7, '2016-03-10', 'S');
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) VALUES (7, '1111', '000123', 100.00);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, VALOR) VALUES (7, 1, 1, '1111', 99.99);
)"_s);
    const app_testing::ProgramRun run = installation.start(
        {u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s, u"--vinculo"_s, u"00"_s, u"--saida"_s, output.path()});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"\n>>> Atenção <<<: Existem 1 ordens de pagamento sem rateio!\nÉ EXTREMAMENTE "
                                 u"aconselhável a realização da rotina de rateio antes\n"_s))
        << run.err.toStdString();
    const QString pdf = output.filePath(u"13-1-03.pdf"_s);
    EXPECT_EQ(run.out, pdf + u'\n');
    EXPECT_TRUE(pdfText(pdf).contains(u"FUNDO MUNICIPAL DE SAÚDE"_s)) << pdfText(pdf).toStdString();
}

// Characters the database's character set lacks (an emoji, a right-to-left mark) are
// refused with the program's own message, not the engine's.
TEST_F(BatchRun, VinculoWithCharactersTheDatabaseLacksIsRefused)
{
    installation.run(u"INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'FUNDO MUNICIPAL DE SAÚDE')"_s);
    for (const QString& vinculo : {u"😀"_s, u"0\u200F"_s}) {
        const app_testing::ProgramRun run = installation.start(
            {u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s, u"--vinculo"_s, vinculo, u"--saida"_s, output.path()});
        ASSERT_TRUE(run.finished);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains(u"O vínculo \""_s + vinculo
                                     + u"\" contém caracteres que a base de dados não aceita. Digite apenas letras, "
                                       u"números e sinais comuns."_s))
            << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(u"arithmetic exception"_s)) << run.err.toStdString();
        EXPECT_TRUE(QDir(output.path()).isEmpty());
    }
}

// --todos out of December: the annual statements are not due. They are listed once,
// with the option that produces them anyway, and the run succeeds.
TEST_F(BatchRun, TodosOutOfDecemberListsTheAnnualStatementsAsNotDue)
{
    const app_testing::ProgramRun run =
        installation.start({u"--todos"_s, u"--mes"_s, u"3"_s, u"--saida"_s, output.path()});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(u"Não gerado"_s)) << run.err.toStdString();
    const QString notDue = u"Anuais, devidos só em dezembro (para gerá-los em março use --sim-anual):\n"_s;
    EXPECT_EQ(run.err.count(notDue), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(notDue + u"  Anexo 10A - Relação dos Restos a Pagar Processados em 31/12 (Anual)\n"_s))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count(u"Anexo 10A - "_s), 1);
    EXPECT_TRUE(QFile::exists(output.filePath(u"13-1-03.pdf"_s)));
    EXPECT_FALSE(QFile::exists(output.filePath(u"13-10A-03.pdf"_s)));
}

// A client record without its year: the installation's year takes its place, with a
// warning, and no statement speaks of year 0.
TEST(ClientRecord, WithoutYearTheInstallationsYearIsUsed)
{
    const app_testing::ProgramInstallation installation(app_testing::YearData::Demo);
    QTemporaryDir output;
    installation.run(u"UPDATE CADCLI SET MEXER = ''"_s);
    const app_testing::ProgramRun run =
        installation.start({u"--gerar"_s, u"13/2,13/4,13/5"_s, u"--mes"_s, u"3"_s, u"--saida"_s, output.path()});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"Atenção: O exercício não está informado no cadastro da entidade (CADCLI.MEXER). "
                                 u"Será usado o exercício da instalação: 2016.\n"_s))
        << run.err.toStdString();
    for (const QString& name : {u"13-2-03.pdf"_s, u"13-4-03.pdf"_s, u"13-5-03.pdf"_s}) {
        const QString text = pdfText(output.filePath(name));
        EXPECT_TRUE(text.contains(u"Março/2016"_s)) << name.toStdString() << '\n' << text.toStdString();
        EXPECT_FALSE(text.contains(u"Março/0"_s)) << name.toStdString();
    }
}

TEST_F(BatchRun, VinculoThatMatchesNoGroupIsRefusedWithTheWindowsMessage)
{
    installation.run(u"INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'FUNDO MUNICIPAL DE SAÚDE')"_s);
    const app_testing::ProgramRun run = installation.start(
        {u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s, u"--vinculo"_s, u"02"_s, u"--saida"_s, output.path()});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.endsWith(u"\nAtenção: Não existem vinculos iniciando com 02\n"_s)) << run.err.toStdString();
    EXPECT_TRUE(QDir(output.path()).isEmpty());
}

// SIGTERM in the middle of a run: the statement under way is cancelled, the next ones
// are not started, the program says so and ends with 128 + 15. Every PDF in the folder
// is whole: the one from before the run, or a complete new one.
TEST_F(BatchRun, TerminationStopsBetweenStatementsAndLeavesWholeFiles)
{
    const QString previous = output.filePath(u"13-5-03.pdf"_s);
    {
        QFile file(previous);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 anterior\n%%EOF\n");
    }
    QStringList keys;
    for (int i = 0; i < 20; ++i)
        keys << u"13/1"_s << u"13/5"_s;
    QProcess process;
    process.start(installation.program(),
                  {u"--gerar"_s, keys.join(u','), u"--mes"_s, u"3"_s, u"--saida"_s, output.path()});
    ASSERT_TRUE(process.waitForReadyRead(180000)) << "no statement was produced";
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(180000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 128 + SIGTERM) << err.toStdString();
    EXPECT_TRUE(err.endsWith(u"Execução interrompida: pedido de término (SIGTERM). Os demonstrativos seguintes não "
                             u"foram gerados.\n"_s))
        << err.toStdString();
    const QStringList produced = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_LT(produced.size(), keys.size());
    for (const QString& name : QDir(output.path()).entryList(QDir::Files)) {
        QFile file(output.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF")) << name.toStdString();
    }
    EXPECT_EQ(QDir(output.path()).entryList(QDir::Files), (QStringList{u"13-1-03.pdf"_s, u"13-5-03.pdf"_s}));
}

// SIGTERM to the window, here while it waits on its first message box (the procedures
// were just installed): every window closes and the program ends with 128 + 15.
TEST(Window, TerminationClosesTheWindow)
{
    app_testing::ProgramInstallation installation;
    QProcess process;
    app_testing::startWindow(process, installation.program());
    ASSERT_TRUE(process.waitForStarted());
    EXPECT_FALSE(process.waitForFinished(5000)) << "the window did not wait for its user";
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(30000)) << "the window outlived SIGTERM";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 128 + SIGTERM) << process.readAllStandardError().toStdString();
}

// The December package of the year-end registers, on a year with data of every kind and
// on a year without any: each statement gives its PDF, the empty ones their empty form.
TEST(DecemberPackage, EveryYearEndRegisterIsProduced)
{
    const QStringList keys = {u"13/10A"_s, u"13/10B"_s, u"13/22"_s, u"13/23"_s, u"13/24"_s,
                              u"13/25"_s,  u"13/38"_s,  u"13/13"_s, u"13/8"_s};
    const QStringList pdfs = {u"13-10A-12.pdf"_s, u"13-10B-12.pdf"_s, u"13-13-12.pdf"_s,
                              u"13-22-12.pdf"_s,  u"13-23-12.pdf"_s,  u"13-24-12.pdf"_s,
                              u"13-25-12.pdf"_s,  u"13-38-12.pdf"_s,  u"13-8-12.pdf"_s};
    for (const auto data : {app_testing::YearData::Demo, app_testing::YearData::Empty}) {
        const app_testing::ProgramInstallation installation(data);
        QTemporaryDir output;
        const app_testing::ProgramRun run =
            installation.start({u"--gerar"_s, keys.join(u','), u"--mes"_s, u"12"_s, u"--saida"_s, output.path()});
        const char* year = data == app_testing::YearData::Demo ? "demo year" : "empty year";
        ASSERT_TRUE(run.finished) << year;
        EXPECT_EQ(run.exitCode, 0) << year << ' ' << run.err.toStdString();
        EXPECT_EQ(QDir(output.path()).entryList(QDir::Files, QDir::Name), pdfs) << year;
    }
}

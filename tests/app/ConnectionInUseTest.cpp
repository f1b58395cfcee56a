#include "AppTestSupport.h"

#include "KaldaDatabase.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

// A program whose embedded engine runs with the installation's own settings (one cache
// for the whole process) holds a database file for itself alone: the accounting system's
// own engine, an administrator's query tool. While it holds the file, the file is there:
// it is reported as in use, not as missing.
TEST(ConnectionInUse, DatabaseHeldByAnotherProgramIsReportedAsInUse)
{
    app_testing::ProgramInstallation installation;
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"FIREBIRD"_s);  // the installation's own root and settings
    other.setProcessEnvironment(environment);
    other.start(u"isql-fb"_s, {u"-q"_s, u"-user"_s, u"SYSDBA"_s, installation.database()});
    other.write("SELECT 'DENTRO' FROM RDB$DATABASE;\n");
    QByteArray answered;
    while (!answered.contains("DENTRO") && other.waitForReadyRead(30000))
        answered += other.readAllStandardOutput();
    ASSERT_TRUE(answered.contains("DENTRO")) << answered.toStdString();

    const app_testing::ProgramRun run = installation.start({u"--conexao"_s});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(u"Erro na Base de Dados: A Base de Dados do sistema KALDA2016.FDB está em uso por "
                                   u"outro programa!!! Feche o outro programa e abra o sistema novamente. O Sistema "
                                   u"será finalizado.\n"_s))
        << run.err.toStdString();

    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(30000));
    const app_testing::ProgramRun free = installation.start({u"--conexao"_s});
    EXPECT_EQ(free.exitCode, 0) << free.err.toStdString();
}

// Two runs of this program share a year's file: the window stays open while a batch run
// writes the month's statements beside it.
TEST(ConnectionInUse, TwoRunsOfTheProgramShareTheDatabase)
{
    app_testing::ProgramInstallation installation;
    fb::Connection window(kaldadb::connectionParams(installation.database()));
    window.open();  // this test program stands for the window

    const app_testing::ProgramRun run = installation.start({u"--conexao"_s});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"KALDA2016.FDB"_s)) << run.out.toStdString();
}

// A database shut down by its administrator (gfix -shut) is reported as shut down, not
// as missing.
TEST(ConnectionInUse, ShutDownDatabaseIsReportedAsShutDown)
{
    app_testing::ProgramInstallation installation;
    const app_testing::ProgramRun shut = app_testing::runProgram(
        u"gfix"_s, {u"-shut"_s, u"full"_s, u"-force"_s, u"0"_s, u"-user"_s, u"SYSDBA"_s, installation.database()});
    ASSERT_EQ(shut.exitCode, 0) << shut.err.toStdString();

    const app_testing::ProgramRun run = installation.start({u"--conexao"_s});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.err.contains(u"Erro na Base de Dados: A Base de Dados do sistema KALDA2016.FDB foi desligada "
                         u"(shutdown) pelo administrador ou pelo servidor de banco de dados!!! Peça ao "
                         u"responsável que a religue e abra o sistema novamente. O Sistema será finalizado.\n"_s))
        << run.err.toStdString();
}

#include "AppTestSupport.h"

#include "KaldaDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The embedded engine lets one program at a time open a database file. While another
// program holds it, the file is there: it is reported as in use, not as missing.
TEST(ConnectionInUse, DatabaseHeldByAnotherProgramIsReportedAsInUse)
{
    app_testing::ProgramInstallation installation;
    fb::Connection other(kaldadb::connectionParams(installation.database()));
    other.open();  // this test program is the other program

    const app_testing::ProgramRun run = installation.start({u"--conexao"_s});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(u"Erro na Base de Dados: A Base de Dados do sistema KALDA2016.FDB está em uso por "
                                   u"outro programa!!! Feche o outro programa e abra o sistema novamente. O Sistema "
                                   u"será finalizado.\n"_s))
        << run.err.toStdString();

    other.close();
    const app_testing::ProgramRun free = installation.start({u"--conexao"_s});
    EXPECT_EQ(free.exitCode, 0) << free.err.toStdString();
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

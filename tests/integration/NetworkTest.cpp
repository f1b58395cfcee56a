/*
 * Runs the data module in network mode against a Firebird server started outside the test, which
 * the fixture can stop, restart and start through a control program. Each test writes a KALDA.INI
 * naming the server and opens the module. Two tests then break the connection under it and check
 * what the exception handler shows, and whether reconnect() brings the data back. Tests are
 * skipped when either environment variable is missing, and TearDown starts the server again so the
 * next test finds it running.
 */
#include "FirebirdTestSupport.h"

#include "core/AppException.h"
#include "core/DataModule.h"
#include "core/fb/Query.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::RecordingPrompter;

namespace {

core::DatabaseCredentials credentials()
{
    return {u"VAZBRBNL0"_s, u"mulb"_s, u"RoleName"_s};
}

}  // namespace

// Network mode against the server scripts/test started; the test stops and restarts it
// under the open connection.
class NetworkDataModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both the server name and the control program are needed, because the tests connect to
        // the server and also stop it.
        if (testing_support::networkServer().isEmpty() || qEnvironmentVariable("VEROR_TEST_FB_CONTROL").isEmpty())
            GTEST_SKIP() << "no Firebird server was started for this run (VEROR_TEST_FB_SERVER)";
        installation.createDatabase();
        installation.writeKalda(u"Ano=2016\r\nServidor="_s + testing_support::networkServer()
                                + u"\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados="_s + installation.root() + u"\r\n"_s);
    }
    void TearDown() override
    {
        // Skipped tests never touched the server, while the others may have stopped it.
        if (!IsSkipped())
            server(u"start"_s);
    }
    static void server(const QString& action)
    {
        // The control program receives the action as its only argument and must exit with 0.
        ASSERT_EQ(QProcess::execute(qEnvironmentVariable("VEROR_TEST_FB_CONTROL"), {action}), 0)
            << action.toStdString();
    }
    static std::int64_t countObservations(core::DataModule& dm)
    {
        return fb::Query(dm.Conexao(), u"SELECT COUNT(*) FROM MV_OBS"_s).scalar().toInt();
    }

    testing_support::Installation installation;
};

TEST_F(NetworkDataModule, ConnectsThroughTheServer)
{
    RecordingPrompter prompter;
    core::DataModule dm(core::Folders(installation.programFolder()), prompter, credentials());
    dm.open();
    // Network mode puts the server name and a colon in front of the database path.
    EXPECT_EQ(dm.Conexao().params().database, testing_support::networkServer() + u':' + installation.database());
    EXPECT_EQ(countObservations(dm), 0);
}

TEST_F(NetworkDataModule, ReconnectsAfterTheServerRestarts)
{
    RecordingPrompter prompter;
    core::DataModule dm(core::Folders(installation.programFolder()), prompter, credentials());
    // The handler is given reconnect() as the step to take after a lost connection.
    core::AppException handler(prompter, [&dm] { dm.reconnect(); });
    dm.open();
    dm.saveObservation(u"13"_s, u"2"_s, 2016, 3, u"antes"_s);

    server(u"restart"_s);
    try {
        // The restart drops the open connection, so this first query throws.
        countObservations(dm);
        FAIL() << "the connection should have been lost";
    } catch (const std::exception& e) {
        handler.handle(e);
    }
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_TRUE(prompter.shown[0].text.startsWith(u"FALHA DE CONEXÃO. TENTE NOVAMENTE!!"_s))
        << prompter.shown[0].text.toStdString();
    // The observation saved before the restart is still counted after the handler reconnected.
    EXPECT_EQ(countObservations(dm), 1);  // reconnected, the data is there
    EXPECT_EQ(dm.readObservation(u"13"_s, u"2"_s, 2016, 3), u"antes"_s);
}

TEST_F(NetworkDataModule, ServerStillDownShowsTheReconnectError)
{
    RecordingPrompter prompter;
    core::DataModule dm(core::Folders(installation.programFolder()), prompter, credentials());
    core::AppException handler(prompter, [&dm] { dm.reconnect(); });
    dm.open();

    server(u"stop"_s);
    try {
        countObservations(dm);
        FAIL() << "the connection should have been lost";
    } catch (const std::exception& e) {
        handler.handle(e);
    }
    // First the lost connection, then the reopening's own failure: its check tells the
    // user the database cannot be reached and asks the program to end.
    ASSERT_GE(prompter.shown.size(), 2u);
    EXPECT_TRUE(prompter.shown[0].text.startsWith(u"FALHA DE CONEXÃO. TENTE NOVAMENTE!!"_s));
    // This is the same message a failed open shows, here raised by the reconnect attempt.
    EXPECT_EQ(prompter.shown[1].text, testing_support::NotFound2016);
    EXPECT_TRUE(dm.terminationRequested());
}

TEST_F(NetworkDataModule, ValuesRoundTripThroughTheServer)
{
    testing_support::ScratchDatabase db;
    db.run(testing_support::RoundTripSchema);
    // The embedded connection is closed before the server opens the same file.
    db.connection().close();
    fb::Connection remote(testing_support::databaseParams(testing_support::networkServer() + u':' + db.path()));
    remote.open();
    testing_support::checkRoundTrip(remote);
}

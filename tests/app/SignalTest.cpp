#include "AppTestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// How long a program may take to end after Ctrl-C or a termination request.
constexpr int EndWithinMs = 10000;

struct Ending {
    bool ended = false;
    bool killedBySignal = false;  // the signal came before the program could take it
    int exitCode = -1;
    QString err;
};

Ending signalAndWait(QProcess& process, int signal)
{
    ::kill(static_cast<pid_t>(process.processId()), signal);
    Ending ending;
    ending.ended = process.waitForFinished(EndWithinMs);
    if (!ending.ended) {
        process.kill();
        process.waitForFinished();
    }
    ending.killedBySignal = process.exitStatus() == QProcess::CrashExit;
    ending.exitCode = process.exitCode();
    ending.err = QString::fromUtf8(process.readAllStandardError());
    return ending;
}

// After the end the database is whole and free: another program opens it at once.
void expectDatabaseReleased(const app_testing::ProgramInstallation& installation, const char* moment)
{
    EXPECT_EQ(app_testing::databaseDamage(installation.database()), QString()) << moment;
    const app_testing::ProgramRun next = app_testing::runProgram(installation.program(), {u"--conexao"_s}, 30000);
    EXPECT_TRUE(next.finished) << moment << ": the next program hung at its start";
    EXPECT_EQ(next.exitCode, 0) << moment << ' ' << next.err.toStdString();
}

}  // namespace

// Ctrl-C or SIGTERM to a batch run before it connects, while it connects and while it
// produces its statements: each ends within seconds, says why, and leaves the database
// whole and free for the next program.
TEST(TerminationSignals, BatchEndsAtAnyMomentAndReleasesTheDatabase)
{
    const app_testing::ProgramInstallation installation(app_testing::YearData::Demo);
    const struct {
        const char* moment;
        int waitMs;  // after the start; -1: after the first statement was produced
        int signal;
    } cases[] = {
        {"before connecting", 0, SIGINT},
        {"while connecting", 150, SIGINT},
        {"while connecting (late)", 400, SIGTERM},
        {"between statements", -1, SIGTERM},
    };
    for (const auto& c : cases) {
        QTemporaryDir output;
        QProcess process;
        process.start(installation.program(), {u"--todos"_s, u"--mes"_s, u"12"_s, u"--saida"_s, output.path()});
        ASSERT_TRUE(process.waitForStarted()) << c.moment;
        if (c.waitMs >= 0)
            QThread::msleep(c.waitMs);
        else
            ASSERT_TRUE(process.waitForReadyRead(120000)) << c.moment << ": no statement was produced";
        const Ending ending = signalAndWait(process, c.signal);
        ASSERT_TRUE(ending.ended) << c.moment << ": still running " << EndWithinMs << " ms after the signal";
        if (ending.killedBySignal && c.waitMs == 0) {
            expectDatabaseReleased(installation, c.moment);
            continue;
        }
        EXPECT_EQ(ending.exitCode, 128 + c.signal) << c.moment << ' ' << ending.err.toStdString();
        const QString name = c.signal == SIGINT ? u"Ctrl-C"_s : u"pedido de término (SIGTERM)"_s;
        EXPECT_TRUE(ending.err.endsWith(u"Execução cancelada: "_s + name + u". Nenhum demonstrativo foi gerado.\n"_s)
                    || ending.err.endsWith(u"Execução interrompida: "_s + name
                                           + u". Os demonstrativos seguintes não foram gerados.\n"_s))
            << c.moment << ' ' << ending.err.toStdString();
        EXPECT_FALSE(ending.err.contains(u"não encontrada"_s)) << c.moment << ' ' << ending.err.toStdString();
        EXPECT_FALSE(ending.err.contains(u"FALHA DE CONEXÃO"_s)) << c.moment << ' ' << ending.err.toStdString();
        expectDatabaseReleased(installation, c.moment);
    }
}

// Ctrl-C while the program connects says the start was cancelled, with the exit code
// of Ctrl-C, and nothing about a missing database.
TEST(TerminationSignals, CtrlCWhileConnectingSaysTheStartWasCancelled)
{
    const app_testing::ProgramInstallation installation;
    QProcess process;
    process.start(installation.program(), {u"--conexao"_s});
    ASSERT_TRUE(process.waitForStarted());
    QThread::msleep(100);
    const Ending ending = signalAndWait(process, SIGINT);
    ASSERT_TRUE(ending.ended);
    EXPECT_EQ(ending.exitCode, 130) << ending.err.toStdString();
    EXPECT_TRUE(ending.err.endsWith(u"Execução cancelada: Ctrl-C. Nenhum demonstrativo foi gerado.\n"_s))
        << ending.err.toStdString();
    EXPECT_FALSE(ending.err.contains(u"não encontrada"_s)) << ending.err.toStdString();
    expectDatabaseReleased(installation, "--conexao");
}

// SIGTERM to the window of the demo year once it shows: it closes, the program ends
// within seconds, and the database is whole and free for the next program.
TEST(TerminationSignals, WindowEndsAndReleasesTheDatabase)
{
    const app_testing::ProgramInstallation installation(app_testing::YearData::Demo);
    for (const int signal : {SIGTERM, SIGINT}) {
        QProcess process;
        app_testing::startWindow(process, installation.program());
        ASSERT_TRUE(process.waitForStarted());
        EXPECT_FALSE(process.waitForFinished(4000)) << "the window did not wait for its user";
        const Ending ending = signalAndWait(process, signal);
        const char* name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
        ASSERT_TRUE(ending.ended) << name << ": the window's program outlived the signal";
        EXPECT_EQ(ending.exitCode, 128 + signal) << name << ' ' << ending.err.toStdString();
        expectDatabaseReleased(installation, name);
    }
}

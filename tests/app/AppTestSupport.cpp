/*
 * Helpers for tests that drive the built program as a separate process. They run a program with a
 * time limit and collect its exit code and streams, take a PDF's text with pdftotext, check a
 * Firebird file with gfix, and start the window off-screen. ProgramInstallation copies the program
 * into a test installation, writes its KALDA.INI and builds the year's database, either empty with
 * one client record or filled with generated demo data. run and rows each open and close their own
 * connection, so the database is closed between calls.
 */
#include "AppTestSupport.h"

#include "DemoDatabase.h"
#include "KaldaDatabase.h"
#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace app_testing {

QString builtProgram()
{
    // VEROR_TCEMV8 is a build definition that expands to the built program's path.
    return QStringLiteral(VEROR_TCEMV8);
}

ProgramRun runProgram(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    ProgramRun run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        // A run past its limit is killed and waited on again, so exitCode and both streams are
        // read from a process that has ended.
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    // Uses QProcess's default wait of 30 seconds.
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

void startWindow(QProcess& process, const QString& program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(environment);
    process.start(program, {u"x"_s, u"ana"_s});
}

QString databaseDamage(const QString& database)
{
    const ProgramRun run = runProgram(u"gfix"_s, {u"-v"_s, u"-full"_s, u"-user"_s, u"SYSDBA"_s, database}, 60000);
    // A gfix that failed or ran out of time yields a non-empty message, so a caller testing for
    // empty sees damage in either case.
    if (!run.finished || run.exitCode != 0)
        return u"gfix ended with "_s + QString::number(run.exitCode) + u": "_s + run.out + run.err;
    return (run.out + run.err).trimmed();
}

ProgramInstallation::ProgramInstallation(YearData data, int year) : m_year(year)
{
    QFile::copy(builtProgram(), program());
    m_installation.writeKalda(u"Ano=%1\r\nCaminho_Base_Dados="_s.arg(year) + m_installation.root() + u"\r\n"_s);
    // Another year's folder, as open as the installation's own (the server writes there too).
    if (QDir().mkpath(dataFolder()))
        QFile::setPermissions(dataFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                  | QFile::WriteOther | QFile::ExeOther);
    if (data == YearData::Demo) {
        // The demo generator builds the whole database, so the empty schema and the client insert
        // below are skipped.
        kaldademo::generateDatabase(database(), year, 5000);
        return;
    }
    // The connection returned by createDatabase is closed at once, so the program under test can
    // open the file.
    kaldadb::createDatabase(database())->close();
    run(u"INSERT INTO CADCLI (CGC, CLNT1, CID, MEXER, CONN, CON, PREN, PRE) VALUES ('00.000.000/0001-00', "
        u"'PREFEITURA MUNICIPAL DE TESTE', 'Vila Teste', '2016', 'Maria Contadora', 'Contadora', "
        u"'João Prefeito', 'Prefeito')"_s);
}

QStringList ProgramInstallation::rows(const QString& sql) const
{
    fb::Connection connection(kaldadb::connectionParams(database()));
    connection.open();
    const QStringList result = testing_support::rows(connection, sql);
    connection.close();
    return result;
}

void ProgramInstallation::run(const QString& statements) const
{
    fb::Connection connection(kaldadb::connectionParams(database()));
    connection.open();
    {
        fb::Transaction transaction(connection);
        fb::runScript(transaction, statements);
        // The commit happens inside the block, so the transaction ends before its connection
        // closes.
        transaction.commit();
    }
    connection.close();
}

}  // namespace app_testing

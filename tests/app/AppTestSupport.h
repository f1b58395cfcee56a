#pragma once

#include "FirebirdTestSupport.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace app_testing {

// What a run of the program left: its exit and its two streams.
struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// The program as built.
QString builtProgram();

// Runs `program` and waits for its end (a run that does not end is killed and reported
// as not finished).
ProgramRun runProgram(const QString& program, const QStringList& arguments, int timeoutMs = 180000);

// The text of a PDF, as a reader would copy it.
QString pdfText(const QString& path);

// Starts the window of `program` off-screen, as the user "ana" (the process runs on
// after the call).
void startWindow(QProcess& process, const QString& program);

// What `gfix -v -full` finds wrong in a database file: empty when it is intact.
QString databaseDamage(const QString& database);

// What the year's database holds: the schema and the client record only, or a whole
// generated year of the small demo municipality.
enum class YearData { Empty, Demo };

// An installation of an accounting year (2016 unless told) as the user has it: the
// program beside its KALDA.INI (local mode) and the year's database with the whole schema
// and the client record. The database stays closed, so the program can open it.
class ProgramInstallation {
public:
    explicit ProgramInstallation(YearData data = YearData::Empty, int year = 2016);

    QString program() const { return m_installation.programFolder() + u"tcemv8"_s; }
    QString dataFolder() const { return m_installation.root() + u"ARQ%1/"_s.arg(m_year); }
    QString database() const { return dataFolder() + u"KALDA%1.FDB"_s.arg(m_year); }
    // Where the user's templates live.
    QString templateFolder() const { return m_installation.root() + u"RTM/"_s; }
    // Runs ";"-separated statements and commits.
    void run(const QString& statements) const;
    // The rows a query returns, as testing_support::rows gives them.
    QStringList rows(const QString& sql) const;
    ProgramRun start(const QStringList& arguments) const { return runProgram(program(), arguments); }

private:
    int m_year;
    testing_support::Installation m_installation;
};

}  // namespace app_testing

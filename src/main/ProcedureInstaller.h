#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace core {
class DataModule;
class Prompter;
}  // namespace core

namespace fb {
class Connection;
}

namespace veror {

// Keeps the program's own objects in the year's accounting database: the selectable
// procedures several statements read and the exception ERRO some of them raise.
//
// run() is called once by the main window's creation, with the data module's
// connection open:
// - creates ERRO (empty message) when the database has none; an existing ERRO is left
//   as it is, whatever its message;
// - when a procedure of the IN13, IN14 or IN22 families already carries this release's
//   stamp, does nothing more;
// - otherwise closes the main connection (a procedure it holds could not be replaced),
//   runs the script in one transaction on a second connection to the same database,
//   stamps the procedures in that transaction, commits, reopens the main connection
//   through the data module (with its checks) and tells the user.
// A failure of the script or of its commit is reported to the user in two messages;
// what ran before it is committed and the stamp stays unwritten, so the next start
// tries again. Failures before the script (the checks, the second connection, the
// reopening) are thrown to the caller, for the application handler.
class ProcedureInstaller {
public:
    // The mark of this release's procedures (their description in RDB$PROCEDURES). A
    // new release changes it to force its procedures in.
    static const QString Stamp;

    ProcedureInstaller(core::DataModule& dm, core::Prompter& prompter);

    void run();

    // The script compiled into the program: SET TERM, one CREATE OR ALTER PROCEDURE per
    // procedure, SET TERM back.
    static QString script();
    // The procedures the script creates, in its order.
    static QStringList procedureNames();
    // Those of them that carry the stamp (the IN13, IN14 and IN22 families).
    static QStringList stampedProcedureNames();

private:
    void createErroWhenMissing();
    bool proceduresAreCurrent();
    void install();
    // Runs the script and the stamp on `connection` and commits what ran; the error
    // text of the first failure, if any.
    static std::optional<QString> runScriptAndStamp(fb::Connection& connection);
    void report(const std::optional<QString>& failure);

    core::DataModule& m_dm;
    core::Prompter& m_prompter;
};

}  // namespace veror

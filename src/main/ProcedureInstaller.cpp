#include "ProcedureInstaller.h"

#include "core/DataModule.h"
#include "core/Error.h"
#include "core/Prompter.h"
#include "core/fb/Connection.h"
#include "core/fb/FbError.h"
#include "core/fb/Query.h"
#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

const QString ScriptResource = u":/procedures/procedures.sql"_s;

const QString MessageTitle = u"VER-OR"_s;
// The date of the procedures' release, with its time when a day saw more than one: a
// database stamped with an earlier release gets the new bodies at the next start.
const QString ReleaseDate = u"14.12.2026 22:45"_s;
const QString SuccessMessage =
    u"Atualização das Procedures Realizada com Sucesso!\nData das Procedures: "_s + ReleaseDate;
const QString FailureMessage = u"O seguinte erro ocorreu:"_s;
// Old servers (before 1.5) do not know CREATE OR ALTER: the likeliest cause at a
// municipality, hence the pointer to a newer server.
const QString OldServerMessage =
    u"O erro pode ter ocorrido por você estar utilizando uma versão anterior a versão 1.5 do firebird! faça o "
    u"download da versão atualizada do firebird\nhttps://firebirdsql.org/en/downloads/"_s;

const QString StampedPrefixes[] = {u"SPX_MV_IN13"_s, u"SPX_MV_IN14"_s, u"SPX_MV_IN22"_s};

const QString ErroExistsSql = u"SELECT RDB$EXCEPTION_NAME FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = 'ERRO'"_s;
const QString CreateErroSql = u"CREATE EXCEPTION ERRO ''"_s;

// The stamp is a constant of the program, so it is written into these statements as a
// literal; metadata statements take no parameters.
QString quotedStamp()
{
    return u"'"_s + ProcedureInstaller::Stamp + u"'"_s;
}

QString stampTestSql()
{
    return u"SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES WHERE (RDB$PROCEDURE_NAME LIKE 'SPX_MV_IN13%' OR "
           u"RDB$PROCEDURE_NAME LIKE 'SPX_MV_IN14%' OR RDB$PROCEDURE_NAME LIKE 'SPX_MV_IN22%') AND "
           u"RDB$DESCRIPTION = "_s
        + quotedStamp();
}

// The server's system tables are read-only: a procedure's description is written with
// COMMENT ON, one statement per procedure the script created.
QString stampScript()
{
    QString statements;
    for (const QString& name : ProcedureInstaller::stampedProcedureNames())
        statements += u"COMMENT ON PROCEDURE "_s + name + u" IS "_s + quotedStamp() + u";\n"_s;
    return statements;
}

}  // namespace

const QString ProcedureInstaller::Stamp = u"Última Atualização: "_s + ReleaseDate;

ProcedureInstaller::ProcedureInstaller(core::DataModule& dm, core::Prompter& prompter) : m_dm(dm), m_prompter(prompter)
{}

QString ProcedureInstaller::script()
{
    QFile file(ScriptResource);
    if (!file.open(QIODevice::ReadOnly))
        throw core::InternalFault(u"Script das procedures ausente: "_s + ScriptResource);
    return QString::fromUtf8(file.readAll());
}

QStringList ProcedureInstaller::procedureNames()
{
    static const QRegularExpression created(u"CREATE\\s+OR\\s+ALTER\\s+PROCEDURE\\s+(\\w+)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QRegularExpressionMatch& match : created.globalMatch(script()))
        names.append(match.captured(1).toUpper());
    return names;
}

QStringList ProcedureInstaller::stampedProcedureNames()
{
    QStringList names;
    for (const QString& name : procedureNames())
        for (const QString& prefix : StampedPrefixes)
            if (name.startsWith(prefix))
                names.append(name);
    return names;
}

void ProcedureInstaller::run()
{
    createErroWhenMissing();
    if (!proceduresAreCurrent())
        install();
}

void ProcedureInstaller::createErroWhenMissing()
{
    fb::Query exists(m_dm.Conexao(), ErroExistsSql);
    if (exists.scalar().isNull())
        fb::Query(m_dm.Conexao(), CreateErroSql).execute();
}

bool ProcedureInstaller::proceduresAreCurrent()
{
    fb::Query stamped(m_dm.Conexao(), stampTestSql());
    return !stamped.scalar().isNull();
}

void ProcedureInstaller::install()
{
    fb::Connection scriptConnection(m_dm.Conexao().params());
    scriptConnection.open();
    m_dm.Conexao().close();
    const std::optional<QString> failure = runScriptAndStamp(scriptConnection);
    scriptConnection.close();
    report(failure);
    m_dm.open();
}

std::optional<QString> ProcedureInstaller::runScriptAndStamp(fb::Connection& connection)
{
    fb::Transaction transaction(connection);
    std::optional<QString> failure;
    try {
        fb::runScript(transaction, script());
        fb::runScript(transaction, stampScript());
    } catch (const fb::Error& e) {
        failure = e.message();  // the statements before the failing one are kept
    }
    try {
        transaction.commit();
    } catch (const fb::Error& e) {
        // A procedure in use elsewhere is refused here; nothing is kept then.
        if (!failure)
            failure = e.message();
    }
    return failure;
}

void ProcedureInstaller::report(const std::optional<QString>& failure)
{
    if (!failure) {
        m_prompter.inform(MessageTitle, SuccessMessage, core::MessageIcon::None);
        return;
    }
    m_prompter.inform(MessageTitle, FailureMessage + *failure, core::MessageIcon::None);
    m_prompter.inform(MessageTitle, OldServerMessage, core::MessageIcon::None);
}

}  // namespace veror

/*
 * Sets up the procedure tests' database and helpers. The constructor runs the ERRO exception and
 * the installer's script in one committed transaction on the inherited connection. rows passes
 * through to the shared test support, and errorOf returns the Firebird error message a query
 * raises.
 */
#include "ProcedureDatabase.h"

#include "FirebirdTestSupport.h"

#include "core/fb/FbError.h"
#include "core/fb/Query.h"
#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"
#include "main/ProcedureInstaller.h"

using namespace Qt::StringLiterals;

namespace procedures_test {

ProcedureDatabase::ProcedureDatabase()
{
    fb::Transaction transaction(connection());
    fb::runScript(transaction, u"CREATE EXCEPTION ERRO '';\n"_s + veror::ProcedureInstaller::script());
    transaction.commit();
}

QStringList ProcedureDatabase::rows(const QString& sql)
{
    return testing_support::rows(connection(), sql);
}

QString errorOf(fb::Connection& connection, const QString& sql)
{
    try {
        fb::Query query(connection, sql);
        query.execute();
        // Every row is fetched because a selectable procedure can raise its error while rows are
        // read, after execute has returned.
        while (query.next()) {
        }
    } catch (const fb::Error& e) {
        return e.message();
    }
    return {};
}

}  // namespace procedures_test

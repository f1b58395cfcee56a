/*
 * Builds the accounting database from schema scripts stored in the program's Qt resources. The
 * scripts run in one committed transaction, and index statistics can be recomputed afterwards.
 * createDatabase chains connectionParams, Connection::create and loadSchema, so the connection it
 * returns already holds the whole schema.
 */
#include "KaldaDatabase.h"

#include "core/Error.h"
#include "core/fb/Query.h"
#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kaldadb {
namespace {

// Reads a script stored under :/kaldadb/schema/ in the program's resources; a missing one throws
// core::Error naming that path.
QString readResource(const QString& name)
{
    QFile file(u":/kaldadb/schema/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        throw core::Error(u"Script do banco de dados não encontrado: "_s + file.fileName());
    return QString::fromUtf8(file.readAll());
}

}  // namespace

fb::ConnectionParams connectionParams(const QString& path)
{
    return fb::ConnectionParams{path, u"FBCLIENT.DLL"_s, QString::fromUtf16(DatabaseUser), QString(), QString()};
}

QString schemaScript()
{
    // The newline keeps the last line of tables.sql apart from the first line of routines.sql.
    return readResource(u"tables.sql"_s) + u'\n' + readResource(u"routines.sql"_s);
}

void loadSchema(fb::Connection& connection)
{
    fb::Transaction transaction(connection);
    fb::runScript(transaction, schemaScript());
    transaction.commit();
}

std::unique_ptr<fb::Connection> createDatabase(const QString& path, const QByteArray& characterSet)
{
    auto connection = std::make_unique<fb::Connection>(connectionParams(path));
    connection->create(characterSet);
    loadSchema(*connection);
    return connection;
}

void refreshIndexStatistics(fb::Connection& connection)
{
    QStringList indexes;
    // TRIM strips the padding of the fixed-width name column, and the flag filter leaves out the
    // engine's own indexes. All names are read before any SET STATISTICS runs, and the quotes keep
    // each name's exact case.
    fb::Query names(connection,
                    u"SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s);
    names.execute();
    while (names.next())
        indexes.append(names.value(0).toString());
    for (const QString& index : indexes)
        fb::Query(connection, u"SET STATISTICS INDEX \""_s + index + u"\""_s).execute();
}

}  // namespace kaldadb

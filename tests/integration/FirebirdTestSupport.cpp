/*
 * Builds the on-disk fixtures the integration tests share: a scratch database in a temporary
 * folder, a fake installation with a program folder and a year database, and the schemas they
 * need. Files and folders are opened to every user right after they are made, because the server
 * of the network tests runs as another process. A round-trip helper inserts two rows covering
 * every column type through bound parameters and reads them back. This lets the same check run
 * over an embedded connection or through the server.
 */
#include "FirebirdTestSupport.h"

#include "core/fb/Query.h"
#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Decimal;

namespace testing_support {
namespace {

// The network-mode server runs as another process: it must be able to open the files.
void openToEveryone(const QString& path)
{
    // Owner and others get read, write and execute, while the group bits are left unset.
    QFile::setPermissions(path,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::WriteOther
                              | QFile::ExeOther);
}

}  // namespace

fb::ConnectionParams databaseParams(const QString& database)
{
    return fb::ConnectionParams{database, u"FBCLIENT.DLL"_s, u"VAZBRBNL0"_s, u"mulb"_s, u"RoleName"_s};
}

// Reads every row to the end. A double column prints with two fixed decimals, so 100.1 gives
// "100.10", and hand-written expectations need not match binary fractions; every other value uses
// its own toString.
QStringList rows(fb::Connection& connection, const QString& sql)
{
    fb::Query query(connection, sql);
    query.execute();
    QStringList result;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.columnCount(); ++i) {
            const core::Value& value = query.value(i);
            values << (std::holds_alternative<double>(value.storage()) ? QString::number(value.toDouble(), 'f', 2)
                                                                       : value.toString());
        }
        result << values.join(u" | "_s);
    }
    return result;
}

QString networkServer()
{
    return qEnvironmentVariable("VEROR_TEST_FB_SERVER");
}

// The initializer list relies on m_folder being declared before m_folderPath and m_path, since it
// reads m_folder.path(). The folder path ends in a slash, so the file name appends directly.
ScratchDatabase::ScratchDatabase()
    : m_folderPath(m_folder.path() + u'/'), m_path(m_folderPath + u"TESTE.FDB"_s),
      m_connection(std::make_unique<fb::Connection>(databaseParams(m_path)))
{
    m_connection->create();
    openToEveryone(m_path);
    openToEveryone(m_folder.path());
}

ScratchDatabase::~ScratchDatabase()
{
    m_connection->close();
}

void ScratchDatabase::run(const QString& script)
{
    // The commit is reached only if runScript returns, so a failing script leaves nothing
    // committed by this call.
    fb::Transaction transaction(*m_connection);
    fb::runScript(transaction, script);
    transaction.commit();
}

const QString RoundTripSchema = uR"(
CREATE TABLE T (
  ID INTEGER NOT NULL PRIMARY KEY,
  NOME VARCHAR(30),
  SIGLA CHAR(5),
  VALOR NUMERIC(15,2),
  TAXA NUMERIC(18,4),
  QTD SMALLINT,
  REAL_ DOUBLE PRECISION,
  DIA DATE,
  MOMENTO TIMESTAMP,
  OBS BLOB SUB_TYPE TEXT);
)"_s;

void insertRoundTripRow(fb::Connection& connection, int id, const core::Value& nome, const core::Value& valor)
{
    fb::Query insert(connection,
                     u"INSERT INTO T (ID, NOME, SIGLA, VALOR, TAXA, QTD, REAL_, DIA, MOMENTO, OBS) "
                     u"VALUES (:ID, :NOME, :NOME, :VALOR, :VALOR, :ID, :VALOR, :DIA, :MOMENTO, :OBS)"_s);
    // One bind fills every occurrence of a name: :ID also feeds QTD, :NOME feeds SIGLA, and :VALOR
    // feeds TAXA and REAL_. Since :ID is bound as "id", parameter names must match regardless of
    // case.
    insert.bind(u"id"_s, id).bind(u"NOME"_s, nome).bind(u"VALOR"_s, valor);
    insert.bind(u"DIA"_s, QDate(2016, 3, 31)).bind(u"MOMENTO"_s, QDateTime(QDate(2016, 2, 29), QTime(13, 45, 10)));
    insert.bind(u"OBS"_s, u"Observação do mês\ncom duas linhas"_s);
    insert.execute();
}

void checkRoundTrip(fb::Connection& connection)
{
    // Decimal(123456789012, 2) is 1234567890.12, which fits NUMERIC(15,2) and reads back from TAXA
    // as 1234567890.1200.
    insertRoundTripRow(connection, 1, u"Ação"_s, Decimal(123456789012, 2));
    insertRoundTripRow(connection, 2, core::Value(), Decimal(-5, 3));  // -0.005 → -0.01 in a 2-decimal column

    fb::Query select(connection, u"SELECT * FROM T ORDER BY ID"_s);
    select.execute();
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.value(u"NOME"_s).toString(), u"Ação"_s);
    EXPECT_EQ(select.value(u"SIGLA"_s).toString(), u"Ação "_s);  // CHAR keeps its padding
    EXPECT_EQ(select.value(u"VALOR"_s), core::Value(Decimal(123456789012, 2)));
    EXPECT_EQ(select.value(u"TAXA"_s).toDecimal().toString(), u"1234567890.1200"_s);
    EXPECT_EQ(select.value(u"QTD"_s), core::Value(std::int64_t{1}));
    EXPECT_DOUBLE_EQ(select.value(u"REAL_"_s).toDouble(), 1234567890.12);
    EXPECT_EQ(select.value(u"DIA"_s).toDate(), QDate(2016, 3, 31));
    EXPECT_EQ(select.value(u"MOMENTO"_s), core::Value(QDateTime(QDate(2016, 2, 29), QTime(13, 45, 10))));
    EXPECT_EQ(select.value(u"OBS"_s).toString(), u"Observação do mês\ncom duas linhas"_s);
    // Column lookup by name ignores case here as well, and the metadata keeps the declared scale
    // and length.
    EXPECT_EQ(select.column(select.columnIndex(u"valor"_s)).scale, 2);
    EXPECT_EQ(select.column(select.columnIndex(u"SIGLA"_s)).length, 5);

    ASSERT_TRUE(select.next());
    EXPECT_TRUE(select.value(u"NOME"_s).isNull());
    EXPECT_EQ(select.value(u"VALOR"_s).toDecimal().toString(), u"-0.01"_s);
    EXPECT_FALSE(select.next());

    fb::Query sum(connection, u"SELECT SUM(VALOR) FROM T"_s);
    // 1234567890.12 + (-0.01) = 1234567890.11, so the sum must stay exact at two decimals.
    EXPECT_EQ(sum.scalar().toDecimal().toString(), u"1234567890.11"_s);
}

const QString NotFound2016 = u"Base de Dados do sistema não encontrada KALDA2016.FDB!!! O Sistema será finalizado."_s;

namespace {

// ORDPAG takes positional inserts of (ORDPG, COMP) and CHEQORD takes (ORDPG, CONTA, CHEQN, VALOR),
// while RATEIO_PAGAMENTO is filled by named columns.
const QString DataModuleTables = uR"(
CREATE TABLE ORDPAG (ORDPG INTEGER NOT NULL PRIMARY KEY, COMP CHAR(1));
CREATE TABLE CHEQORD (ORDPG INTEGER NOT NULL, CONTA VARCHAR(12), CHEQN VARCHAR(6), VALOR DOUBLE PRECISION);
CREATE TABLE RATEIO_PAGAMENTO (ORDPG INTEGER, PKEMP INTEGER, CONTA VARCHAR(12), DTLAN DATE, VALOR NUMERIC(15,2));
CREATE TABLE MV_OBS (INS VARCHAR(4) NOT NULL, ANEXO VARCHAR(4) NOT NULL, ANO INTEGER NOT NULL, MES INTEGER NOT NULL,
                     OBS BLOB SUB_TYPE TEXT, PRIMARY KEY (INS, ANEXO, ANO, MES));
)"_s;

}  // namespace

Installation::Installation()
{
    // The program folder keeps its default permissions; only the folders leading to the database
    // are opened to others.
    QDir().mkpath(programFolder());
    QDir().mkpath(root() + u"ARQ2016"_s);
    for (const QString& folder : {m_dir.path(), root(), root() + u"ARQ2016"_s})
        openToEveryone(folder);
}

void Installation::writeKalda(const QString& body) const
{
    QFile file(programFolder() + u"KALDA.INI"_s);
    // WriteOnly replaces any earlier content. The [KALDA] header and its CRLF are added here, so
    // callers write only the entries.
    file.open(QIODevice::WriteOnly);
    file.write((u"[KALDA]\r\n"_s + body).toUtf8());
}

void Installation::createDatabase() const
{
    // The file is created through a local connection with no server prefix, even for the network
    // tests, which later reach the same file through the server.
    fb::Connection connection(databaseParams(database()));
    connection.create();
    fb::Transaction transaction(connection);
    fb::runScript(transaction, DataModuleTables);
    transaction.commit();
    openToEveryone(database());
}

}  // namespace testing_support

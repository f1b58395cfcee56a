#include "FirebirdTestSupport.h"

#include "core/fb/FbError.h"
#include "core/fb/Query.h"
#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Decimal;
using testing_support::ScratchDatabase;

namespace {

const QString Schema = uR"(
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

void insertRow(fb::Connection& connection, int id, const core::Value& nome, const core::Value& valor)
{
    fb::Query insert(connection, u"INSERT INTO T (ID, NOME, SIGLA, VALOR, TAXA, QTD, REAL_, DIA, MOMENTO, OBS) "
                                 u"VALUES (:ID, :NOME, :NOME, :VALOR, :VALOR, :ID, :VALOR, :DIA, :MOMENTO, :OBS)"_s);
    insert.bind(u"id"_s, id).bind(u"NOME"_s, nome).bind(u"VALOR"_s, valor);
    insert.bind(u"DIA"_s, QDate(2016, 3, 31)).bind(u"MOMENTO"_s, QDateTime(QDate(2016, 2, 29), QTime(13, 45, 10)));
    insert.bind(u"OBS"_s, u"Observação do mês\ncom duas linhas"_s);
    insert.execute();
}

void checkRoundTrip(fb::Connection& connection)
{
    insertRow(connection, 1, u"Ação"_s, Decimal(123456789012, 2));
    insertRow(connection, 2, core::Value(), Decimal(-5, 3));  // -0.005 → -0.01 in a 2-decimal column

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
    EXPECT_EQ(select.column(select.columnIndex(u"valor"_s)).scale, 2);
    EXPECT_EQ(select.column(select.columnIndex(u"SIGLA"_s)).length, 5);

    ASSERT_TRUE(select.next());
    EXPECT_TRUE(select.value(u"NOME"_s).isNull());
    EXPECT_EQ(select.value(u"VALOR"_s).toDecimal().toString(), u"-0.01"_s);
    EXPECT_FALSE(select.next());

    fb::Query sum(connection, u"SELECT SUM(VALOR) FROM T"_s);
    EXPECT_EQ(sum.scalar().toDecimal().toString(), u"1234567890.11"_s);
}

}  // namespace

TEST(FirebirdConnection, EmbeddedRoundTripKeepsValuesExact)
{
    ScratchDatabase db;
    db.run(Schema);
    checkRoundTrip(db.connection());
}

TEST(FirebirdConnection, NetworkModeRoundTrip)
{
    const QString server = testing_support::networkServer();
    if (server.isEmpty())
        GTEST_SKIP() << "no Firebird server was started for this run (VEROR_TEST_FB_SERVER)";
    ScratchDatabase db;
    db.run(Schema);
    db.connection().close();
    fb::Connection remote(testing_support::databaseParams(server + u':' + db.path()));
    remote.open();
    checkRoundTrip(remote);
}

TEST(FirebirdConnection, QuotesTypedByTheUserStayInsideTheValue)
{
    ScratchDatabase db;
    db.run(Schema);
    insertRow(db.connection(), 1, u"Saúde"_s, Decimal(100, 0));
    for (const QString& typed : {u"x' OR '1'='1"_s, u"'; DELETE FROM T; --"_s, u"%' OR NOME LIKE '%"_s}) {
        fb::Query select(db.connection(), u"SELECT COUNT(*) FROM T WHERE NOME LIKE :V || '%'"_s);
        select.bind(u"V"_s, typed);
        EXPECT_EQ(select.scalar().toInt(), 0) << typed.toStdString();
    }
    fb::Query count(db.connection(), u"SELECT COUNT(*) FROM T"_s);
    EXPECT_EQ(count.scalar().toInt(), 1);
}

TEST(FirebirdConnection, ErrorsCarryServerTextAndCodes)
{
    ScratchDatabase db;
    try {
        fb::Query select(db.connection(), u"SELECT * FROM NAO_EXISTE"_s);
        FAIL() << "expected an error";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.message().contains(u"Table unknown\nNAO_EXISTE\n"_s)) << e.what();
        EXPECT_EQ(e.code(), 335544569);  // Dynamic SQL Error
        EXPECT_TRUE(e.hasCode(335544580));  // table unknown
        EXPECT_EQ(e.source(), fb::ErrorSource::Statement);
        EXPECT_EQ(e.kind(), core::ErrorKind::Other);
    }
    fb::Connection missing(testing_support::databaseParams(db.folder() + u"NAO_EXISTE.FDB"_s));
    EXPECT_THROW(missing.open(), fb::Error);
}

TEST(FirebirdConnection, UncommittedTransactionRollsBack)
{
    ScratchDatabase db;
    db.run(Schema);
    {
        fb::Transaction transaction(db.connection());
        fb::Query insert(transaction, u"INSERT INTO T (ID) VALUES (?)"_s);
        insert.bind(0, 7).execute();
    }
    fb::Query count(db.connection(), u"SELECT COUNT(*) FROM T"_s);
    EXPECT_EQ(count.scalar().toInt(), 0);
}

TEST(FirebirdScript, RunsProcedureBodiesInOneTransaction)
{
    ScratchDatabase db;
    db.run(Schema);
    fb::Transaction transaction(db.connection());
    fb::runScript(transaction, uR"(
SET TERM ^ ;
CREATE OR ALTER PROCEDURE DOBRO (X NUMERIC(15,2)) RETURNS (Y NUMERIC(15,2), TEXTO VARCHAR(20)) AS
BEGIN
  Y = X * 2;
  TEXTO = 'a;b';  /* a ; inside a body and a literal */
  SUSPEND;
END^
SET TERM ; ^
)"_s);
    transaction.commit();

    fb::Query select(db.connection(), u"SELECT Y, TEXTO FROM DOBRO(:X)"_s);
    select.bind(u"X"_s, Decimal(1005, 2)).execute();
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.value(0).toDecimal().toString(), u"20.10"_s);
    EXPECT_EQ(select.value(1).toString(), u"a;b"_s);
}

TEST(FirebirdScript, FailingStatementReportsItsCodeAndKeepsWhatRan)
{
    ScratchDatabase db;
    fb::Transaction transaction(db.connection());
    try {
        fb::runScript(transaction, u"CREATE TABLE A (X INTEGER);\nCREATE TABLE A (X INTEGER);\n"_s);
        FAIL() << "expected an error";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.source(), fb::ErrorSource::Script);
        EXPECT_EQ(e.kind(), core::ErrorKind::FirebirdCode);
        EXPECT_NE(e.code(), 0);
    }
    transaction.commit();  // what ran before the failure is kept
    fb::Query count(db.connection(), u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'A'"_s);
    EXPECT_EQ(count.scalar().toInt(), 1);
}

#include "FirebirdTestSupport.h"

#include "core/fb/FbError.h"
#include "core/fb/Query.h"
#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Decimal;
using testing_support::ScratchDatabase;

namespace {}  // namespace

TEST(FirebirdConnection, EmbeddedRoundTripKeepsValuesExact)
{
    ScratchDatabase db;
    db.run(testing_support::RoundTripSchema);
    testing_support::checkRoundTrip(db.connection());
}

TEST(FirebirdConnection, QuotesTypedByTheUserStayInsideTheValue)
{
    ScratchDatabase db;
    db.run(testing_support::RoundTripSchema);
    testing_support::insertRoundTripRow(db.connection(), 1, u"Saúde"_s, Decimal(100, 0));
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
        EXPECT_EQ(e.code(), 335544569);     // Dynamic SQL Error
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
    db.run(testing_support::RoundTripSchema);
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
    db.run(testing_support::RoundTripSchema);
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

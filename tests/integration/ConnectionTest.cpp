/*
 * Integration tests of the Firebird layer against scratch databases. They check that values
 * round-trip exactly, that bound parameters stay data, that another process can attach beside this
 * one, and that errors carry the server's message and codes. They also check that an uncommitted
 * transaction rolls back and that scripts create procedures and report failures. Each test makes
 * its own ScratchDatabase, so nothing is shared between them. Queries run either on the connection
 * directly or inside an explicit Transaction, which then decides whether the work is kept.
 */
#include "FirebirdTestSupport.h"

#include "core/fb/FbError.h"
#include "core/fb/Query.h"
#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;
using core::Decimal;
using testing_support::ScratchDatabase;

namespace {}  // namespace

TEST(FirebirdConnection, EmbeddedRoundTripKeepsValuesExact)
{
    ScratchDatabase db;
    db.run(testing_support::RoundTripSchema);
    // checkRoundTrip stores and reads back values of the round-trip schema's columns on this
    // connection.
    testing_support::checkRoundTrip(db.connection());
}

TEST(FirebirdConnection, QuotesTypedByTheUserStayInsideTheValue)
{
    ScratchDatabase db;
    db.run(testing_support::RoundTripSchema);
    // One row named Saúde, so typed text that escaped its parameter and matched would push a count
    // above 0.
    testing_support::insertRoundTripRow(db.connection(), 1, u"Saúde"_s, Decimal(100, 0));
    for (const QString& typed : {u"x' OR '1'='1"_s, u"'; DELETE FROM T; --"_s, u"%' OR NOME LIKE '%"_s}) {
        // The typed text is bound as :V and only joined to '%' by the server, so its quotes and
        // SQL words are compared as plain characters.
        fb::Query select(db.connection(), u"SELECT COUNT(*) FROM T WHERE NOME LIKE :V || '%'"_s);
        select.bind(u"V"_s, typed);
        EXPECT_EQ(select.scalar().toInt(), 0) << typed.toStdString();
    }
    fb::Query count(db.connection(), u"SELECT COUNT(*) FROM T"_s);
    // The DELETE inside the second string never ran: the one row is still there.
    EXPECT_EQ(count.scalar().toInt(), 1);
}

// The embedded engine keeps one page cache per attachment: while this program is in a
// year's file, another program (here the engine's own query tool, on the same root) gets
// in beside it and reads what this one committed; with a cache shared within the
// process the engine would hold the file for this program alone.
TEST(FirebirdConnection, EmbeddedEngineLetsAnotherProgramInBeside)
{
    ScratchDatabase db;
    db.run(u"CREATE TABLE T (N INTEGER)"_s);
    db.run(u"INSERT INTO T VALUES (42)"_s);
    const QString root = qEnvironmentVariable("FIREBIRD");
    // Makes sure the variable points at the engine folder the tests set up, so isql attaches
    // through the same engine.
    ASSERT_TRUE(root.contains(u"/ver-or/firebird-"_s)) << root.toStdString();

    QProcess isql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"FIREBIRD"_s, root);
    isql.setProcessEnvironment(environment);
    // isql reads the SELECT from standard input; closing the write channel ends that input so it
    // exits.
    isql.start(u"isql-fb"_s, {u"-q"_s, u"-user"_s, u"SYSDBA"_s, db.path()});
    isql.write("SELECT 'N=' || N FROM T;\n");
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(30000));
    // Both streams are read, so an error from isql shows in the failure message.
    const QString output = QString::fromUtf8(isql.readAllStandardOutput() + isql.readAllStandardError());
    EXPECT_TRUE(output.contains(u"N=42"_s)) << output.toStdString();
    // This connection still works after the other process has read the table.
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
    // Opening a database file that does not exist throws fb::Error from open(), not from the
    // constructor.
    fb::Connection missing(testing_support::databaseParams(db.folder() + u"NAO_EXISTE.FDB"_s));
    EXPECT_THROW(missing.open(), fb::Error);
}

TEST(FirebirdConnection, UncommittedTransactionRollsBack)
{
    ScratchDatabase db;
    db.run(testing_support::RoundTripSchema);
    {
        // The transaction is destroyed at the closing brace without a commit, which discards the
        // insert.
        fb::Transaction transaction(db.connection());
        fb::Query insert(transaction, u"INSERT INTO T (ID) VALUES (?)"_s);
        // Parameter 0 is the single positional placeholder.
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
    // SET TERM switches the terminator to ^, so the semicolons in the body and in the string
    // literal do not split the statement.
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
    // Decimal(1005, 2) is 10.05; doubled it is 20.10, compared as text so the scale is checked
    // too.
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
        // The second CREATE fails because table A already exists.
        fb::runScript(transaction, u"CREATE TABLE A (X INTEGER);\nCREATE TABLE A (X INTEGER);\n"_s);
        FAIL() << "expected an error";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.source(), fb::ErrorSource::Script);
        EXPECT_EQ(e.kind(), core::ErrorKind::FirebirdCode);
        // The script error keeps the server's nonzero code.
        EXPECT_NE(e.code(), 0);
    }
    transaction.commit();  // what ran before the failure is kept
    // Exactly one table A exists, the one the first statement created.
    fb::Query count(db.connection(), u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'A'"_s);
    EXPECT_EQ(count.scalar().toInt(), 1);
}

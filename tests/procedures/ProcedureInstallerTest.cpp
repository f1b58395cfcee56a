// The installation of the program's procedures at start, on a year database reached
// through KALDA.INI as the program reaches it.
#include "FirebirdTestSupport.h"
#include "KaldaDatabase.h"
#include "TextPrinter.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "main/ProcedureInstaller.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::RecordingPrompter;
using veror::ProcedureInstaller;

namespace {

const QString Success = u"Atualização das Procedures Realizada com Sucesso!\nData das Procedures: 14.12.2026 22:45"_s;
const QString OldServer =
    u"O erro pode ter ocorrido por você estar utilizando uma versão anterior a versão 1.5 do firebird! faça o "
    u"download da versão atualizada do firebird\nhttps://firebirdsql.org/en/downloads/"_s;

// The twenty procedures, in the order the script creates them.
const QStringList AllProcedures = {
    u"MVE"_s,
    u"MVS"_s,
    u"SPX_MV_IN13_TC08"_s,
    u"SPX_MV_IN13_TC10"_s,
    u"SPX_MV_IN13_TC13"_s,
    u"SPX_MV_IN13_TC18"_s,
    u"SPX_MV_IN13_TC22"_s,
    u"SPX_MV_IN13_TC23"_s,
    u"SPX_MV_IN13_TC38"_s,
    u"SPX_MV_IN14_TC06"_s,
    u"SPX_MV_IN14_TC11"_s,
    u"SPX_MV_IN14_TC16"_s,
    u"SPX_MV_IN22_TC03"_s,
    u"SPX_MV_IN22_TC08A"_s,
    u"SPX_MV_IN22_TC09A"_s,
    u"SPX_MV_IN22_TC11C"_s,
    u"SPX_MV_GER_ANALISE_APLICACAO"_s,
    u"SPX_MV_GER_ANALISE_ORGAO"_s,
    u"SPX_MV_GER_ANALISE_FUNCAO"_s,
    u"SPX_MV_GER_ANALISE_PROGRAMA"_s,
};

// The stamp is carried by the IN13, IN14 and IN22 families only: fourteen of the twenty.
const QStringList StampedProcedures = AllProcedures.mid(2, 14);

QStringList column(fb::Connection& connection, const QString& sql)
{
    fb::Query query(connection, sql);
    query.execute();
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// The year 2016 of an installation, with the accounting schema, opened by the data
// module as at the program's start.
class YearDatabase {
public:
    YearDatabase()
    {
        kaldadb::createDatabase(m_installation.database());
        m_installation.writeKalda(u"Ano=2016\r\nCaminho_Base_Dados="_s + m_installation.root() + u"\r\nDLL=\r\n"_s);
        m_dm.open();
    }

    void run(const QString& sql) { fb::Query(m_dm.Conexao(), sql).execute(); }
    void install() { ProcedureInstaller(m_dm, prompter).run(); }
    fb::Connection& connection() { return m_dm.Conexao(); }

    QStringList programProcedures()
    {
        return column(connection(),
                      u"SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME "
                      u"STARTING WITH 'SPX_MV_' OR RDB$PROCEDURE_NAME IN ('MVE', 'MVS') ORDER BY 1"_s);
    }
    QStringList stampedProcedures()
    {
        return column(connection(),
                      u"SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE RDB$DESCRIPTION = "
                      u"'Última Atualização: 14.12.2026 22:45' ORDER BY 1"_s);
    }
    QStringList erroMessages()
    {
        return column(connection(), u"SELECT RDB$MESSAGE FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = 'ERRO'"_s);
    }

    RecordingPrompter prompter;

private:
    testing_support::Installation m_installation;
    core::DataModule m_dm{core::Folders(m_installation.programFolder()), prompter,
                          core::DatabaseCredentials{u"VAZBRBNL0"_s, u"mulb"_s, u"RoleName"_s}};
};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

}  // namespace

TEST(ProcedureInstaller, TheScriptCreatesTheTwentyProceduresInOrder)
{
    EXPECT_EQ(ProcedureInstaller::procedureNames(), AllProcedures);
    EXPECT_EQ(ProcedureInstaller::stampedProcedureNames(), StampedProcedures);
    EXPECT_EQ(ProcedureInstaller::Stamp, u"Última Atualização: 14.12.2026 22:45"_s);
    const QString script = ProcedureInstaller::script();
    EXPECT_TRUE(script.startsWith(u"SET TERM ^ ;\n"_s));
    EXPECT_TRUE(script.endsWith(u"SET TERM ; ^\n"_s));
}

TEST(ProcedureInstaller, FreshDatabaseGetsErroAndAllProceduresStampedThenTheNextStartRunsNothing)
{
    YearDatabase year;
    ASSERT_TRUE(year.erroMessages().isEmpty());
    ASSERT_TRUE(year.programProcedures().isEmpty());

    year.install();
    EXPECT_EQ(year.erroMessages(), QStringList{QString()});
    EXPECT_EQ(year.programProcedures(), sorted(AllProcedures));
    EXPECT_EQ(year.stampedProcedures(), sorted(StampedProcedures));
    EXPECT_EQ(year.prompter.texts(), QStringList{Success});
    EXPECT_EQ(year.prompter.shown.front().title, u"VER-OR"_s);
    // The main connection was closed for the script and is open again.
    EXPECT_TRUE(year.connection().isOpen());

    // A later start finds the stamp: no script, no message.
    year.prompter.shown.clear();
    year.install();
    EXPECT_TRUE(year.prompter.shown.empty());
}

TEST(ProcedureInstaller, OneStampedProcedureIsEnoughToRunNothing)
{
    YearDatabase year;
    year.run(u"CREATE PROCEDURE SPX_MV_IN22_TC03 RETURNS (X INTEGER) AS BEGIN X = 1; SUSPEND; END"_s);
    year.run(u"COMMENT ON PROCEDURE SPX_MV_IN22_TC03 IS 'Última Atualização: 14.12.2026 22:45'"_s);

    year.install();
    EXPECT_TRUE(year.prompter.shown.empty());
    EXPECT_EQ(year.programProcedures(), QStringList{u"SPX_MV_IN22_TC03"_s});
    // The exception is made sure of before the stamp is looked at.
    EXPECT_EQ(year.erroMessages(), QStringList{QString()});
    EXPECT_TRUE(year.connection().isOpen());
}

// An older stamp marks bodies older than this program's (those of 23.10.2012 summed with
// operators that drop a commitment without type or a missing amount): they are replaced.
TEST(ProcedureInstaller, AnOlderStampDoesNotCount)
{
    for (const QString& older : {u"Última Atualização: 01.02.2010"_s, u"Última Atualização: 23.10.2012"_s}) {
        SCOPED_TRACE(older.toStdString());
        YearDatabase year;
        year.run(u"CREATE PROCEDURE SPX_MV_IN13_TC08 RETURNS (X INTEGER) AS BEGIN X = 1; SUSPEND; END"_s);
        year.run(u"COMMENT ON PROCEDURE SPX_MV_IN13_TC08 IS '"_s + older + u"'"_s);

        year.install();
        EXPECT_EQ(year.prompter.texts(), QStringList{Success});
        EXPECT_EQ(year.stampedProcedures(), sorted(StampedProcedures));
    }
}

TEST(ProcedureInstaller, AnExistingErroKeepsItsMessage)
{
    YearDatabase year;
    year.run(u"CREATE EXCEPTION ERRO 'Erro do sistema de contabilidade'"_s);

    year.install();
    EXPECT_EQ(year.erroMessages(), QStringList{u"Erro do sistema de contabilidade"_s});
    EXPECT_EQ(year.programProcedures(), sorted(AllProcedures));
}

TEST(ProcedureInstaller, ScriptErrorShowsTwoMessagesKeepsWhatRanAndTheNextStartTriesAgain)
{
    YearDatabase year;
    // A database without the warehouse table: the stock procedure, fifth of the script,
    // cannot be compiled.
    year.run(u"DROP TABLE ICADREQ"_s);

    year.install();
    const QStringList texts = year.prompter.texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith(u"O seguinte erro ocorreu:unsuccessful metadata update"_s))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(u"SPX_MV_IN13_TC13"_s)) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(u"ICADREQ"_s)) << texts[0].toStdString();
    EXPECT_EQ(texts[1], OldServer);
    // The four procedures before the failing one were committed; nothing after it ran
    // and nothing carries the stamp.
    EXPECT_EQ(year.programProcedures(), sorted(AllProcedures.mid(0, 4)));
    EXPECT_TRUE(year.stampedProcedures().isEmpty());
    EXPECT_TRUE(year.connection().isOpen());

    // Once the table is back, the next start installs everything and stamps it.
    year.run(u"CREATE TABLE ICADREQ (ITEM INTEGER NOT NULL PRIMARY KEY, REQUI INTEGER, CADPRO VARCHAR(11), "
             u"QUAN1 NUMERIC(15,3), QUAN2 NUMERIC(15,3), VATO1 NUMERIC(15,2), VATO2 NUMERIC(15,2), "
             u"DESTINO VARCHAR(9))"_s);
    year.prompter.shown.clear();
    year.install();
    EXPECT_EQ(year.prompter.texts(), QStringList{Success});
    EXPECT_EQ(year.programProcedures(), sorted(AllProcedures));
    EXPECT_EQ(year.stampedProcedures(), sorted(StampedProcedures));
}

/*
 * Exercises ConfigReport and GetOrdenador against a scratch Firebird database that holds one
 * TABEMPRESA row, unit 12, and a temporary folder for CONFIG.INI. Each apply call starts from a
 * fresh RunContext with only the group set, so every expectation reflects the file and the
 * database alone. The tests cover the defaults with no file, the overrides read from it, and how a
 * typed group is matched to a unit.
 */
#include "FirebirdTestSupport.h"

#include "core/fb/Query.h"
#include "main/OutputSettings.h"
#include "main/RunContext.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.run(u"CREATE TABLE TABEMPRESA (EMPRESA INTEGER NOT NULL PRIMARY KEY, NOME_ORDENA VARCHAR(40), "
               u"CARGO_ORDENA VARCHAR(40), CPF_ORDENA VARCHAR(14));"_s);
        db.run(u"INSERT INTO TABEMPRESA VALUES (12, 'Ana Ordenadora', 'Secretária de Saúde', '000');"_s);
    }
    void writeConfig(const QByteArray& body)
    {
        QFile file(folder.path() + u"/CONFIG.INI"_s);
        file.open(QIODevice::WriteOnly);
        // The body follows a [TCEMV] section line ending in CRLF, so the keys written by a test
        // fall under that section.
        file.write("[TCEMV]\r\n" + body);
    }
    veror::RunContext apply(const QString& group)
    {
        veror::RunContext context;
        context.vinculo.grupo = group;
        // The folder is passed with a trailing slash; the same database connection serves the
        // officer lookup.
        veror::ConfigReport(context, folder.path() + u'/', db.connection());
        return context;
    }

    testing_support::ScratchDatabase db;
    QTemporaryDir folder;
};

}  // namespace

TEST_F(Settings, ConfigReportAppliesTheFile)
{
    auto context = apply(u"12"_s);  // no CONFIG.INI: preview, one copy, officer
    EXPECT_TRUE(context.preview);
    EXPECT_EQ(context.copies, 1);
    EXPECT_EQ(context.officerName, u"Ana Ordenadora"_s);
    EXPECT_EQ(context.officerOffice, u"Secretária de Saúde"_s);

    // Each value is read without regard to case: "nao" turns the preview off and "NAO" turns the
    // officer off, which leaves the officer name empty.
    writeConfig("IMPVISUALIZAR=nao\r\nIMPCOPIAS=3\r\nIMPORDENADOR=NAO\r\nTC02ORDEM=2\r\n");
    context = apply(u"12"_s);
    EXPECT_FALSE(context.preview);
    EXPECT_EQ(context.copies, 3);
    EXPECT_EQ(context.officerName, QString());
    EXPECT_EQ(context.tc02Ordem, 2);
}

TEST_F(Settings, OfficerOfTheTypedGroup)
{
    EXPECT_EQ(veror::GetOrdenador(db.connection(), u"  "_s).name, QString());  // no group
    EXPECT_EQ(veror::GetOrdenador(db.connection(), u"13"_s).name, QString());  // a unit without a row
    EXPECT_EQ(veror::GetOrdenador(db.connection(), u"12"_s).name, u"Ana Ordenadora"_s);
    // The group is compared as a number, so "012" finds unit 12 just as "12" does.
    EXPECT_EQ(veror::GetOrdenador(db.connection(), u"012"_s).name, u"Ana Ordenadora"_s);
    // A group that is not a number names no unit: no officer, and the statement still runs.
    EXPECT_EQ(veror::GetOrdenador(db.connection(), u"A1"_s).name, QString());
    EXPECT_EQ(veror::GetOrdenador(db.connection(), u"1 OR 1=1"_s).name, QString());
}

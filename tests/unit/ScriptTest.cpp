/*
 * Tests the SQL script helpers: splitScript cuts a script into statements, and parseParameters
 * turns named parameters into positional "?" markers.
 */
#include "core/fb/Query.h"
#include "core/fb/ScriptRunner.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ScriptSplit, TerminatorsLiteralsAndComments)
{
    // SET TERM changes the terminator to "^" and back, in either case. Semicolons inside quotes or
    // comments never split, SET TERM lines yield no statement, and terminators are removed.
    const QString script = uR"(CREATE EXCEPTION ERRO 'x;y';
SET TERM ^ ;
CREATE PROCEDURE P AS
BEGIN
  -- a comment; with a terminator
  EXIT;
END^
set term ; ^
/* ; */ COMMIT;
)"_s;
    const QStringList statements = fb::splitScript(script);
    ASSERT_EQ(statements.size(), 3);
    EXPECT_EQ(statements[0], u"CREATE EXCEPTION ERRO 'x;y'"_s);
    EXPECT_TRUE(statements[1].startsWith(u"CREATE PROCEDURE P AS"_s));
    EXPECT_TRUE(statements[1].endsWith(u"EXIT;\nEND"_s));
    EXPECT_EQ(statements[2], u"/* ; */ COMMIT"_s);
    // A final statement with no terminator is still returned.
    EXPECT_EQ(fb::splitScript(u"INSERT INTO A VALUES (1);\nINSERT INTO A VALUES (2)\n"_s),
              (QStringList{u"INSERT INTO A VALUES (1)"_s, u"INSERT INTO A VALUES (2)"_s}));
}

TEST(ScriptSplit, NamedParameters)
{
    // ":NAO" inside quotes and ":C" in a comment are left alone. Each name is upper-cased, a plain
    // "?" gets an empty name, and a repeated name is listed once per use.
    const auto parsed = fb::parseParameters(
        u"SELECT * FROM MV_OBS WHERE INS=:INS AND ANEXO = :anexo AND X = ':NAO' AND Y = ? AND Z = :INS -- :C"_s);
    EXPECT_EQ(parsed.text,
              u"SELECT * FROM MV_OBS WHERE INS=? AND ANEXO = ? AND X = ':NAO' AND Y = ? AND Z = ? -- :C"_s);
    EXPECT_EQ(parsed.parameterNames, (QStringList{u"INS"_s, u"ANEXO"_s, QString(), u"INS"_s}));
}

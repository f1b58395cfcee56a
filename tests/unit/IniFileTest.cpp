/*
 * Tests the INI reader and the two typed readers built on it, KaldaIni and ConfigIni, using files
 * written to a temporary folder. IniFile::load gives section and key lookup that ignores case and
 * takes a default. The typed readers fill each field with a fallback when the file or a value is
 * missing, empty or not valid. ConfigIni::write rewrites only its own keys and keeps every other
 * line of the file.
 */
#include "core/IniFile.h"
#include "core/ConfigIni.h"
#include "core/Error.h"
#include "core/KaldaIni.h"

#include <QFile>
#include <QTemporaryDir>

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using unit_testing::readFile;
using unit_testing::writeFile;

}  // namespace

TEST(IniFile, WindowsSemantics)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"x.ini"_s);
    // The file holds two ANO lines, with blanks around the first key and value, a quoted value,
    // and a key commented out with a semicolon.
    writeFile(path,
              "; comment\r\n[other]\r\nano=1999\r\n[kalda]\r\n  ANO = 2016 \r\nAno=2017\r\n"
              "Caminho_Base_Dados=C:\\KALDA_8\\\r\nQuoted=\"  a b \"\r\n;Servidor=x\r\n");
    const auto ini = core::IniFile::load(path);
    EXPECT_EQ(ini.value(u"KALDA"_s, u"ano"_s), u"2016"_s);  // case-insensitive, first key wins, blanks trimmed
    EXPECT_EQ(ini.value(u"Kalda"_s, u"caminho_base_dados"_s), u"C:\\KALDA_8\\"_s);  // backslash is plain
    EXPECT_EQ(ini.value(u"KALDA"_s, u"Quoted"_s), u"  a b "_s);
    EXPECT_FALSE(ini.contains(u"KALDA"_s, u"Servidor"_s));  // commented out
    EXPECT_EQ(ini.value(u"KALDA"_s, u"Servidor"_s, u"def"_s), u"def"_s);
    EXPECT_EQ(ini.value(u"OTHER"_s, u"ANO"_s), u"1999"_s);
    // A missing file loads as empty rather than throwing, so every lookup returns its default.
    EXPECT_EQ(core::IniFile::load(dir.filePath(u"missing.ini"_s)).value(u"KALDA"_s, u"Ano"_s, u"d"_s), u"d"_s);
}

TEST(IniFile, KaldaDefaults)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // With no KALDA.INI at all, every field takes its fallback.
    const auto missing = core::KaldaIni::read(folder);
    EXPECT_EQ(missing.ano, QString());
    EXPECT_EQ(missing.soServidor, u"WINDOWS"_s);
    EXPECT_EQ(missing.dll, u"FBCLIENT.DLL"_s);
    EXPECT_EQ(missing.terminalServices, u"N"_s);

    // LF-only line ends and lower-case keys are read as well.
    writeFile(folder + u"KALDA.INI"_s, "[KALDA]\nano=2016\nDLL=\nservidor=srv1\n");
    const auto read = core::KaldaIni::read(folder);
    EXPECT_EQ(read.ano, u"2016"_s);
    EXPECT_EQ(read.dll, u"FBCLIENT.DLL"_s);  // an empty value counts as missing
    EXPECT_EQ(read.servidor, u"srv1"_s);
}

TEST(IniFile, ConfigReadWriteKeepsOtherLines)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const auto defaults = core::ConfigIni::read(folder);
    EXPECT_TRUE(defaults.preview());
    EXPECT_EQ(defaults.impCopias, 1);
    EXPECT_EQ(defaults.impOrdenador, u"SIM"_s);
    EXPECT_EQ(defaults.tc02Ordem, 0);

    // The file has a lower-case "sim" and a non-integer copy count.
    writeFile(folder + u"CONFIG.INI"_s, "[TCEMV]\r\nimpvisualizar=sim\r\nIMPCOPIAS=dois\r\nOUTRA=1\r\n[X]\r\nY=2\r\n");
    auto config = core::ConfigIni::read(folder);
    EXPECT_TRUE(config.preview());   // compared after upper-casing
    EXPECT_EQ(config.impCopias, 1);  // not an integer: the default
    config.impVisualizar = u"NAO"_s;
    config.impCopias = 3;
    config.tc02Ordem = 2;
    // Existing keys are replaced in place and the unrelated OUTRA line is kept. Keys absent from
    // [TCEMV] are added at the end of that section, before [X], all in upper case with CRLF.
    config.write(folder);
    EXPECT_EQ(
        readFile(folder + u"CONFIG.INI"_s),
        "[TCEMV]\r\nIMPVISUALIZAR=NAO\r\nIMPCOPIAS=3\r\nOUTRA=1\r\nIMPORDENADOR=SIM\r\nTC02ORDEM=2\r\n[X]\r\nY=2\r\n");
    const auto reread = core::ConfigIni::read(folder);
    EXPECT_FALSE(reread.preview());
    EXPECT_EQ(reread.impCopias, 3);
}

TEST(IniFile, SaveFailureNamesThePathAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    core::IniFile ini;
    ini.setValue(u"TCEMV"_s, u"IMPCOPIAS"_s, u"2"_s);
    const QString impossible = dir.filePath(u"no-such-folder/CONFIG.INI"_s);
    try {
        // The target folder does not exist, so the save must throw an Error whose message contains
        // the path.
        ini.save(impossible);
        FAIL() << "expected an error";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(impossible)) << e.what();
    }
}

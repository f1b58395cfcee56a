/*
 * Tests how core::Folders turns the keys of a KALDA.INI in a temporary program folder into folder
 * paths, and when it reads a per-user copy of that file instead. The fixture points APPDATA at a
 * folder under the temporary root before each test. Afterwards it restores the old value, or
 * unsets it, so no test leaves the process environment changed. Each test writes KALDA.INI first
 * and builds core::Folders after, because the paths depend on the file's contents at the time they
 * are read.
 */
#include "core/Folders.h"
#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using unit_testing::readFile;
using unit_testing::writeFile;

class Folders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flag is kept apart from the saved bytes because qgetenv gives an empty value both
        // for an unset variable and for one set to empty; TearDown needs to tell these apart.
        m_savedAppData = qgetenv("APPDATA");
        m_hadAppData = qEnvironmentVariableIsSet("APPDATA");
        // The trailing slash matters: file names are appended straight onto programFolder, and
        // DIRETORIO_INI is expected to return it in exactly this form.
        programFolder = m_root.path() + u"/prog/"_s;
        appData = m_root.path() + u"/appdata"_s;
        QDir().mkpath(programFolder);
        qputenv("APPDATA", appData.toUtf8());
    }
    void TearDown() override
    {
        // Puts APPDATA back even when a test has changed it with its own qputenv or qunsetenv.
        if (m_hadAppData)
            qputenv("APPDATA", m_savedAppData);
        else
            qunsetenv("APPDATA");
    }
    // Each call overwrites the whole file under a [KALDA] header with CRLF line ends, so keys from
    // one loop case never carry into the next.
    void writeKalda(const QByteArray& body) { writeFile(programFolder + u"KALDA.INI"_s, "[KALDA]\r\n" + body); }
    // APPDATA here is a forward-slash path, so the expected per-user folder uses forward slashes
    // too; PerUserFolderSeparatorFollowsAppData covers a backslash APPDATA.
    QString userFolder() const { return appData + u"/Norvane/KALDA_8/"_s; }

    // Deleted with its contents when the fixture is destroyed, so every test starts from an empty
    // tree.
    QTemporaryDir m_root;
    QString programFolder;
    QString appData;

private:
    QByteArray m_savedAppData;
    bool m_hadAppData = false;
};

}  // namespace

TEST_F(Folders, DatabaseAndDataFolders)
{
    struct Case {
        const char* name;
        QByteArray kalda;
        QString kindB;
        QString kindD;
    };
    const Case cases[] = {
        {"local mode", "Ano=2016\r\nCaminho_Base_Dados=/srv/KALDA_8/\r\n", u"/srv/KALDA_8/ARQ2016/"_s,
         u"/srv/KALDA_8/ARQ2016/"_s},
        {"network, Linux server",
         "Ano=2016\r\nServidor=srv1\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/opt/kalda_8/\r\n"
         "Diretorio_Servidor=/mnt/f/KALDA_8/\r\n",
         u"srv1:/opt/kalda_8/ARQ2016/"_s, u"/mnt/f/KALDA_8/ARQ2016/"_s},
        {"network, Windows server",
         "Ano=2016\r\nServidor=srv1\r\nCaminho_Base_Dados=C:\\KALDA_8\\\r\n"
         "Diretorio_Servidor=/mnt/f/KALDA_8/\r\n",
         u"srv1:C:\\KALDA_8\\ARQ2016\\"_s, u"/mnt/f/KALDA_8/ARQ2016/"_s},
        // Only the exact upper-case word selects the Linux separator.
        {"lower-case linux is Windows",
         "Ano=2016\r\nServidor=srv1\r\nSO_Servidor=linux\r\nCaminho_Base_Dados=D:\\K\\\r\n", u"srv1:D:\\K\\ARQ2016\\"_s,
         u"ARQ2016/"_s},
        // Without Diretorio_Servidor the year folder is a name relative to the current directory.
        {"network without workstation root", "Ano=2016\r\nServidor=srv1\r\nCaminho_Base_Dados=/opt/k/\r\n",
         u"srv1:/opt/k/ARQ2016\\"_s, u"ARQ2016/"_s},
        {"no year", "Caminho_Base_Dados=/srv/K/\r\n", u"/srv/K/ARQ/"_s, u"/srv/K/ARQ/"_s},
    };
    for (const Case& c : cases) {
        writeKalda(c.kalda);
        const core::Folders folders(programFolder);
        EXPECT_EQ(folders.RETORNA_DIRETORIO(u"B"_s), c.kindB) << c.name;
        // The lower-case "d" shows the kind letter is matched regardless of case.
        EXPECT_EQ(folders.RETORNA_DIRETORIO(u"d"_s), c.kindD) << c.name;
    }
}

TEST_F(Folders, TemplateFolderIsCreatedOnceOrReported)
{
    const QString root = m_root.path() + u"/root/"_s;
    QDir().mkpath(root);
    writeKalda("Ano=2016\r\nCaminho_Base_Dados=" + root.toUtf8() + "\r\n");
    const core::Folders folders(programFolder);
    // The first call creates RTM under the database root. The second call, with the kind in upper
    // case, finds it already there and returns the same path.
    EXPECT_EQ(folders.RETORNA_DIRETORIO(u"rtm"_s), root + u"RTM/"_s);
    EXPECT_TRUE(QDir(root + u"RTM"_s).exists());
    EXPECT_EQ(folders.RETORNA_DIRETORIO(u"RTM"_s), root + u"RTM/"_s);

    // One level only: a missing root is not created and the error names the folder.
    const QString missingRoot = m_root.path() + u"/absent/"_s;
    // The same Folders object is reused after the rewrite and now reports the new missing root, so
    // KALDA.INI is read again on each call when terminal mode is off.
    writeKalda("Ano=2016\r\nCaminho_Base_Dados=" + missingRoot.toUtf8() + "\r\n");
    try {
        folders.RETORNA_DIRETORIO(u"RTM"_s);
        FAIL() << "expected an error";
    } catch (const core::Error& e) {
        // The message is a fixed prefix followed by the full path it tried to create, trailing
        // slash included.
        EXPECT_EQ(e.message(), u"Não é possível criar o diretório: "_s + missingRoot + u"RTM/"_s);
    }
}

TEST_F(Folders, SettingsFolderTerminalMode)
{
    struct Case {
        const char* name;
        QByteArray terminal;
        bool userCopy;
    };
    const Case cases[] = {
        {"off by default", "", false},
        {"lower-case s is off", "TERMINAL_SERVICES=s\r\n", false},
        {"trailing blank is trimmed", "TERMINAL_SERVICES=S \r\n", true},
        {"on", "TERMINAL_SERVICES=S\r\n", true},
    };
    for (const Case& c : cases) {
        // Clearing the per-user tree means the QFile::exists check reflects only this case, not a
        // copy left by an earlier one.
        QDir(appData).removeRecursively();
        writeKalda("Ano=2016\r\n" + c.terminal);
        const core::Folders folders(programFolder);
        // Only an exact "S", after trailing blanks are trimmed, switches on terminal mode. Then
        // the INI's folder is the per-user folder and KALDA.INI is copied there; otherwise it
        // stays the program folder and nothing is copied.
        EXPECT_EQ(folders.DIRETORIO_INI(u"KALDA.INI"_s), c.userCopy ? userFolder() : programFolder) << c.name;
        EXPECT_EQ(QFile::exists(userFolder() + u"KALDA.INI"_s), c.userCopy) << c.name;
    }
}

TEST_F(Folders, PerUserCopyIsMadeOnceAndNeverRefreshed)
{
    writeKalda("TERMINAL_SERVICES=S\r\nAno=2016\r\nCaminho_Base_Dados=/a/\r\n");
    const core::Folders folders(programFolder);
    EXPECT_EQ(folders.RETORNA_DIRETORIO(u"B"_s), u"/a/ARQ2016/"_s);

    // The program folder's file now says 2017 and /b/. The answers below still show 2016 and /a/,
    // because the per-user copy made earlier is the one read and is not refreshed.
    writeKalda("TERMINAL_SERVICES=S\r\nAno=2017\r\nCaminho_Base_Dados=/b/\r\n");
    EXPECT_EQ(folders.DIRETORIO_INI(u"KALDA.INI"_s), userFolder());
    EXPECT_EQ(folders.RETORNA_DIRETORIO(u"B"_s), u"/a/ARQ2016/"_s);  // the user's copy still rules
    EXPECT_TRUE(readFile(userFolder() + u"KALDA.INI"_s).contains("2016"));
}

TEST_F(Folders, TerminalModeFallsBackToProgramFolder)
{
    writeKalda("TERMINAL_SERVICES=S\r\n");
    // With terminal mode on but no APPDATA, DIRETORIO_INI falls back to the program folder instead
    // of throwing.
    qunsetenv("APPDATA");
    EXPECT_EQ(core::Folders(programFolder).DIRETORIO_INI(u"KALDA.INI"_s), programFolder);

    // APPDATA pointing below a plain file: the folder cannot be created.
    writeFile(m_root.path() + u"/plainfile"_s, "x");
    qputenv("APPDATA", (m_root.path() + u"/plainfile"_s).toUtf8());
    EXPECT_EQ(core::Folders(programFolder).DIRETORIO_INI(u"KALDA.INI"_s), programFolder);
}

TEST_F(Folders, PerUserFolderSeparatorFollowsAppData)
{
    // The separator appended follows the style of APPDATA. A value of only blanks counts as unset
    // and yields an empty string.
    qputenv("APPDATA", "C:\\Users\\ana\\AppData\\Roaming");
    EXPECT_EQ(core::Folders::perUserFolder(), u"C:\\Users\\ana\\AppData\\Roaming\\Norvane\\KALDA_8\\"_s);
    qputenv("APPDATA", "  ");
    EXPECT_EQ(core::Folders::perUserFolder(), QString());
}

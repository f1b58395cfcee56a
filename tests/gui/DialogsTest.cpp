/*
 * Drives three dialogs and one information window through their accessors against real files and a
 * real Firebird database, checking what they show and what they store. The settings test writes
 * and reads CONFIG.INI in a temporary folder, so its assertions compare exact bytes, including
 * CRLF line ends and key order. The observation test opens a DataModule on a created installation.
 * It then opens the dialog more than once for the same codes and period, showing that saved text
 * persists and unsaved text does not. The lookup test fills a scratch database with group and code
 * tables and loads the tree with the CHECK box ticked, then unticked.
 */
#include "FirebirdTestSupport.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "main/PackageInformation.h"
#include "main/TFRMOBS.h"
#include "main/TFrmPesquisaVinculo.h"
#include "main/TfrmConfig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file shows up
// as a mismatch in the comparison.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file's contents with the given bytes; WriteOnly truncates, so nothing of an earlier
// save remains after the write.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

}  // namespace

TEST(SettingsDialog, DefaultsAndSaving)
{
    // The temporary folder and everything saved in it are removed when dir leaves scope at the end
    // of the test.
    QTemporaryDir dir;
    // The dialog writes CONFIG.INI straight into this folder, which the test reads back as folder
    // + CONFIG.INI, so the trailing slash is needed for that concatenation to form a path.
    const QString folder = dir.path() + u'/';
    {
        // A folder with no CONFIG.INI yields the defaults checked below: preview ticked, one copy,
        // cbImpOrdenador ticked, first radio button.
        veror::TfrmConfig dialog(folder);
        EXPECT_TRUE(dialog.cbImpVisualizar()->isChecked());
        EXPECT_EQ(dialog.cbImpNoCopias()->currentText(), u"01 Cópia"_s);
        EXPECT_TRUE(dialog.cbImpOrdenador()->isChecked());
        EXPECT_EQ(dialog.rdgTC02Ordem()->checkedId(), 0);
        // Saving the untouched defaults writes four keys under [TCEMV] in a fixed order, with
        // upper-case values; the copy text "01 Cópia" is stored as 1.
        dialog.save();
    }
    EXPECT_EQ(readFile(folder + u"CONFIG.INI"_s),
              "[TCEMV]\r\nIMPVISUALIZAR=SIM\r\nIMPCOPIAS=1\r\nIMPORDENADOR=SIM\r\nTC02ORDEM=0\r\n");

    // Seven copies typed by hand match no entry; saving then stores 0. "nao" in lower case unticks.
    writeFile(folder + u"CONFIG.INI"_s, "[TCEMV]\r\nIMPVISUALIZAR=nao\r\nIMPCOPIAS=7\r\nTC02ORDEM=2\r\n");
    // Unknown or lower-case values in the file are not rejected on load; they only leave controls
    // unticked or unselected.
    veror::TfrmConfig dialog(folder);
    EXPECT_FALSE(dialog.cbImpVisualizar()->isChecked());
    EXPECT_EQ(dialog.cbImpNoCopias()->currentIndex(), -1);
    EXPECT_EQ(dialog.rdgTC02Ordem()->checkedId(), 2);
    // On save the keys already in the file keep their order and the missing IMPORDENADOR is
    // appended last with its default SIM, and the value nao is written back as NAO.
    dialog.save();
    EXPECT_EQ(readFile(folder + u"CONFIG.INI"_s),
              "[TCEMV]\r\nIMPVISUALIZAR=NAO\r\nIMPCOPIAS=0\r\nTC02ORDEM=2\r\nIMPORDENADOR=SIM\r\n");
}

TEST(ObservationDialog, SaveInsertsOnceThenUpdatesAndUnsavedTextIsKeptForThisRunOnly)
{
    // Installation creates a program folder and a database on disk; the text given to writeKalda
    // names the year 2016 and the root folder the database lives in.
    testing_support::Installation installation;
    installation.createDatabase();
    installation.writeKalda(u"Ano=2016\r\nCaminho_Base_Dados="_s + installation.root() + u"\r\n"_s);
    testing_support::RecordingPrompter prompter;
    // dm.open() follows at once because every dialog below reads and writes MV_OBS through this
    // data module's connection.
    core::DataModule dm(core::Folders(installation.programFolder()), prompter, {u"VAZBRBNL0"_s, u"mulb"_s, {}});
    dm.open();
    // Codes, year and month together pick one observation row: the same codes in month 4 find
    // nothing.
    const veror::ObservationCodes codes{u"13"_s, u"5"_s};
    {
        veror::TFRMOBS dialog(dm, codes, 2016, 3);
        EXPECT_EQ(dialog.text(), QString());  // first prompt of the month: empty
        dialog.memo()->setPlainText(u"Saldos conferidos."_s);
        // The first save inserts a row; the second, for the same codes and period, updates that
        // row, which the final count of 1 confirms.
        dialog.save();
        dialog.memo()->setPlainText(u"Saldos conferidos com o razão."_s);
        dialog.save();
        dialog.memo()->setPlainText(u"Texto não salvo"_s);
        EXPECT_EQ(dialog.text(), u"Texto não salvo"_s);  // what prints this time
    }
    // A new dialog for the same codes and month reads back the last saved text, not the unsaved
    // edit left in the dialog just destroyed.
    veror::TFRMOBS next(dm, codes, 2016, 3);
    EXPECT_EQ(next.text(), u"Saldos conferidos com o razão."_s);
    EXPECT_EQ(veror::TFRMOBS(dm, codes, 2016, 4).text(), QString());  // another month
    EXPECT_EQ(fb::Query(dm.Conexao(), u"SELECT COUNT(*) FROM MV_OBS"_s).scalar().toInt(), 1);
}

TEST(VinculoLookup, TreeOfGroupsAndCodes)
{
    // RECDIS, DESDIS and DESCON hold the pairs in use; while CHECK is ticked, a code is listed
    // under its group only when one of them refers to it.
    testing_support::ScratchDatabase db;
    db.run(uR"(
CREATE TABLE VINGRUPO (VINGRUPO VARCHAR(3) NOT NULL, VINGRUPONOME VARCHAR(40));
CREATE TABLE VINCODIGO (VINGRUPO VARCHAR(3) NOT NULL, VINCODIGO VARCHAR(3) NOT NULL, VINCODIGONOME VARCHAR(40));
CREATE TABLE RECDIS (VINGRUPO VARCHAR(3), VINCODIGO VARCHAR(3));
CREATE TABLE DESDIS (VINGRUPO VARCHAR(3), VINCODIGO VARCHAR(3));
CREATE TABLE DESCON (VINGRUPO VARCHAR(3), VINCODIGO VARCHAR(3));
)"_s);
    // Group 001 has one used and one unused code, group 002 one code used through DESCON, and code
    // 009/001 has no group row at all.
    db.run(uR"(
INSERT INTO VINGRUPO VALUES ('001', 'RECURSOS PRÓPRIOS');
INSERT INTO VINGRUPO VALUES ('002', 'SAÚDE');
INSERT INTO VINCODIGO VALUES ('001', '001', 'LIVRES');
INSERT INTO VINCODIGO VALUES ('001', '002', 'SEM USO');
INSERT INTO VINCODIGO VALUES ('002', '010', 'ATENÇÃO BÁSICA');
INSERT INTO VINCODIGO VALUES ('009', '001', 'GRUPO SEM CADASTRO');
INSERT INTO DESDIS VALUES ('001', '001');
INSERT INTO DESCON VALUES ('002', '010');
)"_s);
    testing_support::RecordingPrompter prompter;
    veror::TFrmPesquisaVinculo lookup(db.connection(), prompter);
    // The first load runs with the CHECK box in its initial ticked state, so the unused code and
    // the orphan group are filtered out.
    lookup.load();
    QTreeWidget* tree = lookup.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    // Group rows read code, three spaces, name; code rows put group and code separated by one
    // space before the same three spaces.
    EXPECT_EQ(tree->topLevelItem(0)->text(0), u"001   RECURSOS PRÓPRIOS"_s);
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);  // the unused code is left out
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), u"001 001   LIVRES"_s);
    // Accents on capitals (É, Ã) and the cedilla stay clear of the dark group bars.
    lookup.show();
    // Row heights are only known once the widget is shown; the bound uses the bold font of the
    // group rows plus 6 pixels of room.
    QFont bold = tree->font();
    bold.setBold(true);
    const int fontHeight = QFontMetrics(bold).height();
    for (QTreeWidgetItem* item : {tree->topLevelItem(0), tree->topLevelItem(0)->child(0)})
        EXPECT_GE(tree->visualItemRect(item).height(), fontHeight + 6);
    lookup.hide();

    // Nothing picked: the answer is the last row of the list.
    EXPECT_EQ(lookup.current()->vincodigonome, u"ATENÇÃO BÁSICA"_s);

    // Clicking a group picks its first code.
    tree->setCurrentItem(tree->topLevelItem(0));
    // Selecting a group row makes current() return its first child's code, with the group's name
    // alongside.
    EXPECT_EQ(lookup.current()->vincodigo, u"001"_s);
    EXPECT_EQ(lookup.current()->vingruponome, u"RECURSOS PRÓPRIOS"_s);

    // Unticked, load() lists every VINCODIGO row, so the unused code returns under 001 and 009
    // gets a row of its own.
    lookup.CHECK()->setChecked(false);
    lookup.load();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree->topLevelItem(2)->text(0), u"009   "_s);  // a code whose group has no row
    // Neither load raised a message through the prompter, even with a code whose group is missing.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(PackageInformation, NamesTheProgramItsVersionAndItsLibraries)
{
    // lines() takes the Firebird client version as text and puts it, indented, in the last line.
    const QStringList lines = veror::PackageInformation::lines(u"4.0"_s);
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], u"VER-OR"_s);
    EXPECT_EQ(lines[1], u"Versão 8.21.16.8"_s);
    // The build date follows this prefix and is not fixed, so only the prefix is compared.
    EXPECT_TRUE(lines[2].startsWith(u"Compilado em "_s)) << lines[2].toStdString();
    // The Qt line carries the runtime version reported by qVersion(), indented by two spaces like
    // the other library lines.
    EXPECT_TRUE(lines.contains(u"  Qt "_s + QString::fromLatin1(qVersion())));
    EXPECT_EQ(lines.last(), u"  Cliente Firebird 4.0"_s);

    veror::PackageInformation window(u"4.0"_s);
    // The window title is fixed English text, unlike the Portuguese lines it shows.
    EXPECT_EQ(window.windowTitle(), u"Package Information"_s);
}

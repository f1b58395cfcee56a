#include "FirebirdTestSupport.h"
#include "PdfSink.h"
#include "ScreenSink.h"

#include "core/AppException.h"
#include "core/Dataset.h"
#include "main/ReportBinding.h"
#include "report/LayoutFile.h"
#include "report/PreviewWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QToolButton>

#include <SheetReader.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

std::vector<report::Page> onePage()
{
    report::Page page;
    page.sizeMm = QSizeF(210, 297);
    return {page};
}

// The previews on the screen, by the PDF name each offers.
QStringList openPreviews()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<report::PreviewWindow*>(widget); preview && preview->isVisible())
            names.append(preview->suggestedFileName());
    names.sort();
    return names;
}

}  // namespace

// The new PDF takes the old one's place in one step instead of being written over it:
// a second name for the old file (a hard link) still reads the old contents, so a run
// stopped midway could never have left a cut or empty file under the PDF's name.
TEST(PdfSink, ReplacesThePreviousFileInOneStep)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"13-1-03.pdf"_s);
    const QString oldName = folder.filePath(u"anterior.pdf"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 anterior\n%%EOF\n");
    }
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(oldName).constData()), 0);

    BatchConsole console;
    PdfSink sink(folder.path(), console);
    sink.setFileName(u"13-1-03.pdf"_s);
    sink.deliver(u"Anexo 01"_s, onePage(), veror::RunContext());

    EXPECT_EQ(contents(oldName), QByteArray("%PDF-1.4 anterior\n%%EOF\n"));
    const QByteArray written = contents(path);
    EXPECT_TRUE(written.startsWith("%PDF-") && written.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(sink.written(), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{u"13-1-03.pdf"_s, u"anterior.pdf"_s}));
}

// Printing straight to the printer (IMPVISUALIZAR not SIM) on a workstation without a
// default printer gives the known message, not a generic failure.
TEST(ScreenSink, NoDefaultPrinterGivesTheKnownMessage)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    testing_support::RecordingPrompter prompter;
    core::AppException handler(prompter, {});
    veror::RunContext context;
    context.preview = false;
    try {
        ScreenSink().deliver(u"Anexo 01"_s, onePage(), context);
        ADD_FAILURE() << "printed without a printer";
    } catch (const std::exception& e) {
        handler.handle(e);
    }
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, u"Atenção"_s);
    EXPECT_EQ(prompter.shown[0].text, u"ATENÇÃO! Não existe impressora instala ou definida como padrão."_s);
}

// Each preview offers to save under the statement's name and month; running a statement
// again replaces its preview, while another statement's stays open.
TEST(ScreenSink, PreviewsOfferTheAnnexAndMonthAndAreNotPiledUp)
{
    veror::RunContext march;
    march.month = 3;
    march.year = 2016;
    veror::RunContext november = march;
    november.month = 11;
    ScreenSink sink;
    sink.deliver(u"Anexo 01"_s, onePage(), march);
    EXPECT_EQ(openPreviews(), QStringList{u"Anexo 01 - 03-2016.pdf"_s});
    sink.deliver(u"Anexo 02"_s, onePage(), march);
    sink.deliver(u"Anexo 01"_s, onePage(), november);
    EXPECT_EQ(openPreviews(), (QStringList{u"Anexo 01 - 11-2016.pdf"_s, u"Anexo 02 - 03-2016.pdf"_s}));
    sink.deliver(u"Anexo 09/A"_s, onePage(), march);
    EXPECT_TRUE(openPreviews().contains(u"Anexo 09-A - 03-2016.pdf"_s));
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<report::PreviewWindow*>(widget))
            widget->close();
}

// A statement shown in the preview also offers its figures as a spreadsheet, proposed
// under the PDF's name with ".xlsx"; pages handed over without their values offer none.
TEST(ScreenSink, PreviewOffersTheStatementAsASpreadsheet)
{
    const QByteArray layout = R"({"format": "veror-layout", "formatVersion": 1, "pipeline": "contas", "bands": [
        {"band": "detail", "name": "detalhe", "height": 4, "elements": [
          {"element": "field", "name": "conta", "x": 0, "y": 0, "width": 30, "height": 4, "field": "CONTA"},
          {"element": "field", "name": "saldo", "x": 40, "y": 0, "width": 30, "height": 4, "field": "SALDO",
           "mask": "#,0.00;-#,0.00", "align": "right"}]}]})";
    core::Dataset accounts(u"contas"_s,
                           {{u"CONTA"_s, core::FieldType::String, 20}, {u"SALDO"_s, core::FieldType::Decimal, 15, 2}});
    accounts.appendRow();
    accounts.setValue(0, u"1.1.1.01"_s);
    accounts.setValue(1, core::Decimal(123456789, 2));
    veror::ReportBinding report(report::LayoutFile::parse(layout, u"contas.json"_s));
    report.addTable(u"contas"_s, accounts);
    veror::RunContext march;
    march.month = 3;
    march.year = 2016;
    ScreenSink sink;
    sink.print(u"Anexo 05"_s, report, march);
    sink.deliver(u"Anexo 02"_s, onePage(), march);

    std::map<QString, report::PreviewWindow*> previews;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<report::PreviewWindow*>(widget); preview && preview->isVisible())
            previews[preview->suggestedFileName()] = preview;
    const auto offersSpreadsheet = [](report::PreviewWindow* preview) {
        const auto buttons = preview->findChildren<QToolButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [](QToolButton* button) {
            return button->text() == u"Exportar planilha…"_s && button->isVisible();
        });
    };
    report::PreviewWindow* anexo05 = previews.at(u"Anexo 05 - 03-2016.pdf"_s);
    EXPECT_TRUE(offersSpreadsheet(anexo05));
    EXPECT_FALSE(offersSpreadsheet(previews.at(u"Anexo 02 - 03-2016.pdf"_s)));
    EXPECT_EQ(anexo05->suggestedSheetName(), u"Anexo 05 - 03-2016.xlsx"_s);
    QTemporaryDir folder;
    const QString path = folder.filePath(anexo05->suggestedSheetName());
    anexo05->saveAsSpreadsheet(path);
    EXPECT_EQ(sheet_testing::readXlsx(path).lines(), QStringList{u"A1:1.1.1.01 | B1=1234567.89 [#,##0.00]"_s});
    for (const auto& [name, preview] : previews)
        preview->close();
}

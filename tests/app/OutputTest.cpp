#include "FirebirdTestSupport.h"
#include "PdfSink.h"
#include "ScreenSink.h"

#include "core/AppException.h"
#include "report/PreviewWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// Pictures of the windows as a user sees them, for review: the main window on each of
// its pages and at the narrowest and a common screen width, a question box, the
// observation dialog, the vínculo lookup, the settings dialog, the preview of a
// statement with its save dialog, and the layout designer on the trial balance's layout.
//   screenshots <program folder of an installation> <output folder>
#include "core/AppException.h"
#include "core/DataModule.h"
#include "general/TFrmAnexo02.h"
#include "main/BrazilianPortuguese.h"
#include "main/FrameBlocks.h"
#include "main/StatementRegistry.h"
#include "main/TFRMOBS.h"
#include "main/TFrmPesquisaVinculo.h"
#include "main/TFrmPrincipalMV.h"
#include "main/TfrmConfig.h"
#include "report/PortugueseFileDialog.h"
#include "report/PreviewWindow.h"
#include "report/designer/LayoutDesigner.h"
#include "statements/Statements.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTextStream>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Answers every question with its default and shows nothing: the pictures need no clicks.
class SilentPrompter : public core::Prompter {
public:
    void inform(const QString&, const QString&, core::MessageIcon) override {}
    core::Answer ask(const QString&, const QString&, bool, core::Answer, core::MessageIcon) override
    {
        return core::Answer::Yes;
    }
};

// Keeps the pages of the last statement run and the values they print, as the window's
// preview does, for the preview's picture.
class KeepingSink : public veror::ReportSink {
public:
    void deliver(const QString&, std::vector<report::Page> pages, const veror::RunContext&) override
    {
        last = std::move(pages);
    }
    void print(const QString&, report::ReportRun& report, const veror::RunContext&) override
    {
        sheet.emplace(report.layout());
        last = report.pages(&*sheet);
    }
    std::vector<report::Page> last;
    std::optional<report::SheetRecording> sheet;
};

void save(QWidget& widget, const QString& folder, const QString& name)
{
    widget.show();
    QApplication::processEvents();
    widget.grab().save(QDir(folder).filePath(name + u".png"_s));
    QTextStream(stdout) << name << u".png\n"_s;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    veror::speakBrazilianPortuguese(app);
    if (argc < 3) {
        QTextStream(stderr) << u"uso: screenshots <pasta do programa> <pasta de saída>\n"_s;
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]) + u'/';
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    SilentPrompter prompter;
    core::DataModule dm(core::Folders(programFolder), prompter, core::DatabaseCredentials::fromEnvironment());
    core::AppException handler(prompter, [&dm] { dm.reconnect(); });
    KeepingSink sink;
    veror::StatementRegistry registry({dm, prompter, sink});
    veror::registerStatements(registry);

    veror::TFrmPrincipalMV window({dm, prompter, handler, registry}, u"demonstração"_s);
    window.resize(1280, 800);
    window.show();
    window.prepare(QDate(2016, 4, 10));
    const QString pages[] = {u"LC101"_s,      u"EMENDA29"_s,    u"ENSINO"_s,
                             u"IN14-SAUDE"_s, u"IN14-ENSINO"_s, u"GERENCIAIS"_s};
    for (int page = 0; page < window.book()->count(); ++page) {
        window.book()->setCurrentIndex(page);
        save(window, output, u"principal-"_s + pages[page]);
    }

    window.book()->setCurrentIndex(0);
    for (const int width : {1024, 1366}) {
        window.resize(width, 768);
        save(window, output, u"principal-"_s + QString::number(width));
    }

    QMessageBox question(QMessageBox::Question, u"Sair?"_s, u"Sair do VER-OR?"_s, QMessageBox::Yes | QMessageBox::No,
                         &window);
    question.setDefaultButton(QMessageBox::No);
    save(question, output, u"pergunta"_s);

    veror::RunContext march;
    march.month = 3;
    march.year = window.AnoExercicio();
    march.option = u"Sim"_s;
    veror::TFrmAnexo02 bankAccounts(registry.services(), march);
    bankAccounts.SpeedButton1Click();
    report::PreviewWindow preview(std::move(sink.last), u"Anexo 02"_s);
    preview.setSheet(std::move(*sink.sheet));
    preview.resize(1366, 740);
    preview.show();
    preview.fitWidth();
    save(preview, output, u"visualizacao"_s);
    report::PortugueseFileDialog saveDialog(&preview, u"Salvar como PDF"_s, QString(), u"Documento PDF (*.pdf)"_s);
    saveDialog.setAcceptMode(QFileDialog::AcceptSave);
    saveDialog.selectFile(u"Anexo 02 - 03-2016.pdf"_s);
    saveDialog.resize(800, 500);
    save(saveDialog, output, u"salvar-pdf"_s);

    veror::TFRMOBS observation(dm, {u"13"_s, u"1"_s}, window.AnoExercicio(), 3, &window);
    save(observation, output, u"observacao"_s);
    veror::TFrmPesquisaVinculo lookup(dm.Conexao(), prompter, &window);
    lookup.load();
    save(lookup, output, u"pesquisa-vinculo"_s);
    veror::TfrmConfig settings(programFolder, &window);
    save(settings, output, u"configuracoes"_s);
    report::LayoutDesigner designer(veror::loadBuiltInLayout(u":/layouts/anexo01.json"_s), u"/nao/usado.json"_s,
                                    prompter);
    designer.resize(1366, 740);
    designer.selectElement(u"titulo"_s);
    save(designer, output, u"designer"_s);
    return 0;
}

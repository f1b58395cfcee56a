// Pictures of the windows as a user sees them, for review: the main window on each of
// its pages, the observation dialog, the vínculo lookup, the settings dialog and the
// layout designer on the trial balance's layout.
//   screenshots <program folder of an installation> <output folder>
#include "core/AppException.h"
#include "core/DataModule.h"
#include "main/FrameBlocks.h"
#include "main/StatementRegistry.h"
#include "main/TFRMOBS.h"
#include "main/TFrmPesquisaVinculo.h"
#include "main/TFrmPrincipalMV.h"
#include "main/TfrmConfig.h"
#include "report/designer/LayoutDesigner.h"
#include "statements/Statements.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QStackedWidget>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Answers every question with its default and shows nothing: the pictures need no clicks.
class SilentPrompter : public core::Prompter {
public:
    void inform(const QString&, const QString&, core::MessageIcon) override {}
    core::Answer ask(const QString&, const QString&, bool, core::Answer) override { return core::Answer::Yes; }
};

class NoSink : public veror::ReportSink {
public:
    void deliver(const QString&, std::vector<report::Page>, const veror::RunContext&) override {}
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
    NoSink sink;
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

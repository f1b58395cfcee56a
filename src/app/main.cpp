// Entry routine of VER-OR: the court-of-accounts statements generator.
//
//   tcemv8 [ignored] [user-name]       the window; the user name shows in the status bar
//   tcemv8 --gerar ... | --todos ...   statements as PDF files (see BatchRun.h)
//   tcemv8 --conexao                   checks the connection to the year's database
//   tcemv8 --version | --help
#include "BatchRun.h"
#include "ConsolePrompter.h"
#include "ScreenSink.h"
#include "TypedValueWindows.h"
#include "VerorApplication.h"

#include "core/AppException.h"
#include "core/DataModule.h"
#include "core/Folders.h"
#include "core/Funcoes.h"
#include "main/ClientRecord.h"
#include "main/MessageBoxPrompter.h"
#include "main/ProcedureInstaller.h"
#include "main/StatementRegistry.h"
#include "main/StatementWindow.h"
#include "main/TFrmPrincipalMV.h"
#include "report/designer/LayoutDesigner.h"
#include "statements/Statements.h"

#include <QCommandLineParser>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

const QString ApplicationTitle = u"VER-OR"_s;

bool isCommandLineRun(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--"))
            return true;
    return false;
}

// Opens the connection as the window does at its creation and reports what it found.
int checkConnection(const core::Folders& folders)
{
    ConsolePrompter prompter;
    core::DataModule dm(folders, prompter, core::DatabaseCredentials::fromEnvironment());
    core::AppException handler(prompter, [&dm] { dm.reconnect(); });
    try {
        dm.open();
        const veror::ClientRecord client = veror::ClientRecord::read(dm.Conexao());
        QTextStream(stdout) << u"Base de dados: "_s << dm.Conexao().params().database << u"\nEntidade: "_s
                            << client.CLNT1.trimmed() << u"\nExercício: "_s << client.MEXER.trimmed() << u'\n';
        return dm.terminationRequested() ? 1 : 0;
    } catch (const std::exception& e) {
        handler.handle(e);
        return 1;
    }
}

// The window: data module, main window, message loop.
int runWindow(VerorApplication& app, const core::Folders& folders, const QString& userName)
{
    veror::MessageBoxPrompter prompter;
    core::DataModule dm(folders, prompter, core::DatabaseCredentials::fromEnvironment());
    core::AppException handler(prompter, [&dm] { dm.reconnect(); });
    app.setHandler(&handler);
    ScreenSink sink;
    veror::StatementRegistry registry({dm, prompter, sink});
    veror::registerStatements(registry);
    TypedValueWindows typedValues(dm, prompter, handler);
    veror::WindowedRunner runner(registry, nullptr);
    try {
        veror::TFrmPrincipalMV window(
            {dm, prompter, handler, runner, &typedValues, [&dm, &prompter] { veror::ProcedureInstaller(dm, prompter).run(); }},
            userName);
        if (dm.terminationRequested())
            return 1;
        prompter.setParent(&window);
        sink.setParent(&window);
        typedValues.setParent(&window);
        registry.designer = [&prompter, &window](const report::ReportLayout& layout, const QString& templatePath) {
            report::LayoutDesigner designer(layout, templatePath, prompter, &window);
            designer.exec();
        };
        window.showMaximized();
        if (!window.prepare(QDate::currentDate()))
            return 0;
        return app.exec();
    } catch (const std::exception& e) {
        handler.handle(e);
        return 1;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // Command-line runs need no screen: reports are laid out and written off-screen.
    if (isCommandLineRun(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VerorApplication app(argc, argv);
    VerorApplication::setApplicationName(ApplicationTitle);
    VerorApplication::setApplicationDisplayName(ApplicationTitle);
    VerorApplication::setApplicationVersion(core::VERSAO_EXE(QString()));

    QCommandLineParser parser;
    parser.setApplicationDescription(u"VER-OR: demonstrativos para o Tribunal de Contas a partir da contabilidade."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption connectionCheck(u"conexao"_s, u"Verifica a conexão com a base de dados do exercício."_s);
    parser.addOption(connectionCheck);
    BatchOptions batch;
    batch.addTo(parser);
    parser.addPositionalArgument(u"usuario"_s, u"Nome do usuário da contabilidade (segundo argumento)."_s);
    parser.process(app);

    const core::Folders folders(VerorApplication::applicationDirPath() + u'/');
    if (parser.isSet(connectionCheck))
        return checkConnection(folders);
    if (BatchOptions::requested(parser)) {
        if (const QString error = batch.readFrom(parser); !error.isEmpty()) {
            QTextStream(stderr) << error << u'\n';
            return 2;
        }
        return runBatch(batch, folders);
    }
    const QStringList positional = parser.positionalArguments();
    return runWindow(app, folders, positional.size() >= 2 ? positional[1] : QString());
}

// Entry routine of VER-OR: the court-of-accounts statements generator (see CommandLine.h).
#include "BatchRun.h"
#include "CommandLine.h"
#include "ConsolePrompter.h"
#include "ScreenSink.h"
#include "TerminationSignals.h"
#include "TypedValueWindows.h"
#include "VerorApplication.h"

#include "core/AppException.h"
#include "core/DataModule.h"
#include "core/Folders.h"
#include "core/Funcoes.h"
#include "main/ClientRecord.h"
#include "main/MessageBoxPrompter.h"
#include "main/PackageInformation.h"
#include "main/ProcedureInstaller.h"
#include "main/StatementCatalogue.h"
#include "main/StatementRegistry.h"
#include "main/StatementWindow.h"
#include "main/TFrmPrincipalMV.h"
#include "report/designer/LayoutDesigner.h"
#include "statements/Statements.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Ctrl-C or a termination request closes every window, message boxes included, and
// ends the program; checked a few times a second from whatever event loop is running.
void closeOnTerminationSignal(QObject* owner)
{
    // Windows may only be closed on the GUI thread, so the number recorded by the signal thread is
    // picked up here, every 200 ms, by a timer the owner keeps alive.
    auto* watch = new QTimer(owner);
    QObject::connect(watch, &QTimer::timeout, owner, [] {
        if (!TerminationSignals::received())
            return;
        QApplication::closeAllWindows();
        // app.exec then returns the signal's exit code.
        QApplication::exit(TerminationSignals::exitCode());
    });
    watch->start(200);
}

// Opens the connection as the window does at its creation and reports what it found.
int checkConnection(const core::Folders& folders)
{
    BatchConsole console;
    ConsolePrompter prompter(console);
    core::DataModule dm(folders, prompter, core::DatabaseCredentials::fromEnvironment());
    core::AppException handler(prompter, [&dm] { dm.reconnect(); });
    // Declared after dm, so it is destroyed first and clears the callback before the data module
    // goes.
    const InterruptionOnSignal interruption(dm);
    try {
        dm.open();
        // A signal during open can cancel it; the run then ends with the signal's message and
        // code.
        if (TerminationSignals::received())
            return TerminationSignals::reportEnd();
        const veror::ClientRecord client = veror::ClientRecord::readWithYear(dm, prompter);
        QTextStream(stdout) << u"Base de dados: "_s << dm.Conexao().params().database << u"\nEntidade: "_s
                            << client.CLNT1.trimmed() << u"\nExercício: "_s << client.MEXER.trimmed() << u'\n';
        return dm.terminationRequested() ? 1 : 0;
    } catch (const std::exception& e) {
        // A failure brought on by the cancellation is reported as the signal's end, not as a
        // database error.
        if (TerminationSignals::received())
            return TerminationSignals::reportEnd();
        handler.handle(e);
        return 1;
    }
}

// Writing a template prints no statement.
class NothingPrinted : public veror::ReportSink {
public:
    // Pages are discarded.
    void deliver(const QString&, std::vector<report::Page>, const veror::RunContext&) override {}
};

// Writes the built-in layout of the statement the key names in the year's catalogue, as
// the program keeps it (frame blocks and column tables), to `path`: a user's template
// starts from it.
int writeTemplate(const core::Folders& folders, const QString& key, const QString& path)
{
    BatchConsole console;
    ConsolePrompter prompter(console);
    core::DataModule dm(folders, prompter, core::DatabaseCredentials::fromEnvironment());
    core::AppException handler(prompter, [&dm] { dm.reconnect(); });
    try {
        dm.open();
        // The client record's year selects the catalogue form and the error text below.
        const int year = veror::ClientRecord::read(dm.Conexao()).year();
        NothingPrinted sink;
        veror::StatementRegistry registry({dm, prompter, sink});
        veror::registerStatements(registry);
        const veror::CatalogueEntry* entry = veror::findByBatchKey(key, year);
        // A key with no catalogue entry gives an empty form, which is checked against the registry
        // next.
        const QString form = entry ? entry->form.at(year) : QString();
        // Exit code 2, as for a refused command line.
        if (!registry.isAvailable(form)) {
            QTextStream(stderr) << u"Demonstrativo desconhecido em %1: %2."_s.arg(year).arg(key) << u'\n';
            return 2;
        }
        const std::vector<const veror::StatementInfo*> forms = registry.forms();
        const auto info = std::find_if(forms.begin(), forms.end(),
                                       [&](const veror::StatementInfo* candidate) { return candidate->form == form; });
        QFile builtIn((*info)->layout);
        // QSaveFile writes to a temporary and replaces path only at commit, so a failed write
        // leaves an existing file as it was.
        QSaveFile file(path);
        if (!builtIn.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly) || file.write(builtIn.readAll()) < 0
            || !file.commit()) {
            QTextStream(stderr) << u"O arquivo %1 não pode ser gravado (%2)."_s.arg(path, file.errorString()) << u'\n';
            return 1;
        }
        return 0;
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
    // The timer only fires once an event loop runs, which covers modal dialogs opened while the
    // window is being built as well as app.exec.
    closeOnTerminationSignal(&app);
    // Declared after dm, so the callback is cleared before the data module is destroyed.
    const InterruptionOnSignal interruption(dm);
    const auto installProcedures = [&dm, &prompter] { veror::ProcedureInstaller(dm, prompter).run(); };
    try {
        // Building the window connects to the database; a signal meanwhile ends with its exit
        // code.
        veror::TFrmPrincipalMV window({dm, prompter, handler, runner, &typedValues, installProcedures}, userName);
        if (TerminationSignals::received())
            return TerminationSignals::exitCode();
        if (dm.terminationRequested())
            return 1;
        // Set only now, so prompts, printed statements and typed-value windows open over the main
        // window.
        prompter.setParent(&window);
        sink.setParent(&window);
        typedValues.setParent(&window);
        // Captures the window by reference; it is valid while the window lives in this scope.
        registry.designer = [&prompter, &window](const report::ReportLayout& layout, const QString& templatePath) {
            report::LayoutDesigner designer(layout, templatePath, prompter, &window);
            designer.exec();
        };
        // The user name "design" shows the package information before the window works.
        if (userName == u"design"_s) {
            veror::PackageInformation information(dm.Conexao().client().version(), &window);
            information.exec();
        }
        window.showMaximized();
        // When prepare fails, no loop is entered; the result is the signal's code if one came,
        // else 0.
        if (!window.prepare(QDate::currentDate()))
            return TerminationSignals::received() ? TerminationSignals::exitCode() : 0;
        return app.exec();
    } catch (const std::exception& e) {
        handler.handle(e);
        return 1;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // Must run before anything starts another thread, as install requires.
    TerminationSignals::install();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Command-line runs need no screen: reports are laid out and written off-screen.
    if (CommandLine::runsWithoutScreen(arguments) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set before the application object is built, since the platform is
    // chosen then; a value already in the environment is kept.
    VerorApplication app(argc, argv);
    // Read from the application's argument list, which Qt has already stripped of its own options.
    const CommandLine line = CommandLine::read(VerorApplication::arguments());
    // The folders are rooted at the executable's directory, with a trailing slash.
    const core::Folders folders(VerorApplication::applicationDirPath() + u'/');
    switch (line.action) {
    case CommandLine::Action::Help: QTextStream(stdout) << line.text; return 0;
    case CommandLine::Action::Version:
        QTextStream(stdout) << VerorApplication::applicationName() << u' ' << VerorApplication::applicationVersion()
                            << u'\n';
        return 0;
    case CommandLine::Action::Refused: QTextStream(stderr) << line.text << u'\n'; return 2;
    case CommandLine::Action::ConnectionCheck: return checkConnection(folders);
    case CommandLine::Action::WriteTemplate: return writeTemplate(folders, line.templateKey, line.templateFile);
    case CommandLine::Action::Batch: return runBatch(line.batch, folders);
    case CommandLine::Action::Window: break;
    }
    // Only the Window action reaches here.
    return runWindow(app, folders, line.userName);
}

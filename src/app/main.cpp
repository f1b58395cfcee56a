// Entry routine of VER-OR: the court-of-accounts statements generator.
//
//   tcemv8 [ignored] [user-name]      the window (user name shown in the status bar)
//   tcemv8 --conexao                  checks the connection to the year's database
//   tcemv8 --version | --help
#include "ConsolePrompter.h"

#include "core/AppException.h"
#include "core/DataModule.h"
#include "core/Folders.h"
#include "core/Funcoes.h"
#include "core/fb/Query.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

const QString ApplicationTitle = u"VER-OR"_s;

bool isBatch(int argc, char* argv[])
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
        fb::Query cliente(dm.Conexao(), u"select * from cadcli"_s);
        cliente.execute();
        QTextStream out(stdout);
        out << u"Base de dados: "_s << dm.Conexao().params().database << u'\n';
        if (cliente.next()) {
            out << u"Entidade: "_s << cliente.value(u"CLNT1"_s).toString().trimmed() << u'\n';
            out << u"Exercício: "_s << cliente.value(u"MEXER"_s).toString().trimmed() << u'\n';
        }
        while (cliente.next()) {
        }
        return dm.terminationRequested() ? 1 : 0;
    } catch (const std::exception& e) {
        handler.handle(e);
        return 1;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // Batch runs need no screen: reports are laid out and written off-screen.
    if (isBatch(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationDisplayName(ApplicationTitle);
    QApplication::setApplicationVersion(core::VERSAO_EXE(QString()));

    QCommandLineParser parser;
    parser.setApplicationDescription(u"VER-OR: demonstrativos para o Tribunal de Contas a partir da contabilidade."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption connectionCheck(u"conexao"_s, u"Verifica a conexão com a base de dados do exercício."_s);
    parser.addOption(connectionCheck);
    parser.addPositionalArgument(u"usuario"_s, u"Nome do usuário da contabilidade (segundo argumento)."_s);
    parser.process(app);

    const core::Folders folders(QApplication::applicationDirPath() + u'/');
    if (parser.isSet(connectionCheck))
        return checkConnection(folders);

    parser.showHelp(0);
}

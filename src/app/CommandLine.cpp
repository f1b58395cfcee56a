/*
 * Turns the program's arguments into one action, checked in a fixed order: parse errors, help,
 * version, the connection check, the template writer, batch options, and last the window with an
 * optional user name. The connection check and the template writer each refuse to combine with any
 * batch option. BatchOptions::readFrom validates the batch values, and its message decides between
 * Batch and Refused.
 */
#include "CommandLine.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace {

const QString ConnectionCheckOption = u"conexao"_s;
const QString TemplateOption = u"modelo"_s;

// One-letter names get a single dash and longer ones two, e.g. {"x","foo"} gives "Opções
// desconhecidas: -x, --foo. Use --help para ver as opções."
QString unknownOptionsMessage(const QStringList& names)
{
    QStringList written;
    for (const QString& name : names)
        written.append((name.size() == 1 ? u"-"_s : u"--"_s) + name);
    return (names.size() == 1 ? u"Opção desconhecida: "_s : u"Opções desconhecidas: "_s) + written.join(u", "_s)
        + u". Use --help para ver as opções."_s;
}

}  // namespace

// Any argument after the program's name that starts with "--" counts, whatever follows; a plain
// word or a single-dash "-x" keeps the screen.
bool CommandLine::runsWithoutScreen(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments[i].startsWith(u"--"_s))
            return true;
    return false;
}

CommandLine CommandLine::read(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"VER-OR: demonstrativos para o Tribunal de Contas a partir da contabilidade."_s);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption({ConnectionCheckOption, u"Verifica a conexão com a base de dados do exercício."_s});
    parser.addOption({TemplateOption,
                      u"Grava no ARQUIVO o layout original do demonstrativo (ex.: --modelo 13/5 ARQUIVO), ponto de "
                      u"partida de um modelo próprio na pasta RTM."_s,
                      u"INS/ANEXO"_s});
    BatchOptions::addTo(parser);
    parser.addPositionalArgument(u"usuario"_s, u"Nome do usuário da contabilidade (segundo argumento)."_s);

    CommandLine line;
    // Unknown options get this program's own message listing them all; other parse failures keep
    // the parser's text.
    if (!parser.parse(arguments)) {
        line.action = Action::Refused;
        // Qt's own text (a missing value) comes in Portuguese through its translations.
        line.text = parser.unknownOptionNames().isEmpty() ? parser.errorText()
                                                          : unknownOptionsMessage(parser.unknownOptionNames());
        return line;
    }
    if (parser.isSet(help)) {
        line.action = Action::Help;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = Action::Version;
        return line;
    }
    const QStringList batchOptions = BatchOptions::given(parser);
    if (parser.isSet(ConnectionCheckOption)) {
        // With batch options present the action is Refused and the text names each one, e.g.
        // --conexao --mes 3 gives "... combinada com --mes."
        line.action = batchOptions.isEmpty() ? Action::ConnectionCheck : Action::Refused;
        if (!batchOptions.isEmpty())
            line.text = u"A opção --conexao não pode ser combinada com --"_s + batchOptions.join(u", --"_s) + u'.';
        return line;
    }
    if (parser.isSet(TemplateOption)) {
        const QStringList files = parser.positionalArguments();
        // Refused is the default here and becomes WriteTemplate only when no batch option is given
        // and exactly one positional argument, the output file, follows.
        line.action = Action::Refused;
        if (!batchOptions.isEmpty())
            line.text = u"A opção --modelo não pode ser combinada com --"_s + batchOptions.join(u", --"_s) + u'.';
        else if (files.size() != 1)
            line.text = u"Informe o arquivo do modelo: --modelo INS/ANEXO ARQUIVO."_s;
        else {
            line.action = Action::WriteTemplate;
            line.templateKey = parser.value(TemplateOption);
            line.templateFile = files.front();
        }
        return line;
    }
    if (!batchOptions.isEmpty()) {
        // An empty message from readFrom is the only sign that the batch options are usable.
        line.text = line.batch.readFrom(parser);
        line.action = line.text.isEmpty() ? Action::Batch : Action::Refused;
        return line;
    }
    const QStringList positional = parser.positionalArguments();
    // The user name is the second positional argument; the first is ignored, and fewer than two
    // leave it empty.
    line.userName = positional.size() >= 2 ? positional[1] : QString();
    return line;
}

#include "AppException.h"

#include "Error.h"
#include "fb/FbError.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <cstdint>

using namespace Qt::StringLiterals;

// Every message breaks its lines with "\n": message boxes and the batch prompter's
// output both break on it, where a carriage return would show as a stray character.

namespace core {
namespace {

const QString kAttention = u"Atenção"_s;
const QString kStructureError = u"ERRO DE ESTRUTURA"_s;

// Named in the message for a corrupt database: the user is to call us.
const QString kSupportContact = u"Suporte VER-OR (suporte@veror.com.br)"_s;

// How to bring the database structure up to date, shared by the messages for a
// missing table or column; each message ends it with its own way of updating TABDEF.
const QString kStructureUpdate =
    u"Atualize a estrutura dos arquivos!!!\nComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base "
    u"de Dados\" !!!\n\nCaso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "_s;

// ---- Cutting parts out of an error text ----
//
// The messages take their parts (a field, a table, a limit) from the error text by
// 1-based character positions, 0 meaning "not found". A start before the first
// character counts from the first one, a count below one gives an empty part and no
// part runs past the end, so a text lacking the expected piece gives an empty or a
// shorter part, never a failure.

qsizetype positionOf(QStringView phrase, const QString& text)
{
    return text.indexOf(phrase) + 1;
}

// The position of a phrase in the upper-cased text. Searched without regard to case
// in the text itself, since upper-casing may lengthen a text and shift positions.
qsizetype upperPositionOf(QStringView phrase, const QString& text)
{
    return text.indexOf(phrase, 0, Qt::CaseInsensitive) + 1;
}

bool upperContains(const QString& text, QStringView phrase)
{
    return text.toUpper().contains(phrase);
}

QString copy(const QString& text, qsizetype start, qsizetype count)
{
    const qsizetype from = std::max<qsizetype>(start, 1) - 1;
    if (count < 1 || from >= text.size())
        return {};
    return text.mid(from, std::min(count, text.size() - from));
}

// From start up to, not including, the next line feed or the end of the text.
QString restOfLine(const QString& text, qsizetype start, qsizetype maxCount)
{
    const qsizetype lineFeed = text.indexOf(u'\n', std::max<qsizetype>(start, 1) - 1) + 1;
    const qsizetype end = lineFeed == 0 ? text.size() + 1 : lineFeed;
    return copy(text, start, std::min(end - start, maxCount));
}

// ---- Messages ----

enum class Look { Plain, Structure, Warning };

ErrorMessage message(QString text, Look look = Look::Plain, FollowUp followUp = FollowUp::None)
{
    return {look == Look::Structure ? kStructureError : kAttention, std::move(text),
            look == Look::Warning ? MessageIcon::Warning : MessageIcon::Information, followUp};
}

// Shown before reconnecting.
QString connectionLost(const QString& msg)
{
    return u"FALHA DE CONEXÃO. TENTE NOVAMENTE!!"_s + msg;
}

QString requiredField(const QString& name)
{
    return u"O Campo "_s + name + u" deve ser preenchido!!"_s;
}

// ---- Errors of the in-memory tables ----

// "qrTeste: Field 'CODIGO' not found": the characters after "Field '" up to the next
// quote (or the end of the text).
QString quotedFieldName(const QString& msg)
{
    const qsizetype start = positionOf(u"Field", msg) + 7;
    const qsizetype quote = msg.indexOf(u'\'', start - 1) + 1;
    return copy(msg, start, quote == 0 ? msg.size() : quote - start);
}

// "qrTeste: Field 'CODIGO' not found": the dataset's name ends two characters before "Field".
QString datasetName(const QString& msg)
{
    return copy(msg, 1, positionOf(u"Field", msg) - 3);
}

QString fieldNotFound(const QString& msg)
{
    return u"O Campo \""_s + quotedFieldName(msg) + u"\" não foi encontrado na tabela "_s + datasetName(msg)
        + u"!! \n"_s + kStructureUpdate + u"pelo \"ATUALIZADOR AUTOMÁTICO\"."_s;
}

QString fieldTypeChanged(const QString& msg)
{
    return u"O Tipo do Campo \""_s + quotedFieldName(msg)
        + u"\" foi modificado !!  \nAtualize a estrutura dos arquivos!!!\nEntre no \"Módulo Principal\"- Menu "
          u"\"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!\n\nCaso a atualização não "
          u"resolver o problema, atualize a \"Definição das tabelas\"."_s;
}

// "Field 'NOME' must have a value": the name with its quotes, from the 7th character
// up to the blank before "must".
QString mustHaveValue(const QString& msg)
{
    return requiredField(copy(msg, 7, positionOf(u"must have a value", msg) - 8));
}

// "Field value required ... Field: NOME": the name after "Field: ".
QString valueRequired(const QString& msg)
{
    const qsizetype field = positionOf(u"Field:", msg);
    return requiredField(copy(msg, field + 7, field + 27));
}

// "Table does not exist ... File: CONTAS.DB": the file after "File: ".
QString tableDoesNotExist(const QString& msg)
{
    return u"O Arquivo não existe. -> "_s + copy(msg, positionOf(u"File:", msg) + 6, msg.size());
}

QString rangeFieldCaption(const QString& field)
{
    if (field == u"PercConsumo")
        return u"Percentual de Consumo"_s;
    if (field == u"PercPerda")
        return u"Percentual da Perda"_s;
    return field;
}

// "'abc' is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100."
// The limits are cut around the first "to" of the whole text, wherever it is.
QString outOfRange(const QString& msg)
{
    const qsizetype notValid = positionOf(u"is not a valid value for field", msg);
    const qsizetype range = positionOf(u"The allowed range is", msg);
    const qsizetype to = positionOf(u"to", msg);
    const QString value = copy(msg, 1, notValid - 1).trimmed();
    const QString field = copy(msg, notValid + 32, range - notValid - 35).trimmed();
    const QString low = copy(msg, range + 20, to - range - 20).trimmed();
    const QString high = copy(msg, to + 2, msg.size()).trimmed();
    return u"O Valor Informado de: <"_s + value + u"%> é Inválido!!  O Valor do Campo  <"_s + rangeFieldCaption(field)
        + u">  deve estar entre  <"_s + low + u">  e  <"_s + high + u"%>"_s;
}

enum class Test {
    Equals,                 // the text is the phrase
    Contains,               // the text contains the phrase, with its case
    UpperContains,          // the upper-cased text contains the phrase
    FieldAndUpperContains,  // the text contains "Field" and the upper-cased text the phrase
    NotEmpty,
};

struct DatasetRule {
    Test test;
    QStringView phrase;
    QString (*text)(const QString& msg);
    Look look = Look::Plain;
    FollowUp followUp = FollowUp::None;
};

bool applies(const DatasetRule& rule, const QString& msg)
{
    switch (rule.test) {
    case Test::Equals: return msg == rule.phrase;
    case Test::Contains: return msg.contains(rule.phrase);
    case Test::UpperContains: return upperContains(msg, rule.phrase);
    case Test::FieldAndUpperContains: return msg.contains(u"Field") && upperContains(msg, rule.phrase);
    case Test::NotEmpty: return !msg.isEmpty();
    }
    return false;
}

// Tried in order; the first rule that applies gives the message.
const std::array kDatasetRules = {
    DatasetRule{Test::FieldAndUpperContains, u"NOT FOUND", fieldNotFound, Look::Structure},
    DatasetRule{Test::FieldAndUpperContains, u"IS NOT OF THE EXPECTED TYPE", fieldTypeChanged, Look::Structure},
    DatasetRule{Test::Equals, u"Key violation",
                [](const QString&) { return u"Não foi possível inserir este Registro. Violação de Chave!!"_s; },
                Look::Warning},
    DatasetRule{Test::Equals, u"Master has detail records. Cannot delete or modify.",
                [](const QString&) {
                    return u"Não é possivel deletar este registro.\nEstá sendo utilizado em outro(s) cadastro(s).\n\n"
                           u"Verifique e tente novamente..."_s;
                }},
    DatasetRule{Test::Contains, u"a valid date", [](const QString&) { return u"Data inválida, favor redigitá-la."_s; }},
    DatasetRule{Test::Contains, u"must have a value", mustHaveValue},
    DatasetRule{Test::Contains, u"Record locked by another user",
                [](const QString&) {
                    return u"Acesso ao registro foi negado.\n\nO mesmo esta em uso por outro usuário.\n\n"
                           u"Verifique, ou tente mais tarde."_s;
                }},
    DatasetRule{Test::Equals, u"Record/Key deleted",
                [](const QString&) { return u"Este registro foi excluído por outro usuário!!"_s; }},
    DatasetRule{Test::Contains, u"Field value required", valueRequired},
    DatasetRule{Test::Equals, u"Cannot perform this operation on a closed dataset",
                [](const QString&) { return u"Um Arquivo utilizado por esta janela não está Aberto!!"_s; }},
    DatasetRule{Test::Contains, u"There is no default printer currently selected",
                [](const QString&) { return u"ATENÇÃO! Não existe impressora instala ou definida como padrão."_s; }},
    DatasetRule{Test::Contains, u"Table does not exist", tableDoesNotExist},
    DatasetRule{Test::Contains, u"Dataset not in edit or insert mode",
                [](const QString&) { return u"O Arquivo não está em modo edição ou inserção!!"_s; }},
    DatasetRule{Test::Contains, u"Cannot focus a disable",
                [](const QString&) { return u"Não é possível focar uma janela invisível ou inexistente!!"_s; }},
    DatasetRule{Test::Contains, u"empty dataset",
                [](const QString&) { return u"Operação inválida em uma tabela vazia!!"_s; }},
    DatasetRule{Test::Contains, u"Circular datalinks are not",
                [](const QString&) { return u"Ocorreu um Circular Datalink!!"_s; }},
    DatasetRule{Test::Contains, u"is not a valid floating point",
                [](const QString&) { return u"Número inválido favor redigitá-lo!"_s; }},
    DatasetRule{
        Test::Contains, u"Key violation",
        [](const QString& msg) { return u"Violação de chave primária! Código já existe! Verifique! \n"_s + msg; }},
    DatasetRule{Test::Contains, u"Invalid input value.",
                [](const QString&) {
                    return u"Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o "
                           u"conteúdo anterior"_s;
                }},
    DatasetRule{Test::Contains, u"is not a valid value for field", outOfRange},
    DatasetRule{Test::UpperContains, u"UNABLE TO COMPLETE", connectionLost, Look::Plain, FollowUp::Reconnect},
    DatasetRule{Test::NotEmpty, {}, [](const QString& msg) { return msg; }},
};

std::optional<ErrorMessage> datasetMessage(const QString& msg)
{
    const auto rule = std::find_if(kDatasetRules.begin(), kDatasetRules.end(),
                                   [&msg](const DatasetRule& candidate) { return applies(candidate, msg); });
    if (rule == kDatasetRules.end())
        return std::nullopt;
    return message(rule->text(msg), rule->look, rule->followUp);
}

// ---- Every other error: database texts of plain statements and anything else ----

// The server reports these when the connection to it broke, whatever its wording.
constexpr std::array<std::int64_t, 5> kLostConnectionCodes = {
    335544721,  // network error (unable to complete network request)
    335544726,  // error reading data from the connection
    335544727,  // error writing data to the connection
    335544741,  // connection lost to database
    335544856,  // connection shutdown
};

bool hasLostConnectionCode(const std::exception& e)
{
    const auto* error = dynamic_cast<const fb::Error*>(&e);
    return error && std::any_of(kLostConnectionCodes.begin(), kLostConnectionCodes.end(), [error](std::int64_t code) {
               return error->hasCode(code);
           });
}

// The server names the missing table or column on the line after the phrase:
// "Dynamic SQL Error\nSQL error code = -204\nTable unknown\nXYZ\nAt line 1, column 15".
// A text that begins with the phrase has the name from its 15th character on.
ErrorMessage tableUnknown(const QString& msg)
{
    const QString table = restOfLine(msg, upperPositionOf(u"TABLE UNKNOWN", msg) + 14, msg.size());
    return message(u"A Tabela \""_s + table + u"\" não foi encontrada no banco de dados !! \n"_s + kStructureUpdate
                       + u"pelo atualizador automático."_s,
                   Look::Structure);
}

ErrorMessage columnUnknown(const QString& msg)
{
    const qsizetype unknown = upperPositionOf(u"COLUMN UNKNOWN", msg) + 7;  // the phrase's "UNKNOWN"
    const QString column = restOfLine(msg, unknown + 8, 19998);
    return message(u"O Campo \""_s + column + u"\" não foi encontrado na tabela !! \n"_s + kStructureUpdate
                       + u"através do módulo \"atualizador automático via internet\"."_s,
                   Look::Structure);
}

ErrorMessage otherMessage(const QString& msg, bool lostConnectionCode)
{
    if (upperContains(msg, u"TABLE UNKNOWN"))
        return tableUnknown(msg);
    if (upperContains(msg, u"COLUMN UNKNOWN"))
        return columnUnknown(msg);
    if (upperContains(msg, u"UNABLE TO COMPLETE") || lostConnectionCode)
        return message(connectionLost(msg), Look::Plain, FollowUp::Reconnect);
    return message(u"O seguinte erro ocorreu...\nErro:"_s + msg);
}

// ---- Status codes of the procedure script runner ----

enum class Appended { Nothing, ErrorText, SupportContact };

struct CodeMessage {
    std::int64_t code;
    QStringView text;
    Appended appended = Appended::Nothing;
};

const std::array kCodeMessages = {
    CodeMessage{335544321, u"Expressão numérica inválida ou string truncada. Contate Suporte"},
    CodeMessage{335544324, u"Endereço inválido para o Banco de dados. Conexão não está Ativa", Appended::ErrorText},
    CodeMessage{335544346, u"Tabelas de Sistema Corrompidas"},
    CodeMessage{335544363, u"Operação inválida. Transação inválida ou Nula. Reinicie o Computador "},
    CodeMessage{335544375,
                u"O Serviço do Interbase está desligado.\nCausas prováveis:\n(*) O Interbase Server não foi "
                u"instalado\n(*) O Interbase Server foi desinstalado do Servidor\n(*) O Serviço do Interbase Server "
                u"não está sendo ativado na inicalização do Windows\ndigite CTRL+ALT+DEL Verifique se o serviço "
                u"INTERBASE SERVER está ativo"},
    CodeMessage{335544402, u"Internal ERROR. ", Appended::ErrorText},
    CodeMessage{335544404, u"Foi detecado corrupção no Banco de Dados.\n Anote o módulo que está operando e contate ",
                Appended::SupportContact},
    CodeMessage{335544415, u"Internal ERROR. ", Appended::ErrorText},
    CodeMessage{335544451,
                u"A atualização atual conflita com outro processo na rede\nO Registro pode estar sendo atualizado "
                u"por outro Usuário"},
    CodeMessage{335544466,
                u"Este registro não pode ser excluído porque\nExistem outros que dependem dele e que não foram "
                u"excluídos"},
    CodeMessage{335544472, u"Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador",
                Appended::ErrorText},
    CodeMessage{335544517, u"Exceção encontrata no banco de dados. ", Appended::ErrorText},
    CodeMessage{335544531, u"Voce não pode entrar com um Registro NULO."},
    CodeMessage{335544665, u"Chave Primária já existente. Regitro não pode ser duplicado"},
    CodeMessage{335544676, u"Falta de Memória no Servidor Interbase"},
    CodeMessage{335544706, u"O Nome do Servidor não foi Encontrado ", Appended::ErrorText},
    CodeMessage{335544721, u"O servidor de rede selecionado no SetupServer não foi encontrado ", Appended::ErrorText},
    CodeMessage{335544722, u"Erro na Conexão de Rede Local ", Appended::ErrorText},
    CodeMessage{335544726, u"Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"},
    CodeMessage{335544741,
                u"Base de Dados está fora do ar. Favor entrar\nem contato com o responsável pela rede na \n"
                u"localidade selecionada ou tente mais tarde."},
    CodeMessage{335544751, u"O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido"},
    CodeMessage{335544753, u"Usuário Já Existente no Interbase"},
    CodeMessage{335544754, u"Erro Adicionando Usuário"},
    CodeMessage{335544755, u"Erro Modificando dados do Usuário"},
    CodeMessage{335544756, u"Erro deletando Usuário do Servidor Interbase"},
};

QString appendedText(Appended appended, const QString& msg)
{
    switch (appended) {
    case Appended::Nothing: return {};
    case Appended::ErrorText: return msg;
    case Appended::SupportContact: return kSupportContact;
    }
    return {};
}

}  // namespace

AppException::AppException(Prompter& prompter, std::function<void()> reconnect, bool underDebugger)
    : m_prompter(prompter), m_reconnect(std::move(reconnect)), m_underDebugger(underDebugger)
{}

void AppException::handle(const std::exception& e)
{
    const auto shown = translate(e);
    if (!shown)
        return;
    m_prompter.inform(shown->title, shown->text, shown->icon);
    if (shown->followUp == FollowUp::Reconnect)
        reconnect();
}

// A failed reopening is handled like any other error, so the user reads why (the
// server is still down, the settings are wrong...). Should that error ask for a
// reconnect in turn, its message is shown but no second reopening is attempted: with
// the server down the handler would otherwise reconnect for ever. The user retries by
// repeating the action.
void AppException::reconnect()
{
    if (!m_reconnect || m_reconnecting)
        return;
    const QScopedValueRollback reconnecting(m_reconnecting, true);
    try {
        m_reconnect();
    } catch (const std::exception& failure) {
        handle(failure);
    }
}

std::optional<ErrorMessage> AppException::translate(const std::exception& e) const
{
    if (dynamic_cast<const Cancelled*>(&e))
        return std::nullopt;
    const auto* error = dynamic_cast<const Error*>(&e);
    if (!error)
        return otherMessage(QString::fromUtf8(e.what()), false);
    switch (error->kind()) {
    case ErrorKind::FirebirdCode: {
        const auto* coded = dynamic_cast<const fb::Error*>(error);
        return coded ? TRADUZ_ERRO_IB(*coded) : std::nullopt;
    }
    case ErrorKind::Dataset: return datasetMessage(error->message());
    case ErrorKind::Conversion:
        return message(u"Data ou Número Inválido.\n Verifique se os dados digitados estão dentro da faixa permitida! O "
                       u"seguinte Erro Ocorreu:"_s
                       + error->message());
    case ErrorKind::InternalFault:
        if (!m_underDebugger)
            return std::nullopt;
        return message(u"Erro de violação de compartilhamento de Memória.\nErro interno da aplicação.Anote o módulo "
                       u"que você está operando\n e contate seu representante...\n\n"_s
                       + error->message());
    case ErrorKind::Other: return otherMessage(error->message(), hasLostConnectionCode(e));
    }
    return std::nullopt;
}

std::optional<ErrorMessage> AppException::TRADUZ_ERRO_IB(const fb::Error& e)
{
    const auto row = std::find_if(kCodeMessages.begin(), kCodeMessages.end(),
                                  [&e](const CodeMessage& candidate) { return candidate.code == e.code(); });
    if (row == kCodeMessages.end())
        return std::nullopt;
    return message(row->text.toString() + appendedText(row->appended, e.message()));
}

}  // namespace core

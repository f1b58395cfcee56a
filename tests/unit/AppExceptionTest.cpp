/*
 * Checks how core::AppException turns a caught error into the title, text, icon and follow-up
 * shown to the user, and how handle shows that message through a Prompter and calls the reconnect
 * callback. Each test builds an AppException over a RecordingPrompter, feeds it one error kind
 * (DatasetError, fb::Error from a statement or from a script, ConversionError, InternalFault,
 * Cancelled, core::Error or std::runtime_error) and compares what translate returns, turned by
 * shown() into UTF-8 Shown values, with messages built by the helpers at the top. The handle tests
 * count reconnects: a lost connection leads to one reconnect, and an error thrown by that
 * reconnect is shown without a second retry.
 */
#include "core/AppException.h"
#include "core/Error.h"
#include "core/fb/FbError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using core::FollowUp;
using core::MessageIcon;

namespace {

// What the user is told, in UTF-8 so that a failure prints readable text.
struct Shown {
    std::string title;
    std::string text;
    // The defaults let expectations written with only title and text stand for an informational
    // message with no follow-up.
    MessageIcon icon = MessageIcon::Information;
    FollowUp followUp = FollowUp::None;

    // The defaulted comparison checks all four members, icon and follow-up included.
    bool operator==(const Shown&) const = default;
};

// Declared in the same unnamed namespace as Shown, so GoogleTest finds it by argument-dependent
// lookup when it prints a failing value.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "{" << shown.title << " | " << shown.text << " | icon " << static_cast<int>(shown.icon) << " | followUp "
         << static_cast<int>(shown.followUp) << "}";
}

std::optional<Shown> shown(const std::optional<core::ErrorMessage>& message)
{
    // "Nothing shown" stays std::nullopt, so cases can expect the absence of a message.
    if (!message)
        return std::nullopt;
    return Shown{message->title.toStdString(), message->text.toStdString(), message->icon, message->followUp};
}

Shown attention(std::string text, FollowUp followUp = FollowUp::None)
{
    return {"Atenção", std::move(text), MessageIcon::Information, followUp};
}

Shown structureError(std::string text)
{
    return {"ERRO DE ESTRUTURA", std::move(text), MessageIcon::Information, FollowUp::None};
}

// Ends in a trailing blank after "TABDEF\"", because each structure helper appends a different
// closing phrase to it.
const std::string kHowToUpdate =
    "Atualize a estrutura dos arquivos!!!\nComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de "
    "Dados\" !!!\n\nCaso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" ";

Shown fieldNotFound(const std::string& field, const std::string& dataset)
{
    // An empty dataset name still leaves the blank before it: "na tabela " + "" + "!! " gives "na
    // tabela !! ".
    return structureError("O Campo \"" + field + "\" não foi encontrado na tabela " + dataset + "!! \n" + kHowToUpdate
                          + "pelo \"ATUALIZADOR AUTOMÁTICO\".");
}

Shown tableUnknown(const std::string& table)
{
    return structureError("A Tabela \"" + table + "\" não foi encontrada no banco de dados !! \n" + kHowToUpdate
                          + "pelo atualizador automático.");
}

Shown columnUnknown(const std::string& column)
{
    // Unlike fieldNotFound, the sentence names no table.
    return structureError("O Campo \"" + column + "\" não foi encontrado na tabela !! \n" + kHowToUpdate
                          + "através do módulo \"atualizador automático via internet\".");
}

Shown otherError(const std::string& msg)
{
    // "Erro:" is followed directly by the text, with no blank.
    return attention("O seguinte erro ocorreu...\nErro:" + msg);
}

Shown connectionLost(const std::string& msg)
{
    // The server text is joined right after "!!" with no separator, and FollowUp::Reconnect marks
    // the message that should lead to a reconnect.
    return attention("FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + msg, FollowUp::Reconnect);
}

// Records every message; the handler never asks questions.
class RecordingPrompter : public core::Prompter {
public:
    void inform(const QString& title, const QString& text, MessageIcon icon) override
    {
        // inform receives no follow-up, so every recorded message has FollowUp::None, even one
        // that translate marks as Reconnect.
        messages.push_back({title.toStdString(), text.toStdString(), icon, FollowUp::None});
    }
    core::Answer ask(const QString&, const QString&, bool, core::Answer defaultAnswer, core::MessageIcon) override
    {
        // Any question fails the test, yet the default answer is returned so the handler can go
        // on.
        ADD_FAILURE() << "the handler asked a question";
        return defaultAnswer;
    }

    std::vector<Shown> messages;
};

const QString kLostConnectionText = u"Unable to complete network request to host \"srv\".\n"
                                    u"Failed to establish a connection."_s;

fb::Error lostConnection()
{
    // The first code of this status vector is also in the list LostConnectionCodes checks, so a
    // handled lostConnection() leads to a reconnect.
    return fb::Error(kLostConnectionText, {335544721, 335544870});
}

// ---- Errors of the in-memory tables ----

struct DatasetCase {
    const char* name;
    QString msg;
    std::optional<Shown> expected;
};

TEST(AppExceptionDataset, EveryRuleInOrder)
{
    // Cases run in the handler's match order. "Key violation" appears twice: the exact phrase gets
    // a Warning icon, while a longer text holding it gets the attention form with the whole text
    // appended. An empty text yields no message at all.
    const DatasetCase cases[] = {
        // The dataset name is what precedes ": Field".
        {"field not found", u"qrTeste: Field 'CODIGO' not found"_s, fieldNotFound("CODIGO", "qrTeste")},
        {"field not found, no dataset", u"Field 'CODIGO' not found"_s, fieldNotFound("CODIGO", "")},
        // "Field" is matched with its case: a lower-case text falls through to the text itself.
        {"field in lower case", u"field 'CODIGO' not found"_s, attention("field 'CODIGO' not found")},
        {"field type changed", u"qrTeste: Field 'VALOR' is not of the expected type"_s,
         structureError("O Tipo do Campo \"VALOR\" foi modificado !!  \nAtualize a estrutura dos arquivos!!!\nEntre no "
                        "\"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da "
                        "Estrutura\"!!!\n\nCaso a atualização não resolver o problema, atualize a \"Definição das "
                        "tabelas\".")},
        {"key violation, exact", u"Key violation"_s,
         Shown{"Atenção", "Não foi possível inserir este Registro. Violação de Chave!!", MessageIcon::Warning}},
        {"master has details", u"Master has detail records. Cannot delete or modify."_s,
         attention(
             "Não é possivel deletar este registro.\nEstá sendo utilizado em outro(s) cadastro(s).\n\nVerifique e "
             "tente novamente...")},
        {"invalid date", u"'31/02/2016' is not a valid date"_s, attention("Data inválida, favor redigitá-la.")},
        // The name keeps its quotes: from the 7th character up to the blank before "must".
        {"must have a value", u"Field 'NOME' must have a value"_s, attention("O Campo 'NOME' deve ser preenchido!!")},
        {"record locked", u"Record locked by another user.\nTable: CONTAS"_s,
         attention(
             "Acesso ao registro foi negado.\n\nO mesmo esta em uso por outro usuário.\n\nVerifique, ou tente mais "
             "tarde.")},
        {"record deleted", u"Record/Key deleted"_s, attention("Este registro foi excluído por outro usuário!!")},
        {"field value required", u"Field value required.\nTable: CONTAS\nField: NOME"_s,
         attention("O Campo NOME deve ser preenchido!!")},
        {"closed dataset", u"Cannot perform this operation on a closed dataset"_s,
         attention("Um Arquivo utilizado por esta janela não está Aberto!!")},
        {"no default printer", u"There is no default printer currently selected"_s,
         attention("ATENÇÃO! Não existe impressora instala ou definida como padrão.")},
        {"table does not exist", u"Table does not exist.\nFile: CONTAS.DB"_s,
         attention("O Arquivo não existe. -> CONTAS.DB")},
        {"not in edit mode", u"Dataset not in edit or insert mode"_s,
         attention("O Arquivo não está em modo edição ou inserção!!")},
        {"cannot focus", u"Cannot focus a disabled or invisible window"_s,
         attention("Não é possível focar uma janela invisível ou inexistente!!")},
        {"empty dataset", u"Cannot perform this operation on an empty dataset"_s,
         attention("Operação inválida em uma tabela vazia!!")},
        {"circular datalinks", u"Circular datalinks are not allowed"_s, attention("Ocorreu um Circular Datalink!!")},
        {"invalid number", u"'1,2.3' is not a valid floating point value"_s,
         attention("Número inválido favor redigitá-lo!")},
        // Longer than the bare phrase: the whole text follows the warning.
        {"key violation, contained", u"Key violation.\nTable: CONTAS"_s,
         attention("Violação de chave primária! Código já existe! Verifique! \nKey violation.\nTable: CONTAS")},
        {"invalid input", u"Invalid input value.  Use escape key to abandon changes"_s,
         attention("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo "
                   "anterior")},
        // The high limit runs to the end of the text, full stop included.
        {"out of range, consumption",
         u"'abc' is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100."_s,
         attention("O Valor Informado de: <'abc'%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve estar "
                   "entre  <0>  e  <100.%>")},
        {"out of range, loss", u"'150' is not a valid value for field 'PercPerda'. The allowed range is 0 to 99."_s,
         attention("O Valor Informado de: <'150'%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve estar "
                   "entre  <0>  e  <99.%>")},
        {"out of range, other field", u"'-1' is not a valid value for field 'QTDE'. The allowed range is 1 to 10."_s,
         attention("O Valor Informado de: <'-1'%> é Inválido!!  O Valor do Campo  <QTDE>  deve estar entre  <1>  e  "
                   "<10.%>")},
        // The limits are cut around the first "to" anywhere in the text, so a field
        // whose name holds one garbles them.
        {"out of range, 'to' in the field",
         u"'x' is not a valid value for field 'Custo'. The allowed range is 0 to 9."_s,
         attention("O Valor Informado de: <'x'%> é Inválido!!  O Valor do Campo  <Custo>  deve estar entre  <>  e  "
                   "<'. The allowed range is 0 to 9.%>")},
        {"connection lost", kLostConnectionText, connectionLost(kLostConnectionText.toStdString())},
        {"connection lost, lower case", u"unable to complete the request"_s,
         connectionLost("unable to complete the request")},
        {"anything else", u"Dataset is read-only"_s, attention("Dataset is read-only")},
        {"empty text", QString(), std::nullopt},
    };
    RecordingPrompter prompter;
    // The empty callback never matters here, since translate only builds the message and never
    // reconnects.
    const core::AppException handler(prompter, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each text is wrapped in a DatasetError, which selects the dataset rules.
        EXPECT_EQ(shown(handler.translate(core::DatasetError(c.msg))), c.expected);
    }
}

// ---- Status codes of the procedure script runner ----

struct CodeCase {
    std::int64_t code;
    // The message expected for the code, before attention() adds title and icon.
    std::string expected;
};

TEST(AppExceptionStatusCode, EveryCodeOfTheTable)
{
    // Some codes append this text to their message and others ignore it, which is why every case
    // gets the same recognisable server text.
    const QString serverText = u"texto do servidor"_s;
    const std::string msg = serverText.toStdString();
    // The server text is joined directly, with no blank, for some codes (for example 335544324 and
    // 335544472) and after a blank for others; the table keeps those exact spellings.
    const CodeCase cases[] = {
        {335544321, "Expressão numérica inválida ou string truncada. Contate Suporte"},
        {335544324, "Endereço inválido para o Banco de dados. Conexão não está Ativa" + msg},
        {335544346, "Tabelas de Sistema Corrompidas"},
        {335544363, "Operação inválida. Transação inválida ou Nula. Reinicie o Computador "},
        {335544375,
         "O Serviço do Interbase está desligado.\nCausas prováveis:\n(*) O Interbase Server não foi "
         "instalado\n(*) O Interbase Server foi desinstalado do Servidor\n(*) O Serviço do Interbase Server "
         "não está sendo ativado na inicalização do Windows\ndigite CTRL+ALT+DEL Verifique se o serviço "
         "INTERBASE SERVER está ativo"},
        {335544402, "Internal ERROR. " + msg},
        {335544404,
         "Foi detecado corrupção no Banco de Dados.\n Anote o módulo que está operando e contate Suporte "
         "VER-OR (suporte@veror.com.br)"},
        {335544415, "Internal ERROR. " + msg},
        {335544451,
         "A atualização atual conflita com outro processo na rede\nO Registro pode estar sendo atualizado "
         "por outro Usuário"},
        {335544466,
         "Este registro não pode ser excluído porque\nExistem outros que dependem dele e que não foram "
         "excluídos"},
        {335544472, "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador" + msg},
        {335544517, "Exceção encontrata no banco de dados. " + msg},
        {335544531, "Voce não pode entrar com um Registro NULO."},
        {335544665, "Chave Primária já existente. Regitro não pode ser duplicado"},
        {335544676, "Falta de Memória no Servidor Interbase"},
        {335544706, "O Nome do Servidor não foi Encontrado " + msg},
        {335544721, "O servidor de rede selecionado no SetupServer não foi encontrado " + msg},
        {335544722, "Erro na Conexão de Rede Local " + msg},
        {335544726, "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"},
        {335544741,
         "Base de Dados está fora do ar. Favor entrar\nem contato com o responsável pela rede na "
         "\nlocalidade selecionada ou tente mais tarde."},
        {335544751, "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido"},
        {335544753, "Usuário Já Existente no Interbase"},
        {335544754, "Erro Adicionando Usuário"},
        {335544755, "Erro Modificando dados do Usuário"},
        {335544756, "Erro deletando Usuário do Servidor Interbase"},
    };
    RecordingPrompter prompter;
    const core::AppException handler(prompter, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Translated by its code alone, with no reconnect even for the network codes.
        const fb::Error error(serverText, {c.code, 335544382}, fb::ErrorSource::Script);
        EXPECT_EQ(shown(handler.translate(error)), attention(c.expected));
        // The static TRADUZ_ERRO_IB must give the same message as translate for a script error.
        EXPECT_EQ(shown(core::AppException::TRADUZ_ERRO_IB(error)), attention(c.expected));
    }
}

TEST(AppExceptionStatusCode, UnlistedCodeShowsNothing)
{
    RecordingPrompter prompter;
    // Not const, because handle is called on it.
    core::AppException handler(prompter, {});
    // Only the first code of the status vector is looked up.
    handler.handle(fb::Error(u"Dynamic SQL Error"_s, {335544569, 335544665}, fb::ErrorSource::Script));
    // 335544665 is listed in the code table, but in second position it is not looked up, so
    // nothing is shown.
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(AppExceptionStatusCode, PlainStatementsAreReadByText)
{
    RecordingPrompter prompter;
    const core::AppException handler(prompter, {});
    const QString text = u"violation of PRIMARY or UNIQUE KEY constraint \"PK_CONTAS\" on table \"CONTAS\""_s;
    // Without ErrorSource::Script the same listed code is not translated: the text goes through
    // the general rules and falls to otherError.
    EXPECT_EQ(shown(handler.translate(fb::Error(text, {335544665}))), otherError(text.toStdString()));
}

// ---- Conversions and internal faults ----

TEST(AppExceptionKinds, ConversionAndInternalFault)
{
    RecordingPrompter prompter;
    const core::AppException released(prompter, {});
    // The third argument makes the handler show internal faults, which the two-argument handler
    // keeps silent.
    const core::AppException debugged(prompter, {}, true);
    const core::ConversionError conversion(u"'12a' is not a valid integer value"_s);
    const core::InternalFault fault(u"Access violation at address 00000000"_s);

    // A conversion error is shown whatever the third argument, with its own text after "Ocorreu:".
    EXPECT_EQ(shown(released.translate(conversion)),
              attention("Data ou Número Inválido.\n Verifique se os dados digitados estão dentro da faixa permitida! O "
                        "seguinte Erro Ocorreu:'12a' is not a valid integer value"));
    EXPECT_EQ(shown(released.translate(fault)), std::optional<Shown>());
    EXPECT_EQ(
        shown(debugged.translate(fault)),
        attention("Erro de violação de compartilhamento de Memória.\nErro interno da aplicação.Anote o módulo que "
                  "você está operando\n e contate seu representante...\n\nAccess violation at address 00000000"));
    // A cancellation shows nothing, even on the handler that shows internal faults.
    EXPECT_EQ(shown(debugged.translate(core::Cancelled())), std::optional<Shown>());
}

// ---- Every other error ----

struct OtherCase {
    const char* name;
    QString msg;
    Shown expected;
};

TEST(AppExceptionOther, EveryRuleInOrder)
{
    // The name is taken from the line after "Table unknown" or "Column unknown", up to the next
    // line feed or the end of the text, so server wording before it and the position after it are
    // ignored.
    const OtherCase cases[] = {
        {"table unknown, name then line feed", u"Table unknown\nCONTAS\nAt line 1, column 15"_s,
         tableUnknown("CONTAS")},
        {"table unknown, name to the end", u"Table unknown\nCONTAS"_s, tableUnknown("CONTAS")},
        {"table unknown, server wording",
         u"Dynamic SQL Error\nSQL error code = -204\nTable unknown\nXYZ\nAt line 1, column 15"_s, tableUnknown("XYZ")},
        {"column unknown, name to the end", u"Column unknown\nVALOR"_s, columnUnknown("VALOR")},
        {"column unknown, server wording",
         u"Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nT.ABC\nAt line 1, column 8"_s,
         columnUnknown("T.ABC")},
        // A table missing wins over a column missing.
        {"table before column", u"Table unknown\nX\nColumn unknown\nY"_s, tableUnknown("X")},
        {"network request", kLostConnectionText, connectionLost(kLostConnectionText.toStdString())},
        {"unable to complete alone", u"Unable to complete"_s, connectionLost("Unable to complete")},
        {"anything else", u"Arquivo de configuração não encontrado"_s,
         otherError("Arquivo de configuração não encontrado")},
    };
    RecordingPrompter prompter;
    const core::AppException handler(prompter, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same text must give the same message whether it arrives as a core::Error or as a
        // statement fb::Error whose code is not a lost-connection code.
        EXPECT_EQ(shown(handler.translate(core::Error(c.msg))), c.expected);
        EXPECT_EQ(shown(handler.translate(fb::Error(c.msg, {335544569}))), c.expected);
    }
}

TEST(AppExceptionOther, LostConnectionCodes)
{
    RecordingPrompter prompter;
    const core::AppException handler(prompter, {});
    // The code alone tells, whatever the text says.
    const QString text = u"connection shutdown"_s;
    for (const std::int64_t code : {335544721, 335544726, 335544727, 335544741, 335544856}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(shown(handler.translate(fb::Error(text, {code}))), connectionLost(text.toStdString()));
    }
}

TEST(AppExceptionOther, StandardExceptionsReadAsUtf8)
{
    RecordingPrompter prompter;
    const core::AppException handler(prompter, {});
    // The bytes of what() are read as UTF-8, so the accented characters come through unchanged.
    EXPECT_EQ(shown(handler.translate(std::runtime_error("Disco cheio: não há espaço"))),
              otherError("Disco cheio: não há espaço"));
}

// ---- Showing and reconnecting ----

TEST(AppExceptionHandle, ShowsTheTranslatedMessage)
{
    RecordingPrompter prompter;
    int reconnects = 0;
    core::AppException handler(prompter, [&reconnects] { ++reconnects; });
    // Of these three errors only the key violation produces a message: a cancellation shows
    // nothing, and so does an internal fault on a handler built without the third argument.
    handler.handle(core::DatasetError(u"Key violation"_s));
    handler.handle(core::Cancelled());
    handler.handle(core::InternalFault(u"Access violation"_s));
    const std::vector<Shown> expected = {
        {"Atenção", "Não foi possível inserir este Registro. Violação de Chave!!", MessageIcon::Warning},
    };
    EXPECT_EQ(prompter.messages, expected);
    // None of these errors triggers the reconnect callback.
    EXPECT_EQ(reconnects, 0);
}

TEST(AppExceptionHandle, LostConnectionReconnectsOnce)
{
    RecordingPrompter prompter;
    int reconnects = 0;
    core::AppException handler(prompter, [&reconnects] { ++reconnects; });
    handler.handle(lostConnection());
    // The expected follow-up is None because RecordingPrompter::inform never receives one.
    const std::vector<Shown> expected = {
        {"Atenção", "FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + kLostConnectionText.toStdString()},
    };
    EXPECT_EQ(prompter.messages, expected);
    EXPECT_EQ(reconnects, 1);
}

TEST(AppExceptionHandle, FailedReconnectIsShownNext)
{
    RecordingPrompter prompter;
    int reconnects = 0;
    core::AppException handler(prompter, [&reconnects] {
        ++reconnects;
        // The reconnect itself fails with an ordinary error, which the handler must catch and
        // translate.
        throw core::Error(u"Arquivo KALDA.INI não encontrado"_s);
    });
    handler.handle(lostConnection());
    // One message for the lost connection, then one for the failed reconnect.
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1], otherError("Arquivo KALDA.INI não encontrado"));
    EXPECT_EQ(reconnects, 1);
}

TEST(AppExceptionHandle, ServerStillDownStopsAfterOneRetry)
{
    RecordingPrompter prompter;
    int reconnects = 0;
    core::AppException handler(prompter, [&reconnects] {
        ++reconnects;
        // The reconnect fails with another lost connection, which would loop if every such error
        // led to a new reconnect.
        throw lostConnection();
    });
    handler.handle(lostConnection());
    // The reconnect's own error is shown, and no second reconnect follows it.
    const Shown lost{"Atenção", "FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + kLostConnectionText.toStdString()};
    EXPECT_EQ(prompter.messages, (std::vector<Shown>{lost, lost}));
    EXPECT_EQ(reconnects, 1);

    // The next lost connection tries again.
    handler.handle(lostConnection());
    // Two messages per handled loss: the loss itself and the failed reconnect.
    EXPECT_EQ(prompter.messages.size(), 4u);
    EXPECT_EQ(reconnects, 2);
}

TEST(AppExceptionHandle, DeclinedReconnectShowsNothingMore)
{
    RecordingPrompter prompter;
    // A reconnect ended by Cancelled stands for the user declining it.
    core::AppException handler(prompter, [] { throw core::Cancelled(); });
    handler.handle(lostConnection());
    // Only the lost-connection message; the cancellation adds nothing.
    EXPECT_EQ(prompter.messages.size(), 1u);
}

}  // namespace

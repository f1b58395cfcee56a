/*
 * Owns the connection to the year's accounting database and the queries several windows share.
 * open reads the accounting system's settings, checks the client library, and probes the year's
 * database with a throw-away connection through reach before setting the connection's parameters.
 * A failed check is reported through the prompter and sets the termination flag without throwing,
 * so the final open still runs. TESTA_CONEXAO reuses the same probe.
 */
#include "DataModule.h"

#include "ConfigIni.h"
#include "KaldaIni.h"
#include "fb/Client.h"
#include "fb/Query.h"

using namespace Qt::StringLiterals;

namespace core {
namespace {

const QString DatabaseErrorTitle = u"Erro na Base de Dados"_s;

// The file name is the accounting system's, typos included: users and support staff
// recognise the message by it.
const QString MissingLibraryMessage =
    u"Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (dbxfb.dlll) !!! \n\n"
    u"SOLUÇÃO:\nFaça atualização do sistema utilizando o atualizador automático e marque a opção "
    u"\"Biblioteca para Conexão Nova\" .\n\nO Sistema será finalizado."_s;

const QString ObservationSql = u"SELECT * FROM MV_OBS WHERE INS=:INS AND ANEXO=:ANEXO AND ANO=:ANO AND MES=:MES"_s;

const QString UnapportionedSql =
    u"SELECT O.ORDPG, "
    u"CAST((SELECT SUM(C.VALOR) FROM CHEQORD C WHERE C.ORDPG = O.ORDPG) AS NUMERIC(15,2)) AS PAGO, "
    u"CAST((SELECT SUM(R.VALOR) FROM RATEIO_PAGAMENTO R WHERE R.ORDPG = O.ORDPG) AS NUMERIC(15,2)) AS RATEIO "
    u"FROM ORDPAG O WHERE O.COMP = 'S' AND "
    u"CAST((SELECT SUM(C.VALOR) FROM CHEQORD C WHERE C.ORDPG = O.ORDPG) AS NUMERIC(15,2)) <> "
    u"CAST((SELECT SUM(R.VALOR) FROM RATEIO_PAGAMENTO R WHERE R.ORDPG = O.ORDPG) AS NUMERIC(15,2)) "
    u"ORDER BY O.ORDPG"_s;

QString environmentOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

}  // namespace

DatabaseCredentials DatabaseCredentials::fromEnvironment()
{
    // The role is fixed; user and password come from the Firebird client's variables when they are
    // set.
    return {environmentOr("ISC_USER", u"VAZBRBNL0"_s), environmentOr("ISC_PASSWORD", u"mulb"_s), u"RoleName"_s};
}

DataModule::DataModule(Folders folders, Prompter& prompter, DatabaseCredentials credentials)
    : m_folders(std::move(folders)), m_prompter(prompter), m_credentials(std::move(credentials))
{}

// CONFIG.INI is read at each call, so a changed character set applies to the next connection, the
// probes of reach included.
fb::ConnectionParams DataModule::paramsFor(const QString& database, const QString& dll) const
{
    return {database,           dll,
            m_credentials.user, m_credentials.password,
            m_credentials.role, ConfigIni::read(m_folders.programFolder()).charsetBaseAntiga};
}

void DataModule::fail(const QString& text)
{
    m_prompter.inform(DatabaseErrorTitle, text, MessageIcon::Error);
    // Nothing is thrown here: the caller goes on, and the program ends only when control returns
    // and sees the flag.
    m_terminationRequested = true;
}

void DataModule::open()
{
    const KaldaIni ini = KaldaIni::read(m_folders.DIRETORIO_INI(KaldaIni::FileName));
    if (!fb::Client::isAvailable(ini.dll))
        fail(MissingLibraryMessage);
    m_conexao.close();
    // The file name is KALDA, then the year, then .FDB; an empty year uses a fixed default.
    const QString ano = ini.ano.isEmpty() ? u"2007"_s : ini.ano;
    const QString fileName = u"KALDA"_s + ano + u".FDB"_s;
    // Kind "D" is probed in RETORNA_DIRETORIO("B"), the folder the real connection uses below.
    // Parameters are set only when the probe succeeds; otherwise the connection keeps those of an
    // earlier opening.
    switch (reach(fileName, u"D"_s)) {
    case Reach::Reachable:
        m_conexao.setParams(paramsFor(m_folders.RETORNA_DIRETORIO(u"B"_s) + fileName, ini.dll));
        break;
    case Reach::InUse:
        fail(u"A Base de Dados do sistema "_s + fileName
             + u" está em uso por outro programa!!! Feche o outro "_s
               u"programa e abra o sistema novamente. O Sistema será finalizado."_s);
        break;
    case Reach::ShutDown:
        fail(u"A Base de Dados do sistema "_s + fileName
             + u" foi desligada (shutdown) pelo administrador ou pelo servidor de banco de dados!!! "_s
               u"Peça ao responsável que a religue e abra o sistema novamente. O Sistema será finalizado."_s);
        break;
    case Reach::Unreachable: {
        QString text = u"Base de Dados do sistema não encontrada "_s + fileName + u"!!! O Sistema será finalizado."_s;
        // A new installation: say where the accounting system's settings go.
        const QString settingsFolder = m_folders.DIRETORIO_INI(KaldaIni::FileName);
        if (!KaldaIni::existsIn(settingsFolder))
            text += u"\n\n"_s + KaldaIni::missingFileAdvice(settingsFolder);
        fail(text);
        break;
    }
    }
    m_conexao.open();
}

void DataModule::reconnect()
{
    m_conexao.close();
    open();
}

bool DataModule::TESTA_CONEXAO(const QString& fileName, const QString& kind) const
{
    return reach(fileName, kind) == Reach::Reachable;
}

DataModule::Reach DataModule::reach(const QString& fileName, const QString& kind) const
{
    QString databaseKind = kind;
    // Only the first "D" becomes "B": for example "D" becomes "B" and "XD" becomes "XB".
    databaseKind.replace(kind.indexOf(u'D'), 1, u'B');
    try {
        const KaldaIni ini = KaldaIni::read(m_folders.DIRETORIO_INI(KaldaIni::FileName));
        // A separate connection, so the probe never disturbs m_conexao; the settings are read
        // again, so the probe uses the current DLL.
        fb::Connection probe(paramsFor(m_folders.RETORNA_DIRETORIO(databaseKind) + fileName, ini.dll));
        probe.open();
        probe.close();
        return Reach::Reachable;
    } catch (const fb::Error& e) {
        if (fb::Connection::heldByAnotherProgram(e))
            return Reach::InUse;
        return fb::Connection::shutDown(e) ? Reach::ShutDown : Reach::Unreachable;
    } catch (const std::exception&) {
        return Reach::Unreachable;
    }
}

std::vector<UnapportionedOrder> DataModule::QryNotificaRateio()
{
    fb::Query query(m_conexao, UnapportionedSql);
    query.execute();
    std::vector<UnapportionedOrder> orders;
    // Column 0 is the order number, column 1 the cheque total and column 2 the apportionment
    // total, in the order UnapportionedSql selects them.
    while (query.next())
        orders.push_back({query.value(0).toInt(), query.value(1).toDecimal(), query.value(2).toDecimal()});
    return orders;
}

std::optional<QString> DataModule::readObservation(const QString& ins, const QString& anexo, int ano, int mes)
{
    fb::Query query(m_conexao, ObservationSql);
    query.bind(u"INS"_s, ins).bind(u"ANEXO"_s, anexo).bind(u"ANO"_s, ano).bind(u"MES"_s, mes);
    query.execute();
    std::optional<QString> text;
    // Every matching row is read, but only the first row's OBS is kept; a row with an empty text
    // still yields a value, not nullopt.
    while (query.next())
        if (!text)
            text = query.value(u"OBS"_s).toString();
    return text;
}

void DataModule::saveObservation(const QString& ins, const QString& anexo, int ano, int mes, const QString& obs)
{
    // The existence check runs as its own query before the write and picks UPDATE or INSERT; the
    // UPDATE changes every row with the key.
    const bool exists = readObservation(ins, anexo, ano, mes).has_value();
    fb::Query query(m_conexao,
                    exists
                        ? u"UPDATE MV_OBS SET OBS=:OBS WHERE INS=:INS AND ANEXO=:ANEXO AND ANO=:ANO AND MES=:MES"_s
                        : u"INSERT INTO MV_OBS (INS, ANEXO, ANO, MES, OBS) VALUES (:INS, :ANEXO, :ANO, :MES, :OBS)"_s);
    query.bind(u"INS"_s, ins).bind(u"ANEXO"_s, anexo).bind(u"ANO"_s, ano).bind(u"MES"_s, mes).bind(u"OBS"_s, obs);
    query.execute();
}

}  // namespace core

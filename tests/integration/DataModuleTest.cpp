/*
 * Builds throwaway installations on disk, writes their KALDA.INI and checks what the data module
 * does with them. It covers opening the year database in local mode, the messages a recording
 * prompter collects when a check fails, and two shared queries run against a freshly created
 * database. Each test gets its own Installation and prompter. open() must succeed before Conexao()
 * or the queries are used. A failed opening is expected to throw after its messages are recorded,
 * and to leave terminationRequested() set.
 */
#include "FirebirdTestSupport.h"

#include "core/AppException.h"
#include "core/DataModule.h"
#include "core/fb/FbError.h"
#include "core/fb/Query.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::RecordingPrompter;

namespace {

// The same three values that databaseParams passes to the helper connections, so the module can
// reach the databases that Installation::createDatabase makes.
core::DatabaseCredentials credentials()
{
    return {u"VAZBRBNL0"_s, u"mulb"_s, u"RoleName"_s};
}

// Executes one statement that returns no rows; the tests use it to seed tables through the
// module's own connection.
void run(fb::Connection& connection, const QString& sql)
{
    fb::Query(connection, sql).execute();
}

}  // namespace

TEST(DataModule, OpensTheYearDatabaseInLocalMode)
{
    testing_support::Installation installation;
    installation.createDatabase();
    installation.writeKalda(u"Ano=2016\r\nCaminho_Base_Dados="_s + installation.root() + u"\r\nDLL=\r\n"_s);
    RecordingPrompter prompter;
    core::DataModule dm(core::Folders(installation.programFolder()), prompter, credentials());
    dm.open();
    EXPECT_TRUE(dm.Conexao().isOpen());
    // In local mode the connection names the file path alone, root + ARQ2016/KALDA2016.FDB, with
    // no server prefix in front.
    EXPECT_EQ(dm.Conexao().params().database, installation.database());
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_FALSE(dm.terminationRequested());
}

TEST(DataModule, FailedChecksTellTheUserAndEndTheProgram)
{
    struct Case {
        const char* name;
        QString kalda;
        QStringList messages;
    };
    // The text of the client library check; the third case expects it ahead of the database
    // message.
    const QString missingLibrary =
        u"Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (dbxfb.dlll) !!! \n\n"
        u"SOLUÇÃO:\nFaça atualização do sistema utilizando o atualizador automático e marque a opção "
        u"\"Biblioteca para Conexão Nova\" .\n\nO Sistema será finalizado."_s;
    testing_support::Installation installation;  // no database file
    const QString root = u"Caminho_Base_Dados="_s + installation.root() + u"\r\n"_s;
    const Case cases[] = {
        {"missing database", u"Ano=2016\r\n"_s + root, {testing_support::NotFound2016}},
        // Without a year the file is KALDA2007.FDB, looked for in a folder named ARQ.
        {"no year", root, {u"Base de Dados do sistema não encontrada KALDA2007.FDB!!! O Sistema será finalizado."_s}},
        // The library check fails, then the database check fails as well.
        {"missing client library",
         u"Ano=2016\r\nDLL=libnao_existe.so\r\n"_s + root,
         {missingLibrary, testing_support::NotFound2016}},
    };
    // One installation serves every case, and writeKalda replaces KALDA.INI each round; the
    // prompter and module are new each time, so messages and the termination flag do not carry
    // over.
    for (const Case& c : cases) {
        installation.writeKalda(c.kalda);
        RecordingPrompter prompter;
        core::DataModule dm(core::Folders(installation.programFolder()), prompter, credentials());
        // The first opening goes on with no database and fails: that error reaches the handler.
        EXPECT_ANY_THROW(dm.open()) << c.name;
        // The messages must match in number and in order, not just be present.
        EXPECT_EQ(prompter.texts(), c.messages) << c.name;
        for (const auto& shown : prompter.shown) {
            EXPECT_EQ(shown.title, u"Erro na Base de Dados"_s);
            EXPECT_EQ(shown.icon, core::MessageIcon::Error);
        }
        // A failed check raises the flag rather than ending the process, so the test can read it
        // afterwards.
        EXPECT_TRUE(dm.terminationRequested()) << c.name;
    }
}

// A new installation whose KALDA.INI was not written yet: the message names the file,
// the folder it goes in and what it holds, after the usual one.
TEST(DataModule, WithoutKaldaIniTheMessageSaysWhereToWriteIt)
{
    testing_support::Installation installation;  // a program folder with nothing in it
    RecordingPrompter prompter;
    core::DataModule dm(core::Folders(installation.programFolder()), prompter, credentials());
    // Opening throws because there is no database, and the message below is recorded before that.
    EXPECT_ANY_THROW(dm.open());
    const QString folder = installation.programFolder();
    // The text is the no-year message, since no Ano is read, followed by help built around the
    // program folder; programFolder() ends in a slash, so folder + KALDA.INI is a full path.
    const QStringList expected{
        u"Base de Dados do sistema não encontrada KALDA2007.FDB!!! O Sistema será finalizado.\n\n"
        u"O arquivo KALDA.INI não foi encontrado na pasta do programa ("_s
        + folder + u").\n\nSOLUÇÃO:\nCrie o arquivo "_s + folder
        + u"KALDA.INI, que diz onde estão os dados da contabilidade, por exemplo:\n\n"
          u"[KALDA]\nAno=2016\nCaminho_Base_Dados=/srv/KALDA_8/\n\n"
          u"Ano é o exercício: a base de dados é Caminho_Base_Dados + ARQ2016/KALDA2016.FDB (a pasta termina com a "
          u"barra). Com a base num servidor Firebird, informe também Servidor (o nome do servidor) e, se ele for "
          u"Linux, SO_Servidor=LINUX."_s};
    EXPECT_EQ(prompter.texts(), expected);
    EXPECT_TRUE(dm.terminationRequested());
}

TEST(DataModule, UnapportionedPaymentOrders)
{
    testing_support::Installation installation;
    installation.createDatabase();
    installation.writeKalda(u"Ano=2016\r\nCaminho_Base_Dados="_s + installation.root() + u"\r\n"_s);
    RecordingPrompter prompter;
    core::DataModule dm(core::Folders(installation.programFolder()), prompter, credentials());
    dm.open();
    fb::Connection& c = dm.Conexao();
    run(c, u"INSERT INTO ORDPAG VALUES (1, 'S')"_s);  // in step: two cheques, one apportionment
    run(c, u"INSERT INTO CHEQORD VALUES (1, '1', '000001', 100.10)"_s);
    run(c, u"INSERT INTO CHEQORD VALUES (1, '1', '000002', 0.2)"_s);
    // Order 1's cheques add up to 100.10 + 0.2 = 100.30, equal to its apportionment, so it must
    // not be reported even though CHEQORD stores doubles.
    run(c, u"INSERT INTO RATEIO_PAGAMENTO (ORDPG, VALOR) VALUES (1, 100.30)"_s);
    run(c, u"INSERT INTO ORDPAG VALUES (2, 'S')"_s);  // one cent out of step
    run(c, u"INSERT INTO CHEQORD VALUES (2, '1', '000003', 50.00)"_s);
    run(c, u"INSERT INTO RATEIO_PAGAMENTO (ORDPG, VALOR) VALUES (2, 49.99)"_s);
    run(c, u"INSERT INTO ORDPAG VALUES (3, 'S')"_s);  // no apportionment at all: nothing to compare
    run(c, u"INSERT INTO CHEQORD VALUES (3, '1', '000004', 10.00)"_s);
    run(c, u"INSERT INTO ORDPAG VALUES (4, 'N')"_s);  // not checked
    run(c, u"INSERT INTO CHEQORD VALUES (4, '1', '000005', 10.00)"_s);
    run(c, u"INSERT INTO RATEIO_PAGAMENTO (ORDPG, VALOR) VALUES (4, 1.00)"_s);

    // Of the four orders only order 2 is expected: order 3 has no RATEIO_PAGAMENTO row and order 4
    // has COMP 'N'.
    const auto orders = dm.QryNotificaRateio();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].ordpg, 2);
    // The paid amount is the cheque total, and the apportioned amount comes from RATEIO_PAGAMENTO;
    // both compare as two-decimal text.
    EXPECT_EQ(orders[0].pago.toString(), u"50.00"_s);
    EXPECT_EQ(orders[0].rateio.toString(), u"49.99"_s);
}

TEST(DataModule, ObservationIsInsertedOnceThenUpdated)
{
    testing_support::Installation installation;
    installation.createDatabase();
    installation.writeKalda(u"Ano=2016\r\nCaminho_Base_Dados="_s + installation.root() + u"\r\n"_s);
    RecordingPrompter prompter;
    core::DataModule dm(core::Folders(installation.programFolder()), prompter, credentials());
    dm.open();
    // Before any save, the key (13, 1, 2016, 3) reads as having no observation.
    EXPECT_FALSE(dm.readObservation(u"13"_s, u"1"_s, 2016, 3));
    // The apostrophes in this text must not break the statement that stores it.
    dm.saveObservation(u"13"_s, u"1"_s, 2016, 3, u"Saldo conferido; 'sem' ressalvas."_s);
    dm.saveObservation(u"13"_s, u"1"_s, 2016, 3, u"Ação revista em março."_s);
    EXPECT_EQ(dm.readObservation(u"13"_s, u"1"_s, 2016, 3), u"Ação revista em março."_s);
    EXPECT_FALSE(dm.readObservation(u"13"_s, u"1"_s, 2016, 4));
    // One row in MV_OBS shows that the second save replaced the first one instead of inserting
    // again.
    EXPECT_EQ(fb::Query(dm.Conexao(), u"SELECT COUNT(*) FROM MV_OBS"_s).scalar().toInt(), 1);
}

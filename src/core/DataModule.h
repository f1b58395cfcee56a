#pragma once

#include "Decimal.h"
#include "Folders.h"
#include "Prompter.h"
#include "fb/Connection.h"

#include <QString>

#include <optional>
#include <vector>

namespace core {

// Who the program connects as. The accounting system gives every installation the
// same database user; it is read from the environment (ISC_USER, ISC_PASSWORD, the
// Firebird client's own variables) so a municipality can change it, with the
// accounting system's user as the default. Never logged or shown.
struct DatabaseCredentials {
    QString user;
    QString password;
    QString role;

    static DatabaseCredentials fromEnvironment();
};

// A payment order whose cheques and apportionment disagree.
struct UnapportionedOrder {
    std::int64_t ordpg = 0;
    Decimal pago;    // sum of its cheques
    Decimal rateio;  // sum of its apportionment rows
};

// The data module `dm`: the one connection to the year's accounting database and the
// few queries several windows share. Before every opening (also a reconnect after a
// lost connection) it checks that the client library loads and that the year's
// database answers a throw-away connection; when either check fails the user is told,
// the program is asked to end, and the opening goes on with the database the
// connection already had (none at the first opening, which then fails).
class DataModule {
public:
    DataModule(Folders folders, Prompter& prompter, DatabaseCredentials credentials);

    fb::Connection& Conexao() { return m_conexao; }
    const Folders& folders() const { return m_folders; }

    // Runs the checks and opens the connection; throws the opening's error.
    void open();
    // Closes the connection and opens it again with the same checks.
    void reconnect();
    // True once a check failed: the program ends when control returns to it.
    bool terminationRequested() const { return m_terminationRequested; }

    // True when a separate connection to RETORNA_DIRETORIO(kind with "D" → "B") +
    // fileName opens and closes without error.
    bool TESTA_CONEXAO(const QString& fileName, const QString& kind) const;

    // `QryNotificaRateio`: orders marked COMP = 'S' whose cheque total differs from their
    // apportionment total, both rounded to the cent. An order with no cheques or no
    // apportionment at all has nothing to compare and is not listed.
    std::vector<UnapportionedOrder> QryNotificaRateio();

    // `qrobs`: the observation text of MV_OBS for the key, or nothing when no row exists.
    std::optional<QString> readObservation(const QString& ins, const QString& anexo, int ano, int mes);
    // Inserts the row when it does not exist yet, otherwise updates its text.
    void saveObservation(const QString& ins, const QString& anexo, int ano, int mes, const QString& obs);

private:
    enum class Reach { Reachable, InUse, ShutDown, Unreachable };
    // What TESTA_CONEXAO finds, telling a file held by another program from one that
    // cannot be reached at all.
    Reach reach(const QString& fileName, const QString& kind) const;
    fb::ConnectionParams paramsFor(const QString& database, const QString& dll) const;
    void fail(const QString& text);

    Folders m_folders;
    Prompter& m_prompter;
    DatabaseCredentials m_credentials;
    fb::Connection m_conexao;
    bool m_terminationRequested = false;
};

}  // namespace core

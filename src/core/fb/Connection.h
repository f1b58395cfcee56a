#pragma once

#include "Client.h"

#include <QString>

#include <memory>

namespace Firebird {
class IAttachment;
}

namespace fb {

// What a connection needs. `database` is a file path (embedded engine) or
// "host:path" (server). Texts travel as UTF-8: the server converts them from and to
// the database's own character set, so Portuguese texts keep their accents.
struct ConnectionParams {
    QString database;
    QString clientLibrary;  // as configured; see Client::platformLibraryName
    QString user;
    QString password;
    QString role;
};

// One attachment to a database, dialect 3. Detaches in its destructor (never throws).
class Connection {
public:
    explicit Connection(ConnectionParams params = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const ConnectionParams& params() const { return m_params; }
    void setParams(ConnectionParams params) { m_params = std::move(params); }

    // Attaches with the current params. Throws fb::Error (or core::Error when the client
    // library cannot be loaded).
    void open();
    // Creates the database file named by the params (dialect 3, single-byte Latin
    // character set so Portuguese texts keep their accents) and stays attached to it.
    void create();
    // Detaches; errors of a connection that is already gone are ignored.
    void close();
    bool isOpen() const { return m_attachment != nullptr; }

    // True when an opening failed because the database file is held by the engine of
    // another program: the embedded engine lets one program at a time open a file.
    static bool heldByAnotherProgram(const Error& error);

    // For Transaction and Query; throws when the connection is closed.
    Firebird::IAttachment* attachment() const;
    Client& client() const { return *m_client; }

private:
    void attach(bool create);

    ConnectionParams m_params;
    std::shared_ptr<Client> m_client;
    Firebird::IAttachment* m_attachment = nullptr;
};

}  // namespace fb

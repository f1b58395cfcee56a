#pragma once

#include "Client.h"
#include "TextEncoding.h"

#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace Firebird {
class IAttachment;
}

namespace fb {

// What a connection needs. `database` is a file path (embedded engine) or
// "host:path" (server). Texts travel as UTF-8 (see TextEncoding): the server converts
// them from and to the database's own character set, so Portuguese texts keep their
// accents.
struct ConnectionParams {
    QString database;
    QString clientLibrary;  // as configured; see Client::platformLibraryName
    QString user;
    QString password;
    QString role;
    // The character set the texts of a database created without one (NONE) are in: old
    // accounting databases hold Windows-1252 bytes.
    QString legacyCharacterSet = QStringLiteral("WIN1252");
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

    // Attaches with the current params, texts in UTF-8, or in the legacy character set
    // when the database has none. Throws fb::Error (or core::Error when the client
    // library cannot be loaded or the legacy character set is unknown).
    void open();
    // Creates the database file named by the params (dialect 3, by default the
    // single-byte Latin character set, so Portuguese texts keep their accents) and stays
    // attached to it.
    void create(const QByteArray& characterSet = QByteArrayLiteral("WIN1252"));
    // Detaches; errors of a connection that is already gone are ignored.
    void close();
    bool isOpen() const { return m_attachment != nullptr; }
    // Makes the statement under way fail at once ("operation was cancelled"). The one
    // call another thread may make (the end of the program asked by a signal); does
    // nothing when the connection is closed or being closed.
    void cancelOperation();

    // True when an opening failed because the database file is held by the engine of
    // another program: the embedded engine lets one program at a time open a file.
    static bool heldByAnotherProgram(const Error& error);
    // True when an opening or a statement failed because the database, or the engine
    // serving it, was shut down.
    static bool shutDown(const Error& error);

    // For Transaction and Query; throws when the connection is closed.
    Firebird::IAttachment* attachment() const;
    Client& client() const { return *m_client; }
    // How statement texts, parameters and results are encoded on this attachment, and
    // the server's number of that character set (for the parameters' descriptions).
    const TextEncoding& texts() const { return m_texts; }
    unsigned textCharacterSetId() const { return m_textCharacterSetId; }

private:
    void attach(const std::optional<QByteArray>& createWithCharacterSet, TextEncoding texts);
    bool createdWithoutCharacterSet();
    void attachInLegacySet(const std::optional<QByteArray>& createWithCharacterSet, TextEncoding legacy);
    unsigned characterSetId(const QByteArray& name);

    ConnectionParams m_params;
    std::shared_ptr<Client> m_client;
    Firebird::IAttachment* m_attachment = nullptr;
    std::mutex m_attachmentGuard;  // between cancelOperation() and the changes of m_attachment
    TextEncoding m_texts = TextEncoding::utf8();
    unsigned m_textCharacterSetId = 4;  // UTF8
};

}  // namespace fb

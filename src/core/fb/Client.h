#pragma once

#include "FbError.h"

#include <firebird/Interface.h>

#include <QLibrary>
#include <QString>

#include <memory>

namespace fb {

// The Firebird client library, loaded at run time from the file the accounting
// system's settings name. It opens a database file directly through the embedded
// engine (local mode) or talks to a server ("host:path", network mode).
class Client {
public:
    // The library to load for a configured name: the accounting system's Windows names
    // ("FBCLIENT.DLL", "GDS32.DLL"...) stand for this platform's client library.
    static QString platformLibraryName(const QString& configured);

    // Loads the library. Throws core::Error when it cannot be loaded.
    static std::shared_ptr<Client> load(const QString& configured);
    // True when the library can be loaded (the before-connect check).
    static bool isAvailable(const QString& configured);

    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The loaded library's version, "4.0" for a Firebird 4.0 client.
    QString version() const;

    Firebird::IMaster* master() const { return m_master; }
    Firebird::IUtil* util() const { return m_util; }
    Firebird::IProvider* provider() const { return m_provider; }

    // Runs fn(status) with a throwing status and turns a failure into the layer's one
    // error type.
    template <class Fn>
    auto call(Fn&& fn, ErrorSource source = ErrorSource::Statement) const
    {
        Firebird::ThrowStatusWrapper status(m_master->getStatus());
        struct Disposer {
            Firebird::ThrowStatusWrapper& status;
            ~Disposer() { status.dispose(); }
        } disposer{status};
        try {
            return fn(&status);
        } catch (const Firebird::FbException& failure) {
            raise(failure, source);
        }
    }

    // Turns a failed call's status into the layer's one error type.
    [[noreturn]] void raise(const Firebird::FbException& failure, ErrorSource source) const;
    [[noreturn]] void raise(Firebird::IStatus* status, ErrorSource source) const;

private:
    explicit Client(const QString& fileName);

    using Interpret = long (*)(char*, unsigned, const intptr_t**);

    QLibrary m_library;
    Firebird::IMaster* m_master = nullptr;
    Firebird::IUtil* m_util = nullptr;
    Firebird::IProvider* m_provider = nullptr;
    Interpret m_interpret = nullptr;
};

}  // namespace fb

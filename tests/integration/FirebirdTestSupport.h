#pragma once

#include "core/fb/Connection.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testing_support {

// The database user the tests connect as; scripts/test registers it on the server.
fb::ConnectionParams databaseParams(const QString& database);

// The server of the network-mode tests ("127.0.0.1"), empty when none was started.
QString networkServer();

// A throw-away database file in a temporary folder, created through the embedded
// engine and deleted with the folder.
class ScratchDatabase {
public:
    ScratchDatabase();
    ~ScratchDatabase();

    const QString& path() const { return m_path; }
    const QString& folder() const { return m_folderPath; }
    fb::Connection& connection() { return *m_connection; }
    // Runs statements (";"-separated, no procedure bodies) and commits.
    void run(const QString& script);

private:
    QTemporaryDir m_folder;
    QString m_folderPath;
    QString m_path;
    std::unique_ptr<fb::Connection> m_connection;
};

}  // namespace testing_support

#pragma once

#include "core/fb/Connection.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace kaldadb {

// An empty accounting database with the whole schema, in a temporary folder of its own
// that goes away with the object. The first one of a process builds a template file;
// every later one is a copy of it, so a test gets a fresh database in milliseconds.
class TemporaryDatabase {
public:
    TemporaryDatabase();
    ~TemporaryDatabase();
    TemporaryDatabase(const TemporaryDatabase&) = delete;
    TemporaryDatabase& operator=(const TemporaryDatabase&) = delete;

    // Path of the copy, "<temporary folder>/KALDA.FDB".
    const QString& path() const { return m_path; }
    fb::Connection& connection() { return *m_connection; }
    // Runs ";"-separated statements (inserts, updates) in one transaction and commits.
    void run(const QString& statements);

private:
    QTemporaryDir m_folder;
    QString m_path;
    std::unique_ptr<fb::Connection> m_connection;
};

}  // namespace kaldadb

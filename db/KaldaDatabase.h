#pragma once

#include "core/fb/Connection.h"

#include <QString>

#include <memory>

// A stand-in for a municipality's accounting database of one financial year: the
// tables, views and selectable procedures the statements read. Tests create one empty
// and insert the rows they need; the demo generator fills one for a whole year.
namespace kaldadb {

// The user that owns the database and that the program connects as. The embedded
// engine does not check passwords, so none is kept here.
inline constexpr char16_t DatabaseUser[] = u"VAZBRBNL0";

// Connection values for a database file opened through the embedded engine.
fb::ConnectionParams connectionParams(const QString& path);

// The whole schema as one script (tables, then views and procedures), with SET TERM
// around the procedure bodies. The same text every program and test loads.
QString schemaScript();

// Runs the schema script in one transaction and commits it. Throws fb::Error when a
// statement fails (nothing of the script stays then).
void loadSchema(fb::Connection& connection);

// Creates the database file (dialect 3, WIN1252 unless told otherwise: old databases
// were created with NONE; owned by DatabaseUser), loads the schema and returns the open
// connection. Throws fb::Error when the file exists or cannot be created.
std::unique_ptr<fb::Connection> createDatabase(const QString& path,
                                               const QByteArray& characterSet = QByteArrayLiteral("WIN1252"));

// Recomputes the selectivity of every index of the tables. The engine measures it when an
// index is built, so the indexes of a schema loaded before its rows say "no rows" and the
// optimizer reads whole tables where one index lookup would do. A database in use has its
// figures current (a restore rebuilds them); a freshly filled one needs this once.
void refreshIndexStatistics(fb::Connection& connection);

}  // namespace kaldadb

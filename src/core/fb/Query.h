#pragma once

#include "Transaction.h"
#include "core/SqlCondition.h"
#include "core/Value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}  // namespace Firebird

namespace fb {

class Connection;

enum class ColumnType { Integer, Decimal, Double, Text, Date, Timestamp, Time, Blob, Boolean };

struct Column {
    QString name;  // the alias, or the field name, as the server reports it
    ColumnType type = ColumnType::Text;
    int scale = 0;   // decimals of an exact numeric column
    int length = 0;  // characters of a text column
};

// One SQL statement. Parameters are written ":NAME" (bound by name, every occurrence
// of a name takes the same value) or "?" (bound by position); values reach the server
// as typed parameters, never as text spliced into the statement, so a quote typed by
// the user is just a character of the value.
//
// Built on a Connection, the query runs in a transaction of its own that commits when
// the statement has run and its rows are read (each statement commits on its own).
// Built on a Transaction, it runs inside that transaction.
//
// NUMERIC/DECIMAL columns come back as exact core::Decimal, integers as integers, text
// and text blobs whole and untrimmed (CHAR columns keep their padding).
class Query {
public:
    Query(Connection& connection, const QString& sql);
    Query(Transaction& transaction, const QString& sql);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& bind(const QString& name, const core::Value& value);
    Query& bind(int position, const core::Value& value);
    // Binds every parameter a condition names (the vínculo of a statement, for example).
    Query& bind(const core::SqlCondition& condition);
    bool hasParameter(const QString& name) const { return m_positionsByName.contains(name.toUpper()); }

    // Runs the statement. For a select (or a selectable procedure) the cursor opens and
    // next() reads the rows.
    void execute();
    // Moves to the next row; false after the last one (the cursor is then closed and an
    // own transaction committed).
    bool next();

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const Column& column(int index) const { return m_columns[index]; }
    // Index of a column by name, ignoring case; throws core::DatasetError
    // "<query>: Field '<NAME>' not found" when absent.
    int columnIndex(const QString& name) const;
    const core::Value& value(int index) const { return m_row[index]; }
    const core::Value& value(const QString& name) const { return m_row[columnIndex(name)]; }

    // Runs the statement and returns the first column of the first row (null when no row).
    core::Value scalar();

private:
    void prepare(const QString& sql);
    void readRow();
    void finish();

    std::optional<Transaction> m_ownTransaction;
    Transaction& m_transaction;
    QString m_sql;
    QHash<QString, QList<int>> m_positionsByName;
    std::vector<core::Value> m_parameters;
    std::vector<Column> m_columns;
    std::vector<core::Value> m_row;
    std::vector<unsigned char> m_buffer;
    Firebird::IStatement* m_statement = nullptr;
    Firebird::IMessageMetadata* m_outputMetadata = nullptr;
    Firebird::IResultSet* m_cursor = nullptr;
};

// Splits ":NAME" placeholders out of a statement: the text with "?" in their place and
// the name of each "?" in order (empty for a "?" written as such). String literals,
// quoted names and comments are left alone.
struct ParsedStatement {
    QString text;
    QStringList parameterNames;
};
ParsedStatement parseParameters(const QString& sql);

}  // namespace fb

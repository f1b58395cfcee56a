#pragma once

#include "core/Error.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace fb {

// Where a database error came from. Plain statements report the server's texts (the
// application handler reads those texts); the procedure script runner reports by
// status code (the handler translates the code).
enum class ErrorSource { Statement, Script };

// The only exception type of the Firebird layer. message() holds the server's text,
// one line per status entry joined with "\n", exactly as the server words it, e.g.
// "Dynamic SQL Error\nSQL error code = -204\nTable unknown\nXYZ\nAt line 1, column 15".
// code() is the first status code of the vector (e.g. 335544569 for that text);
// codes() holds every code of the vector in order (335544569, 335544436, 335544580...).
class Error : public core::Error {
public:
    Error(QString text, QList<std::int64_t> codes, ErrorSource source = ErrorSource::Statement);

    std::int64_t code() const { return m_codes.isEmpty() ? 0 : m_codes.front(); }
    const QList<std::int64_t>& codes() const { return m_codes; }
    bool hasCode(std::int64_t code) const { return m_codes.contains(code); }
    ErrorSource source() const { return m_source; }
    core::ErrorKind kind() const override;

private:
    QList<std::int64_t> m_codes;
    ErrorSource m_source;
};

}  // namespace fb

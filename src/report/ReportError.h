#pragma once

#include <core/Error.h>

namespace report {

// A layout that cannot be printed: an unknown field, pipeline, group or mask, found
// when the engine binds the layout, before anything is laid out. The message names
// the element and what is wrong with it.
class LayoutError : public core::Error {
public:
    using core::Error::Error;
};

// A layout file that cannot be read. message() is "<file>: <where>: <what>", where
// <where> is "linha L, coluna C" for text that is not JSON, or the JSON path of the
// offending value ("/bands/2/elements/0/align").
class LayoutFileError : public core::Error {
public:
    LayoutFileError(QString file, QString where, QString problem);

    const QString& file() const { return m_file; }
    const QString& where() const { return m_where; }
    const QString& problem() const { return m_problem; }

private:
    QString m_file;
    QString m_where;
    QString m_problem;
};

}  // namespace report

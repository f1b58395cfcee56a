#pragma once

#include <QString>

#include <exception>
#include <string>

namespace core {

// How the application handler treats an error; the order is the order in which the
// handler tests them.
enum class ErrorKind {
    FirebirdCode,   // a Firebird status code to translate by the code table
    Dataset,        // field, record and dataset-state errors of the in-memory tables
    Conversion,     // text that is not a number or a date
    InternalFault,  // a programming fault: abandoned silently
    Other,          // everything else, including the database texts of plain queries
};

// The base of every error this program raises itself. The message is the text the
// handler inspects; it is never shown raw when the handler recognises it.
class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }
    virtual ErrorKind kind() const { return ErrorKind::Other; }

private:
    QString m_message;
    std::string m_utf8;
};

class DatasetError : public Error {
public:
    using Error::Error;
    ErrorKind kind() const override { return ErrorKind::Dataset; }
};

class ConversionError : public Error {
public:
    using Error::Error;
    ErrorKind kind() const override { return ErrorKind::Conversion; }
};

class InternalFault : public Error {
public:
    using Error::Error;
    ErrorKind kind() const override { return ErrorKind::InternalFault; }
};

// The user declined a question: the action stops without any message. The
// application handler never sees it.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

}  // namespace core

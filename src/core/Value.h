#pragma once

#include "Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>

namespace core {

// One cell of a result row or of an in-memory table: null, integer, exact decimal,
// double, text, date or timestamp. Conversions that would lose meaning (text that is
// not a number, a date asked of an amount) throw ConversionError.
class Value {
public:
    using Storage = std::variant<std::monostate, std::int64_t, Decimal, double, QString, QDate, QDateTime>;

    Value() = default;
    Value(std::int64_t v) : m_storage(v) {}
    Value(int v) : m_storage(std::int64_t{v}) {}
    Value(Decimal v) : m_storage(v) {}
    Value(double v) : m_storage(v) {}
    Value(QString v) : m_storage(std::move(v)) {}
    Value(const char16_t* v) : m_storage(QString::fromUtf16(v)) {}
    Value(QDate v) : m_storage(v) {}
    Value(QDateTime v) : m_storage(std::move(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_storage); }
    const Storage& storage() const { return m_storage; }

    // Null converts to 0, 0.00, 0.0 or "" (as the dataset layer of the accounting
    // tools does when a field is read with AsInteger, AsCurrency, AsString...).
    std::int64_t toInt() const;
    Decimal toDecimal() const;
    double toDouble() const;
    QString toString() const;
    QDate toDate() const;

    bool operator==(const Value& other) const = default;

private:
    Storage m_storage;
};

}  // namespace core

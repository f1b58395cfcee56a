/*
 * Converts a Value's variant storage to each requested type, with one std::visit lambda per
 * alternative, so every stored kind has an explicit rule for every target. Null gives an empty or
 * zero result, numbers convert among themselves, and text is parsed. Any case with no meaningful
 * conversion throws the ConversionError built by notA, whose message quotes the value through
 * toString. toString accepts every alternative without throwing, so it can serve inside those
 * messages.
 */
#include "Value.h"

#include "Error.h"

using namespace Qt::StringLiterals;

namespace core {
namespace {

// Merges the lambdas into one visitor: overload resolution picks the lambda whose parameter
// matches the alternative that is held.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

ConversionError notA(const QString& what, const Value& value)
{
    return ConversionError(u"'"_s + value.toString() + u"' is not a valid "_s + what);
}

}  // namespace

std::int64_t Value::toInt() const
{
    return std::visit(Overloaded{
                          [](std::monostate) -> std::int64_t { return 0; },
                          [](std::int64_t v) { return v; },
                          [](const Decimal& v) { return v.rescaled(0).units(); },
                          [](double v) { return static_cast<std::int64_t>(v); },
                          [this](const QString& v) {
                              bool ok = false;
                              // Trimming lets " 42 " parse, but "4.5" or "12abc" still fail and
                              // throw.
                              const std::int64_t parsed = v.trimmed().toLongLong(&ok);
                              if (!ok)
                                  throw notA(u"integer value"_s, *this);
                              return parsed;
                          },
                          [this](const QDate&) -> std::int64_t { throw notA(u"integer value"_s, *this); },
                          [this](const QDateTime&) -> std::int64_t { throw notA(u"integer value"_s, *this); },
                      },
                      m_storage);
}

Decimal Value::toDecimal() const
{
    return std::visit(Overloaded{
                          [](std::monostate) { return Decimal(); },
                          [](std::int64_t v) { return Decimal::fromInt(v); },
                          [](const Decimal& v) { return v; },
                          [](double v) { return Decimal::fromDouble(v, 4); },
                          [this](const QString& v) {
                              const auto parsed = Decimal::parse(v);
                              if (!parsed)
                                  throw notA(u"floating point value"_s, *this);
                              return *parsed;
                          },
                          [this](const QDate&) -> Decimal { throw notA(u"floating point value"_s, *this); },
                          [this](const QDateTime&) -> Decimal { throw notA(u"floating point value"_s, *this); },
                      },
                      m_storage);
}

double Value::toDouble() const
{
    // A stored double is returned as it is, because the trip through toDecimal would cut it to
    // four decimal places.
    if (const auto* d = std::get_if<double>(&m_storage))
        return *d;
    return toDecimal().toDouble();
}

QString Value::toString() const
{
    return std::visit(Overloaded{
                          [](std::monostate) { return QString(); },
                          [](std::int64_t v) { return QString::number(v); },
                          [](const Decimal& v) { return v.toString(); },
                          [](double v) { return QString::number(v, 'g', 15); },
                          [](const QString& v) { return v; },
                          [](const QDate& v) { return v.toString(u"dd/MM/yyyy"); },
                          [](const QDateTime& v) { return v.toString(u"dd/MM/yyyy hh:mm:ss"); },
                      },
                      m_storage);
}

QDate Value::toDate() const
{
    // Null gives an invalid QDate instead of throwing.
    if (isNull())
        return {};
    if (const auto* d = std::get_if<QDate>(&m_storage))
        return *d;
    if (const auto* t = std::get_if<QDateTime>(&m_storage))
        return t->date();
    if (const auto* s = std::get_if<QString>(&m_storage)) {
        // Only day-first text is accepted, the same form toString writes, so a date survives a
        // round trip through text.
        const QDate parsed = QDate::fromString(s->trimmed(), u"dd/MM/yyyy");
        if (parsed.isValid())
            return parsed;
    }
    // Reached for integers, decimals, doubles and text that is not a valid dd/MM/yyyy date.
    throw notA(u"date"_s, *this);
}

}  // namespace core

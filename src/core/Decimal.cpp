/*
 * Implements Decimal as a 64-bit count of units and a scale. parse reads text digit by digit into
 * units, fromDouble goes through the shortest text of the double and then parse, and rescaled
 * moves between scales, rounding when decimals are dropped. Addition and comparison first bring
 * both operands to the larger scale with rescaled, so they never lose decimals. Raising the scale
 * throws std::overflow_error when the units no longer fit.
 */
#include "Decimal.h"

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace core {
namespace {

// No bounds check: exponent 0 gives 1, and callers keep exponents within MaxScale.
std::int64_t pow10(int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// Divides rounding to the nearest, ties away from zero.
std::int64_t divideRounded(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    const std::int64_t remainder = value % divisor;
    // For divisor 10 and value 2675: the quotient is 267 and the remainder 5; 2*5 >= 10, so the
    // result is 268. For -2675 the remainder is -5, so the result is -268, the same magnitude.
    if (2 * (remainder < 0 ? -remainder : remainder) >= divisor)
        return quotient + (value < 0 ? -1 : 1);
    return quotient;
}

std::int64_t checkedScaleUp(std::int64_t units, int by)
{
    std::int64_t result = 0;
    // Multiplies by 10^by and throws instead of wrapping: 1 unit raised by 19 places overflows
    // int64.
    if (__builtin_mul_overflow(units, pow10(by), &result))
        throw std::overflow_error("decimal overflow");
    return result;
}

}  // namespace

Decimal Decimal::fromDouble(double value, int scale)
{
    // The shortest text that reads back as the same double is the number the user
    // typed or the database held (2.675 stays 2.675, not 2.67499999...), so rounding it
    // gives what an accountant rounding by hand gets.
    const auto parsed = parse(QString::number(value, 'f', QLocale::FloatingPointShortest));
    // QString::number writes "inf" or "nan" for non-finite values, and parse rejects those texts.
    if (!parsed)
        throw std::invalid_argument("not a finite number");
    return parsed->rescaled(scale);
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    std::int64_t units = 0;
    int scale = -1;
    int digits = 0;
    // scale stays -1 until a separator is seen, then counts the digits after it. "12,5" gives
    // units 125, scale 1. A second separator, a sign after the first character, or any non-ASCII
    // digit rejects the text.
    for (const QChar c : text) {
        if (c == u'.' || c == u',') {
            if (scale >= 0)
                return std::nullopt;
            scale = 0;
            continue;
        }
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
        // Extra digits are cut, not rounded.
        if (scale >= MaxScale)
            continue;  // digits beyond the last representable place are dropped
        if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, c.unicode() - u'0', &units))
            return std::nullopt;
        ++digits;
        if (scale >= 0)
            ++scale;
    }
    // Rejects texts with no digit, such as "-" or ",".
    if (digits == 0)
        return std::nullopt;
    return Decimal(negative ? -units : units, scale < 0 ? 0 : scale);
}

Decimal Decimal::rescaled(int scale) const
{
    if (scale == m_scale)
        return *this;
    if (scale > m_scale)
        return Decimal(checkedScaleUp(m_units, scale - m_scale), scale);
    // Lowering the scale rounds through divideRounded. Raising it multiplies the units and may
    // throw.
    return Decimal(divideRounded(m_units, pow10(m_scale - scale)), scale);
}

double Decimal::toDouble() const
{
    return static_cast<double>(m_units) / static_cast<double>(pow10(m_scale));
}

QString Decimal::toString() const
{
    const std::int64_t magnitude = m_units < 0 ? -m_units : m_units;
    QString digits = QString::number(magnitude);
    if (m_scale > 0) {
        // Short digit strings are left-padded so a zero stands before the point. Units 5 at scale
        // 2: "5" becomes "005", then "0.05".
        if (digits.size() <= m_scale)
            digits.prepend(QString(m_scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - m_scale, u'.');
    }
    return m_units < 0 ? u'-' + digits : digits;
}

Decimal Decimal::operator+(const Decimal& other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    // 1.5 + 0.25 is computed at scale 2: 150 + 25 = 275, which is 2.75.
    return Decimal(rescaled(scale).m_units + other.rescaled(scale).m_units, scale);
}

Decimal Decimal::operator-(const Decimal& other) const
{
    return *this + (-other);
}

bool Decimal::operator==(const Decimal& other) const
{
    return (*this <=> other) == std::strong_ordering::equal;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    // Compares units at the common scale, so 1.50 (150, 2) and 1.5 (15, 1) compare equal.
    return rescaled(scale).m_units <=> other.rescaled(scale).m_units;
}

}  // namespace core

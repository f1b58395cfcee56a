#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

namespace core {

// An exact fixed-point number: units / 10^scale. Money from NUMERIC/DECIMAL columns
// travels in this form from the database to the printed total, so a total is always
// the exact sum of its lines. Arithmetic between different scales works at the larger
// scale; reducing the scale rounds to the nearest, ties away from zero (the rule of the
// fixed-point formatter the accountants are used to).
class Decimal {
public:
    static constexpr int MaxScale = 18;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t units, int scale) : m_units(units), m_scale(scale) {}

    static constexpr Decimal fromInt(std::int64_t value) { return Decimal(value, 0); }
    // Rounds the double to `scale` decimals, ties away from zero.
    static Decimal fromDouble(double value, int scale);
    // Accepts "123", "-123.45", "+0.5" and the pt-BR comma ("123,45"); no thousands separators.
    static std::optional<Decimal> parse(QStringView text);

    std::int64_t units() const { return m_units; }
    int scale() const { return m_scale; }

    // The same value at another scale; fewer decimals round half away from zero.
    Decimal rescaled(int scale) const;
    double toDouble() const;
    // Plain text with '.' as decimal point and exactly scale() decimals: "-1234.50".
    QString toString() const;
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }
    Decimal abs() const { return m_units < 0 ? Decimal(-m_units, m_scale) : *this; }

    Decimal operator-() const { return Decimal(-m_units, m_scale); }
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(std::int64_t factor) const { return Decimal(m_units * factor, m_scale); }
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    // Compares values, not representations: 1.50 == 1.5.
    bool operator==(const Decimal& other) const;
    std::strong_ordering operator<=>(const Decimal& other) const;

private:
    std::int64_t m_units = 0;
    int m_scale = 0;
};

}  // namespace core

#pragma once

#include "Decimal.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {

// A FormatFloat-style number mask, compiled once and applied to many values, always
// with the Brazilian separators: "." between thousands and "," before the decimals.
//
// A mask has up to three sections, "positive;negative;zero":
// - the negative section, when present and not empty, receives the absolute value and
//   writes its own sign; otherwise negative values use the positive section with a "-"
//   written just before the first digit;
// - the zero section (or, without one, the positive section, unsigned) is used when the
//   value rounds to zero at the chosen section's decimals, so "-0,00" is never printed.
// Inside a section: "0" is a digit always printed, "#" a digit printed only when
// significant, "." marks the decimal point, "," anywhere asks for thousands separators,
// text in single or double quotes and any other character are copied as they stand.
// Values are rounded to the section's decimal places, ties away from zero; a Decimal is
// rounded exactly, a double from its 15 significant digits. An empty mask writes the
// plain number, as FloatToStr does.
class NumberMask {
public:
    // Throws core::Error for a mask this formatter cannot honour: an unclosed quote or
    // scientific notation ("0.00E+00").
    static NumberMask compile(const QString& mask);

    QString format(const Decimal& value) const;
    QString format(double value) const;
    QString format(std::int64_t value) const;
    // Any other integer type (int, qint64) goes through the 64-bit overload.
    template <std::integral Integer>
    QString format(Integer value) const
    {
        return format(static_cast<std::int64_t>(value));
    }

    const QString& text() const { return m_text; }
    // Decimal places of the positive section; none when it has no decimal point (and for
    // the plain-number mask). A total adds its lines rounded to these places.
    std::optional<int> decimals() const;

private:
    struct Token {
        enum class Kind { Literal, IntegerSlot, DecimalPoint, FractionSlot };
        Kind kind;
        int slot = 0;  // position among the integer or fraction slots
        QString literal;
    };
    struct Section {
        std::vector<Token> tokens;
        int integerSlots = 0;
        int minIntegerDigits = 0;  // slots from the first "0" to the decimal point
        int fractionSlots = 0;
        int minDecimals = 0;  // slots up to the last "0" after the decimal point
        bool thousands = false;
    };
    struct Magnitude;
    struct Rounded;

    static Section parseSection(const QString& mask, QStringView text);
    QString render(bool negative, const Magnitude& magnitude) const;
    const Section* sectionAt(int index) const;
    static QString renderSection(const Section& section, const Rounded& number, bool minus);
    static QString plainText(bool negative, const Magnitude& magnitude);

    QString m_text;
    std::vector<Section> m_sections;  // empty for the plain-number mask
};

QString formatFloat(const QString& mask, const Decimal& value);
QString formatFloat(const QString& mask, double value);

}  // namespace core

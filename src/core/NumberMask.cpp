/*
 * Compiles a FormatFloat-style mask into sections of tokens once, then formats Decimal, double and
 * integer values with it. Each value is first reduced to a Magnitude, a string of exact digits
 * with the point's position and the sign kept apart. Rounded cuts that Magnitude to a section's
 * decimals by string arithmetic, so no binary rounding creeps in. render picks the section by sign
 * and by whether the rounded value is zero, and renderSection then walks the tokens. With no
 * sections, plainText writes the number as FloatToStr would.
 */
#include "NumberMask.h"

#include "Error.h"

#include <QList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace core {
namespace {

// Indices into m_sections, in the order splitSections returns the parts of
// "positive;negative;zero".
constexpr int PositiveSection = 0;
constexpr int NegativeSection = 1;
constexpr int ZeroSection = 2;
// FloatToStr switches to scientific notation beyond the digits a double holds.
constexpr int GeneralPrecision = 15;

std::uint64_t magnitudeOf(std::int64_t value)
{
    // Through unsigned arithmetic so that the most negative value has a magnitude too.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Splits at the ";" outside quotes; a fourth section and beyond are ignored.
QList<QStringView> splitSections(QStringView mask)
{
    QList<QStringView> sections;
    QChar quote;
    qsizetype start = 0;
    // Scanning stops at the third ";" outside quotes, so in "0;(0);'-';x" the text "x" is dropped,
    // while a ";" inside quotes stays part of its section.
    for (qsizetype i = 0; i < mask.size() && sections.size() < 3; ++i) {
        const QChar c = mask[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(mask.sliced(start, i - start));
            start = i + 1;
        }
    }
    // The text after the last ";" is the final section. "0;" gives an empty second section, which
    // sectionAt treats as absent.
    if (sections.size() < 3)
        sections.append(mask.sliced(start));
    return sections;
}

bool startsScientific(QStringView text, qsizetype i)
{
    // Only E or e followed by a sign means scientific notation; a lone E is copied as a literal.
    return (text[i] == u'E' || text[i] == u'e') && i + 1 < text.size() && (text[i + 1] == u'+' || text[i + 1] == u'-');
}

}  // namespace

// The absolute value as significant digits: `digits` with the decimal point after the
// first `integerLength` of them (a negative length stands for zeros after the point).
struct NumberMask::Magnitude {
    QString digits;
    int integerLength = 0;

    // The same value without leading or trailing zeros; empty digits for zero.
    Magnitude trimmed() const
    {
        // Example: digits "00120" with integerLength 3 (the value 1.2) give first 2 and last 4, so
        // the result is "12" with integerLength 1.
        qsizetype first = 0;
        while (first < digits.size() && digits[first] == u'0')
            ++first;
        qsizetype last = digits.size();
        while (last > first && digits[last - 1] == u'0')
            --last;
        return {digits.sliced(first, last - first), integerLength - static_cast<int>(first)};
    }
};

// The value rounded to a section's decimals: integer digits without leading zeros
// (empty for zero) and exactly fractionSlots decimal digits.
struct NumberMask::Rounded {
    QString integer;
    QString fraction;

    bool isZero() const
    {
        // An empty integer means the integer part rounded to zero, because Rounded::of strips its
        // leading zeros.
        return integer.isEmpty() && std::all_of(fraction.cbegin(), fraction.cend(), [](QChar c) { return c == u'0'; });
    }

    // Keeps `decimals` digits after the point, rounding half away from zero: the digits
    // are exact, so the first dropped digit alone decides.
    static Rounded of(const Magnitude& magnitude, int decimals)
    {
        QString digits = magnitude.digits;
        int integerLength = magnitude.integerLength;
        // The count of digits up to the last decimal kept. Example: 2.675 is "2675" with
        // integerLength 1; two decimals give kept 3, digit '5' rounds up, and "267" becomes "268",
        // which is integer "2" and fraction "68".
        const int kept = integerLength + decimals;
        // The whole value lies beyond the rounding digit, e.g. 0.001 ("1", -2) at one decimal
        // gives kept -1 and rounds to zero.
        if (kept < 0)
            return {QString(), QString(decimals, u'0')};
        // With kept 0 the first digit alone decides: 0.06 ("6", -1) at one decimal rounds up from
        // empty digits, and carryOne yields "1", which becomes fraction "1", that is 0,1.
        const bool roundUp = kept < digits.size() && digits[kept] >= u'5';
        if (kept < digits.size())
            digits.truncate(kept);
        else
            digits.append(QString(kept - digits.size(), u'0'));
        // A carry past the first digit adds a leading "1", making the integer part one digit
        // longer. Example: 9.99 at one decimal gives "99", then "100" with integerLength 2, which
        // is 10,0.
        if (roundUp && !carryOne(digits))
            ++integerLength;
        // A value below one tenth keeps a negative integerLength. Zeros are put in front so the
        // fraction starts with them: 0.012 at three decimals gives "12", then "012".
        if (integerLength < 0) {
            digits.prepend(QString(-integerLength, u'0'));
            integerLength = 0;
        }
        QString integer = digits.left(integerLength);
        // The integer part can begin with zeros, as with a double 0, whose digits are all zeros
        // with integerLength 1. Removing them keeps the rule that zero has an empty integer.
        qsizetype leadingZeros = 0;
        while (leadingZeros < integer.size() && integer[leadingZeros] == u'0')
            ++leadingZeros;
        return {integer.mid(leadingZeros), digits.mid(integerLength)};
    }

private:
    // Adds one unit in the last place; false when a new leading digit was needed.
    static bool carryOne(QString& digits)
    {
        for (qsizetype i = digits.size() - 1; i >= 0; --i) {
            if (digits[i] != u'9') {
                digits[i] = QChar(digits[i].unicode() + 1);
                return true;
            }
            digits[i] = u'0';
        }
        digits.prepend(u'1');
        return false;
    }
};

NumberMask NumberMask::compile(const QString& mask)
{
    // An empty mask leaves m_sections empty, which makes render fall back to plainText.
    NumberMask compiled;
    compiled.m_text = mask;
    if (mask.isEmpty())
        return compiled;
    for (const QStringView section : splitSections(mask))
        compiled.m_sections.push_back(parseSection(mask, section));
    return compiled;
}

NumberMask::Section NumberMask::parseSection(const QString& mask, QStringView text)
{
    Section section;
    int firstIntegerZero = -1;
    bool afterPoint = false;
    // Adjacent literals are merged into one token, so quoted text and loose characters next to it
    // are copied as a single piece.
    const auto addLiteral = [&section](QStringView literal) {
        if (!section.tokens.empty() && section.tokens.back().kind == Token::Kind::Literal)
            section.tokens.back().literal += literal;
        else
            section.tokens.push_back({Token::Kind::Literal, 0, literal.toString()});
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            // A quote closes only at the same quote character, so the other kind may appear inside
            // it.
            const qsizetype close = text.indexOf(c, i + 1);
            if (close < 0)
                throw Error(u"Máscara numérica com aspas sem fechamento: %1"_s.arg(mask));
            addLiteral(text.sliced(i + 1, close - i - 1));
            i = close;
        } else if (startsScientific(text, i)) {
            throw Error(u"Máscara numérica em notação científica não é suportada: %1"_s.arg(mask));
        } else if ((c == u'0' || c == u'#') && !afterPoint) {
            if (c == u'0' && firstIntegerZero < 0)
                firstIntegerZero = section.integerSlots;
            section.tokens.push_back({Token::Kind::IntegerSlot, section.integerSlots++, {}});
        } else if (c == u'0' || c == u'#') {
            section.tokens.push_back({Token::Kind::FractionSlot, section.fractionSlots++, {}});
            if (c == u'0')
                section.minDecimals = section.fractionSlots;
        } else if (c == u'.') {
            // Only the first point counts; a second one writes nothing.
            if (!afterPoint)
                section.tokens.push_back({Token::Kind::DecimalPoint, 0, {}});
            afterPoint = true;
        } else if (c == u',') {
            // The "," writes no token and its position does not matter; it only turns separators
            // on for the whole section.
            section.thousands = true;
        } else {
            addLiteral(text.sliced(i, 1));
        }
    }
    // Example: "#,##0.00" has integer slots #, #, # and 0, with the first "0" at slot 3, so
    // minIntegerDigits is 4 - 3 = 1.
    if (firstIntegerZero >= 0)
        section.minIntegerDigits = section.integerSlots - firstIntegerZero;
    return section;
}

QString NumberMask::format(const Decimal& value) const
{
    const QString digits = QString::number(magnitudeOf(value.units()));
    // The units' digits with the point scale places from the right: units 12345 at scale 2 give
    // "12345" with integerLength 3, which is 123.45.
    return render(value.isNegative(), {digits, static_cast<int>(digits.size()) - value.scale()});
}

QString NumberMask::format(double value) const
{
    if (std::isnan(value))
        return u"NAN"_s;
    if (std::isinf(value))
        return value < 0 ? u"-INF"_s : u"INF"_s;
    // "d.dddddddddddddde±XX": the 15 significant digits a double holds, so 2.675 is
    // rounded as the 2.675 it was meant to be.
    const QString scientific = QString::number(std::abs(value), 'e', GeneralPrecision - 1);
    const qsizetype exponentAt = scientific.indexOf(u'e');
    // The first digit plus the digits between the point and the "e" make the 15 significant
    // digits. The exponent plus one is the count of digits before the point, e.g. 2.675 gives
    // exponent 0 and integerLength 1.
    const QString digits = scientific.left(1) + scientific.sliced(2, exponentAt - 2);
    const int exponent = scientific.sliced(exponentAt + 1).toInt();
    return render(value < 0, {digits, exponent + 1});
}

QString NumberMask::format(std::int64_t value) const
{
    const QString digits = QString::number(magnitudeOf(value));
    return render(value < 0, {digits, static_cast<int>(digits.size())});
}

const NumberMask::Section* NumberMask::sectionAt(int index) const
{
    // A section that is absent or has no tokens counts as missing, so the caller falls back to the
    // positive section.
    if (index < static_cast<int>(m_sections.size()) && !m_sections[index].tokens.empty())
        return &m_sections[index];
    return nullptr;
}

QString NumberMask::render(bool negative, const Magnitude& magnitude) const
{
    if (m_sections.empty())
        return plainText(negative, magnitude);
    const Section* signSection = negative ? sectionAt(NegativeSection) : nullptr;
    const Section& chosen = signSection ? *signSection : m_sections[PositiveSection];
    // Rounding uses the chosen section's decimals, so the zero test matches what would be printed.
    const Rounded rounded = Rounded::of(magnitude, chosen.fractionSlots);
    if (!rounded.isZero())
        return renderSection(chosen, rounded, negative && !signSection);
    // Example: -0.004 with "0.00" rounds to zero and is written by the zero section, or without a
    // sign by the positive section, so "-0,00" never appears.
    const Section* zeroSection = sectionAt(ZeroSection);
    const Section& zero = zeroSection ? *zeroSection : m_sections[PositiveSection];
    // The zero section writes a plain zero at its own decimal count.
    return renderSection(zero, {QString(), QString(zero.fractionSlots, u'0')}, false);
}

QString NumberMask::renderSection(const Section& section, const Rounded& number, bool minus)
{
    QString integer = number.integer;
    if (integer.size() < section.minIntegerDigits)
        integer.prepend(QString(section.minIntegerDigits - integer.size(), u'0'));
    int decimals = static_cast<int>(number.fraction.size());
    // Trailing zeros beyond the last "0" slot are dropped: with "0.0#", a fraction of "50" shows
    // one decimal.
    while (decimals > section.minDecimals && number.fraction[decimals - 1] == u'0')
        --decimals;
    // Integer slot k shows digit k + offset; digits before the first slot (more digits
    // than slots) are all written at the first placeholder.
    const int offset = static_cast<int>(integer.size()) - section.integerSlots;

    QString out;
    out.reserve(integer.size() * 4 / 3 + decimals + 8);
    const auto putDigit = [&](int index) {
        out += integer[index];
        // following counts the digits after this one. For "1234567" the separators come after
        // indexes 0 and 3, giving "1.234.567".
        const int following = static_cast<int>(integer.size()) - 1 - index;
        if (section.thousands && following > 0 && following % 3 == 0)
            out += u'.';
    };
    bool numberStarted = false;
    for (const Token& token : section.tokens) {
        // The sign goes just before the first slot or point, so a literal prefix such as a
        // currency symbol stays ahead of it.
        if (token.kind != Token::Kind::Literal && !numberStarted) {
            numberStarted = true;
            if (minus)
                out += u'-';
            for (int i = 0; i < offset; ++i)
                putDigit(i);
        }
        switch (token.kind) {
        case Token::Kind::Literal: out += token.literal; break;
        case Token::Kind::IntegerSlot:
            if (token.slot + offset >= 0)
                putDigit(token.slot + offset);
            break;
        case Token::Kind::DecimalPoint:
            // The comma is written only when some decimal is shown, so "#.##" formats 5 as "5".
            if (decimals > 0)
                out += u',';
            break;
        case Token::Kind::FractionSlot:
            if (token.slot < decimals)
                out += number.fraction[token.slot];
            break;
        }
    }
    // A section made only of literals never starts a number, so the sign is put in front of the
    // whole text.
    return numberStarted || !minus ? out : u'-' + out;
}

// The mask-less form of FloatToStr: every significant digit, no thousands separators,
// scientific notation only for numbers too large or too small to read plainly.
QString NumberMask::plainText(bool negative, const Magnitude& magnitude)
{
    const Magnitude number = magnitude.trimmed();
    if (number.digits.isEmpty())
        return u"0"_s;
    const QString sign = negative ? u"-"_s : QString();
    const int length = number.integerLength;
    // Example: 0.00001 ("1", length -4) is written "0,00001", while 0.000001 (length -5) becomes
    // "1E-6".
    if (length > GeneralPrecision || length < -4) {
        const QString tail = number.digits.sliced(1);
        return sign + number.digits.front() + (tail.isEmpty() ? QString() : u',' + tail) + u'E'
            + QString::number(length - 1);
    }
    if (length <= 0)
        return sign + u"0,"_s + QString(-length, u'0') + number.digits;
    // When the digits are shorter than the integer part, zeros fill it: 1200 trims to "12" with
    // length 4, giving "1200".
    const QString integer = number.digits.left(length).leftJustified(length, u'0');
    const QString fraction = number.digits.mid(length);
    return sign + integer + (fraction.isEmpty() ? QString() : u',' + fraction);
}

std::optional<int> NumberMask::decimals() const
{
    if (m_sections.empty())
        return std::nullopt;
    const Section& positive = m_sections.front();
    // Only the positive section counts, so "#,##0" yields no decimal places, while "0." yields
    // zero.
    const bool hasPoint = std::any_of(positive.tokens.begin(), positive.tokens.end(),
                                      [](const Token& token) { return token.kind == Token::Kind::DecimalPoint; });
    return hasPoint ? std::optional<int>(positive.fractionSlots) : std::nullopt;
}

QString formatFloat(const QString& mask, const Decimal& value)
{
    // The mask is compiled on every call; repeated formatting with one mask can keep a compiled
    // NumberMask instead.
    return NumberMask::compile(mask).format(value);
}

QString formatFloat(const QString& mask, double value)
{
    return NumberMask::compile(mask).format(value);
}

}  // namespace core

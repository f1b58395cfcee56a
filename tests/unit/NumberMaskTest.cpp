/*
 * Checks NumberMask, which compiles a format mask once and then formats Decimal, double and
 * integer values with "." for thousands and "," for decimals. A mask has up to three sections
 * split by ";": positive, negative and zero, and text in quotes is a literal. The Decimal cases
 * run as a parameterized suite named after each case. Doubles are first reduced to 15 significant
 * digits, and compile rejects the masks it cannot apply.
 */
#include "core/NumberMask.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using core::Decimal;
using core::NumberMask;
using namespace Qt::StringLiterals;

namespace {

// The money mask of every statement.
const QString Money = u"#,0.00;-#,0.00"_s;

struct DecimalCase {
    const char* name;
    QString mask;
    // Decimal(units, scale) stands for units × 10^-scale: Decimal(1234567891, 3) is 1234567.891,
    // which the money mask prints as 1.234.567,89.
    Decimal value;
    std::string expected;  // UTF-8
};

std::string formatted(const QString& mask, const Decimal& value)
{
    // Compiles a new mask on every call, so a compile error shows up in the case that used that
    // mask.
    return NumberMask::compile(mask).format(value).toStdString();
}

class NumberMaskDecimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(NumberMaskDecimal, FormatsExactly)
{
    const DecimalCase& c = GetParam();
    EXPECT_EQ(formatted(c.mask, c.value), c.expected) << c.mask.toStdString();
}

// Worked carry: Decimal(999995, 3) is 999.995. That rounds half away from zero to 1000.00, which
// gains a digit and so a thousands group: "1.000,00". MoneyMostNegativeUnits uses INT64_MIN units,
// whose magnitude has no positive int64, and still expects every digit.
const DecimalCase decimalCases[] = {
    // Money: three decimals round to two, thousands grouped with ".", decimals after ",".
    {"MoneyRoundsAndGroups", Money, Decimal(1234567891, 3), "1.234.567,89"},
    {"MoneyNegativeSectionWritesItsSign", Money, Decimal(-12345, 1), "-1.234,50"},
    {"MoneyZero", Money, Decimal(0, 2), "0,00"},
    // -0.001 rounds to zero: printed unsigned, never "-0,00".
    {"MoneyNegativeRoundingToZero", Money, Decimal(-1, 3), "0,00"},
    {"MoneyLargestStatementAmount", Money, Decimal(9999999999999999, 2), "99.999.999.999.999,99"},
    // 999.995 carries into a new digit, and so into a new thousands group.
    {"MoneyCarryOpensAGroup", Money, Decimal(999995, 3), "1.000,00"},
    {"MoneyMostNegativeUnits", Money, Decimal(std::numeric_limits<std::int64_t>::min(), 2),
     "-92.233.720.368.547.758,08"},
    {"MoneyBelowOne", Money, Decimal(5, 1), "0,50"},
    // Without a negative section the positive one is used with a "-".
    {"GroupedNoNegativeSection", u"#,##0.00"_s, Decimal(-5, 0), "-5,00"},
    {"GroupedSmall", u"#,##0.00"_s, Decimal(12345, 1), "1.234,50"},
    // Optional decimals drop trailing zeros, and the comma goes with them.
    {"OptionalDecimalsOne", u"#,0.##;-#,0.##"_s, Decimal(15, 1), "1,5"},
    {"OptionalDecimalsNone", u"#,0.##;-#,0.##"_s, Decimal(2, 0), "2"},
    {"OptionalDecimalsNegative", u"#,0.##;-#,0.##"_s, Decimal(-225, 2), "-2,25"},
    {"OptionalDecimalsRoundUp", u"#,0.##;-#,0.##"_s, Decimal(1005, 3), "1,01"},
    {"OptionalDecimalsRoundToZero", u"#,0.##;-#,0.##"_s, Decimal(-4, 3), "0"},
    {"TwoDigitsPadded", u"00"_s, Decimal(7, 0), "07"},
    {"TwoDigitsNeverCut", u"00"_s, Decimal(123, 0), "123"},
    {"FiveDigitsPadded", u"00000"_s, Decimal(42, 0), "00042"},
    // "#" forces nothing: zero prints as an empty text.
    {"OptionalDigitsZero", u"#####"_s, Decimal(0, 0), ""},
    {"OptionalDigitsRoundToZero", u"#####"_s, Decimal(4, 1), ""},
    {"OptionalDigitsRoundUp", u"#####"_s, Decimal(5, 1), "1"},
    {"PlainTieAwayFromZero", u"0.00"_s, Decimal(5, 3), "0,01"},
    {"PlainNegativeTieAwayFromZero", u"0.00"_s, Decimal(-5, 3), "-0,01"},
    {"PlainExactTie", u"0.00"_s, Decimal(2675, 3), "2,68"},
    {"PlainNoThousands", u"0.00"_s, Decimal(12345, 1), "1234,50"},
    // The negative section's leading blank is a literal like any other.
    {"NegativeSectionWithBlank", u"#,#0.00; -#,#0.00"_s, Decimal(-12345, 1), " -1.234,50"},
    {"NegativeSectionInParentheses", u"#,0.00;(#,0.00)"_s, Decimal(-12345, 1), "(1.234,50)"},
    {"ZeroSection", u"#,0.00;-#,0.00;\"zero\""_s, Decimal(0, 0), "zero"},
    {"ZeroSectionAfterRounding", u"#,0.00;-#,0.00;'zero'"_s, Decimal(-1, 3), "zero"},
    {"EmptyNegativeSectionFallsBack", u"0.00;;zero"_s, Decimal(-3, 0), "-3,00"},
    {"FourthSectionIgnored", u"0;-0;z;extra"_s, Decimal(0, 0), "z"},
    // The automatic sign goes just before the first digit, after a leading literal.
    {"QuotedPrefix", u"\"R$ \"#,0.00"_s, Decimal(-1, 0), "R$ -1,00"},
    {"QuotedSemicolonIsText", u"0\" ; \""_s, Decimal(5, 0), "5 ; "},
    {"LiteralBetweenDigits", u"000-000"_s, Decimal(12345, 0), "012-345"},
    {"NoIntegerPlaceholder", u".00"_s, Decimal(55, 1), "5,50"},
    {"NoIntegerDigit", u"#.00"_s, Decimal(5, 1), ",50"},
    // An empty mask writes the plain number, every significant digit.
    {"EmptyMaskFraction", QString(), Decimal(150, 2), "1,5"},
    {"EmptyMaskInteger", QString(), Decimal(-700, 2), "-7"},
    {"EmptyMaskZero", QString(), Decimal(0, 2), "0"},
};

// Each instance is named after its case, so every name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(NumberMask, NumberMaskDecimal, testing::ValuesIn(decimalCases),
                         [](const testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

TEST(NumberMask, DoublesRoundTheirFifteenDigits)
{
    struct Case {
        const char* name;
        QString mask;
        double value;
        std::string expected;
    };
    const Case cases[] = {
        {"money", Money, 1234567.891, "1.234.567,89"},
        {"tie", u"0.00"_s, 0.005, "0,01"},
        {"negative tie", u"0.00"_s, -0.005, "-0,01"},
        // 2.675 is 2.67499999... in binary; its 15 digits say 2.675, which rounds up.
        {"binary neighbour", u"0.00"_s, 2.675, "2,68"},
        {"beyond 64 bits", u"#,0"_s, 1e20, "100.000.000.000.000.000.000"},
        {"negative zero", Money, -0.0, "0,00"},
        {"percentage", u"#,0.00"_s, 100.0 * 1.0 / 3.0, "33,33"},
        {"plain large", QString(), 1e20, "1E20"},
        {"plain tiny", QString(), 0.000001, "1E-6"},
        {"plain small", QString(), 0.00001, "0,00001"},
        {"plain fraction", QString(), -1234.5, "-1234,5"},
        {"not a number", Money, std::nan(""), "NAN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberMask::compile(c.mask).format(c.value).toStdString(), c.expected) << c.name;
}

TEST(NumberMask, FormatsIntegersOfAnyWidth)
{
    const NumberMask grouped = NumberMask::compile(u"#,0"_s);
    // The integer overloads group INT64_MIN in full. The "#####" mask gives empty text for zero,
    // as it does for Decimal.
    EXPECT_EQ(grouped.format(std::numeric_limits<std::int64_t>::min()), u"-9.223.372.036.854.775.808"_s);
    EXPECT_EQ(grouped.format(qint64{1234}), u"1.234"_s);
    EXPECT_EQ(NumberMask::compile(u"00"_s).format(7), u"07"_s);
    EXPECT_EQ(NumberMask::compile(u"#####"_s).format(0), QString());
}

TEST(NumberMask, OneCompiledMaskServesManyValues)
{
    const NumberMask money = NumberMask::compile(Money);
    // text() gives back the mask source. formatFloat compiles and formats in a single call, for
    // both Decimal and double.
    EXPECT_EQ(money.text(), Money);
    EXPECT_EQ(money.format(Decimal(100, 2)), u"1,00"_s);
    EXPECT_EQ(money.format(Decimal(-100, 2)), u"-1,00"_s);
    EXPECT_EQ(money.format(Decimal(0, 2)), u"0,00"_s);
    EXPECT_EQ(core::formatFloat(Money, Decimal(123456, 2)), u"1.234,56"_s);
    EXPECT_EQ(core::formatFloat(Money, -1234.5), u"-1.234,50"_s);
}

TEST(NumberMask, RejectsMasksItCannotHonour)
{
    struct Case {
        QString mask;
        QString message;
    };
    // Each message is a fixed description followed by the rejected mask text.
    const Case cases[] = {
        {u"0.00\"abc"_s, u"Máscara numérica com aspas sem fechamento: 0.00\"abc"_s},
        {u"0.00E+00"_s, u"Máscara numérica em notação científica não é suportada: 0.00E+00"_s},
    };
    for (const Case& c : cases) {
        try {
            NumberMask::compile(c.mask);
            ADD_FAILURE() << "accepted " << c.mask.toStdString();
        } catch (const core::Error& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

}  // namespace

TEST(NumberMaskDecimals, PlacesOfThePositiveSection)
{
    struct Case {
        const char16_t* mask;
        std::optional<int> decimals;
    };
    // decimals() counts the places after the point in the positive section, counting optional "#"
    // as places. It is 0 for a trailing point and nullopt when there is no point or the mask is
    // empty.
    const Case cases[] = {
        {u"#,0.00;-#,0.00", 2}, {u"#,0.##", 2}, {u"00000", std::nullopt}, {u"0.", 0},
        {u"\"R$ .\" #,0.0", 1},  // a point inside quotes is text
        {u"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::NumberMask::compile(QString::fromUtf16(c.mask)).decimals(), c.decimals)
            << QString::fromUtf16(c.mask).toStdString();
}

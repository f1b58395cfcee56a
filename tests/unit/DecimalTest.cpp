/*
 * Tests core::Decimal, a value held as an integer count of units at a decimal scale. The tests
 * cover parsing and printing, rounding half away from zero when the scale shrinks or a double is
 * converted, and exact addition, subtraction and comparison across different scales.
 */
#include "core/Decimal.h"

#include <gtest/gtest.h>

using core::Decimal;
using namespace Qt::StringLiterals;

TEST(Decimal, ParsesAndPrintsExactly)
{
    struct Case {
        const char16_t* text;
        std::int64_t units;
        int scale;
        const char16_t* printed;
    };
    // '+.5' shows that a leading sign and a missing integer part are accepted. The last case has
    // sixteen digits of units.
    const Case cases[] = {
        {u"123", 123, 0, u"123"}, {u"-1234.50", -123450, 2, u"-1234.50"},
        {u"0,05", 5, 2, u"0.05"},  // the pt-BR comma is accepted
        {u"+.5", 5, 1, u"0.5"},   {u"99999999999999.99", 9999999999999999, 2, u"99999999999999.99"},
    };
    for (const Case& c : cases) {
        const auto parsed = Decimal::parse(QString::fromUtf16(c.text));
        ASSERT_TRUE(parsed) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(parsed->units(), c.units);
        EXPECT_EQ(parsed->scale(), c.scale);
        EXPECT_EQ(parsed->toString(), QString::fromUtf16(c.printed));
    }
    // The rejected inputs are an empty string, a sign alone, two separators, a trailing letter and
    // an inner space; each yields an empty optional.
    for (const char16_t* bad : {u"", u"-", u"1.2.3", u"12a", u"1 000"})
        EXPECT_FALSE(Decimal::parse(QString::fromUtf16(bad))) << QString::fromUtf16(bad).toStdString();
}

TEST(Decimal, RoundsHalfAwayFromZero)
{
    // 2.675 at scale 3 is 2675 units. Dropping one digit leaves 267.5, which rounds away from zero
    // to 268.
    EXPECT_EQ(Decimal(2675, 3).rescaled(2), Decimal(268, 2));
    EXPECT_EQ(Decimal(-2675, 3).rescaled(2), Decimal(-268, 2));
    EXPECT_EQ(Decimal(2674, 3).rescaled(2), Decimal(267, 2));
    EXPECT_EQ(Decimal::fromDouble(2.675, 2), Decimal(268, 2));  // the typed value, not its binary neighbour
    EXPECT_EQ(Decimal::fromDouble(1234567.005, 2), Decimal(123456701, 2));
    EXPECT_EQ(Decimal::fromDouble(-0.005, 2), Decimal(-1, 2));
}

TEST(Decimal, SumsNeverDrift)
{
    Decimal total;
    for (int i = 0; i < 1000; ++i)
        total += Decimal(1, 2);  // 0.01
    // Comparison is by value, so the thousand hundredths equal Decimal(10, 0). As total started
    // from Decimal(), a default Decimal is zero.
    EXPECT_EQ(total, Decimal(10, 0));
    // Each result prints at the larger of its operands' scales: 0.3 with one digit, -3.50 with
    // two.
    EXPECT_EQ((Decimal(1, 1) + Decimal(2, 1)).toString(), u"0.3"_s);
    EXPECT_EQ((Decimal(150, 2) - Decimal(5, 0)).toString(), u"-3.50"_s);
    EXPECT_TRUE(Decimal(150, 2) == Decimal(15, 1));
    EXPECT_LT(Decimal(-1, 2), Decimal());
}

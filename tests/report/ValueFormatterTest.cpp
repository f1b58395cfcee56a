/*
 * Checks that ValueFormatter turns values into printed text under a mask. A table of cases drives
 * one parameterised test that builds a formatter from each case's mask and blank-when-zero flag
 * and compares format's result with the exact expected string; a separate test checks
 * printedAmount. The expected strings group thousands with a dot and mark decimals with a comma.
 */
#include "LayoutBuilders.h"

#include <report/ValueFormatter.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using report::ValueFormatter;

namespace {

// The name becomes the generated test's name, so each must be unique and hold only letters, digits
// and underscores.
struct FormatCase {
    const char* name;
    QString mask;
    bool blankWhenZero;
    core::Value value;
    QString expected;
};

const QString money = u"#,0.00;-#,0.00"_s;

const FormatCase formatCases[] = {
    {"money_thousands", money, false, core::Decimal(123456789, 2), u"1.234.567,89"_s},
    {"money_negative", money, false, core::Decimal(-5000, 2), u"-50,00"_s},
    {"money_zero_printed", money, false, core::Decimal(0, 2), u"0,00"_s},
    {"money_zero_blank", money, true, core::Decimal(0, 2), u""_s},
    // 0,004 prints as 0,00, so blank-when-zero leaves it blank too.
    {"rounds_to_zero_blank", money, true, core::Decimal(4, 3), u""_s},
    {"small_but_not_zero", money, true, core::Decimal(5, 3), u"0,01"_s},
    {"null_number_blank", money, false, core::Value(), u""_s},
    {"five_digit_code", u"00000"_s, false, core::Value(42), u"00042"_s},
    {"day_two_digits", u"00"_s, false, core::Value(7), u"07"_s},
    {"no_mask_text", QString(), false, core::Value(u"Banco do Brasil"_s), u"Banco do Brasil"_s},
    {"date_default", QString(), false, core::Value(QDate(2016, 3, 31)), u"31/03/2016"_s},
    {"date_pattern", u"dd/MM/yy"_s, false, core::Value(QDate(2016, 3, 31)), u"31/03/16"_s},
    {"double_with_mask", u"#,0.00"_s, false, core::Value(1234.5), u"1.234,50"_s},
};

class ValueFormatterTest : public testing::TestWithParam<FormatCase> {};

TEST_P(ValueFormatterTest, Formats)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(ValueFormatter(c.mask, c.blankWhenZero).format(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ValueFormatterTest, testing::ValuesIn(formatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValueFormatter, PrintedAmountIsRoundedAtTheMaskDecimals)
{
    // 0,3333 kept to the mask's two decimals is 0,33; below, -0,125 becomes -0,13, so a half
    // rounds away from zero.
    EXPECT_EQ(ValueFormatter(money).printedAmount(core::Decimal(3333, 4)), core::Decimal(33, 2));
    EXPECT_EQ(ValueFormatter(money).printedAmount(core::Decimal(-125, 3)), core::Decimal(-13, 2));
    // No decimal point in the mask (or no mask): nothing is rounded away.
    EXPECT_EQ(ValueFormatter().printedAmount(core::Decimal(3333, 4)), core::Decimal(3333, 4));
}

}  // namespace

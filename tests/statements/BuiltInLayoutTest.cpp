/*
 * Checks that each built-in statement layout gives its amount columns room for a nine-digit
 * negative amount at the column's own font. The parameterised suite runs once per layout resource.
 * It scans every element of every band, measuring the widest sample against each element that
 * carries the amount mask.
 */
#include "main/FrameBlocks.h"

#include "report/TextMeasure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct BuiltInLayout {
    const char* name;
    QString resource;
};

class BuiltInLayoutTest : public testing::TestWithParam<BuiltInLayout> {};

// An amount up to the hundreds of millions prints whole at the column's own font.
TEST_P(BuiltInLayoutTest, EveryAmountColumnHoldsNineDigits)
{
    const report::ReportLayout layout = veror::loadBuiltInLayout(GetParam().resource);
    int amounts = 0;
    for (const report::Band& band : layout.bands)
        for (const report::Element& e : band.elements)
            if (e.mask == u"#,0.00;-#,0.00"_s) {
                ++amounts;
                // The sample is measured in millimetres against the element's width, so a column
                // exactly as wide as the text still passes.
                EXPECT_LE(report::TextMeasure::widthMm(e.font, u"-999.999.999,99"_s), e.width) << e.name.toStdString();
            }
    // Without this, a layout whose mask string differs would pass with nothing checked.
    EXPECT_GT(amounts, 0);
}

// Each instance is named after its layout, so the names must stay distinct.
INSTANTIATE_TEST_SUITE_P(Statements, BuiltInLayoutTest,
                         testing::Values(BuiltInLayout{"anexo01", u":/layouts/anexo01.json"_s},
                                         BuiltInLayout{"anexo01_2013", u":/layouts/anexo01_2013.json"_s},
                                         BuiltInLayout{"anexo02", u":/layouts/anexo02.json"_s},
                                         BuiltInLayout{"anexo05", u":/layouts/anexo05.json"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

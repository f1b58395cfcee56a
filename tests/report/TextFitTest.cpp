#include "LayoutBuilders.h"

#include <report/DatasetPipeline.h>
#include <report/PageTextDump.h>
#include <report/ReportEngine.h>
#include <report/TextMeasure.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace report;
using namespace report::test;

namespace {

constexpr double Margin = 10;

// What the engine does with a one-line text and its cell.
enum class Fit { Unchanged, Shrunk, Overflows };

struct FitCase {
    const char* name;
    Element element;
    QString printed;  // the whole text, never cut
    Fit fit;
    double least;  // the smallest size the text may shrink to
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

Element withFont(Element e, double points)
{
    e.font.pointSize = points;
    return e;
}

Element grandTotal(double width)
{
    return total(u"total"_s, 0, width, u"VALOR"_s, {});
}

class TextFitTest : public testing::TestWithParam<FitCase> {};

// One detail line with the case's element, over one account of R$ 988.680.282,91: at
// 8 pt the amount is about 20.4 mm wide, at 6 pt about 15.3 mm.
TEST_P(TextFitTest, PrintsTheWholeText)
{
    const FitCase& c = GetParam();
    ReportLayout layout;
    layout.page.margins = {Margin, Margin, Margin, Margin};
    layout.pipeline = u"contas"_s;
    layout.bands = {band(BandKind::Detail, u"detalhe"_s, 5, {c.element})};
    core::Dataset data = table(u"contas"_s, {money(u"VALOR"_s)}, {{cents(98868028291)}});
    DatasetPipeline pipeline(u"contas"_s, data);
    ReportEngine engine(layout);
    engine.addPipeline(pipeline);
    const std::vector<Page> pages = engine.run();
    ASSERT_EQ(pages.size(), 1u);

    const std::vector<TextRun> runs = textRuns(pages[0]);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, c.printed);
    EXPECT_TRUE(cutTexts(pages[0]).empty());
    const DrawItem& item = pages[0].items.front();
    const double nominal = c.element.font.pointSize;
    const QRectF cell(Margin + c.element.x, Margin + c.element.y, c.element.width, c.element.height);
    switch (c.fit) {
    case Fit::Unchanged:
        EXPECT_EQ(item.font.pointSize, nominal);
        EXPECT_EQ(item.rect, cell);
        break;
    case Fit::Shrunk:
        EXPECT_LT(item.font.pointSize, nominal);
        EXPECT_GT(item.font.pointSize, c.least);
        EXPECT_EQ(item.rect, cell);
        break;
    case Fit::Overflows:
        EXPECT_EQ(item.font.pointSize, c.least);
        // Just as wide as the text, and out of the cell on the side away from the alignment.
        EXPECT_NEAR(item.rect.width(), TextMeasure::widthMm(item.font, item.text), 0.01);
        EXPECT_GT(item.rect.width(), cell.width());
        EXPECT_EQ(item.rect.top(), cell.top());
        EXPECT_EQ(item.rect.height(), cell.height());
        switch (c.element.align) {
        case HAlign::Right: EXPECT_DOUBLE_EQ(item.rect.right(), cell.right()); break;
        case HAlign::Left: EXPECT_DOUBLE_EQ(item.rect.left(), cell.left()); break;
        case HAlign::Center: EXPECT_NEAR(item.rect.center().x(), cell.center().x(), 1e-9); break;
        }
        break;
    }
}

const QString Money = u"#,0.00;-#,0.00"_s;
const QString Amount = u"988.680.282,91"_s;

const FitCase fitCases[] = {
    {"AmountThatFits", field(u"valor"_s, 20, 25, u"VALOR"_s, Money, HAlign::Right), Amount, Fit::Unchanged, 6},
    {"AmountALittleTooWide", field(u"valor"_s, 20, 19, u"VALOR"_s, Money, HAlign::Right), Amount, Fit::Shrunk, 6},
    {"TotalALittleTooWide", grandTotal(19), Amount, Fit::Shrunk, 6},
    {"RightAlignedAmountGrowsLeft", field(u"valor"_s, 20, 10, u"VALOR"_s, Money, HAlign::Right), Amount, Fit::Overflows,
     6},
    {"LeftAlignedAmountGrowsRight", field(u"valor"_s, 20, 10, u"VALOR"_s, Money, HAlign::Left), Amount, Fit::Overflows,
     6},
    {"CentredAmountGrowsBothWays", field(u"valor"_s, 20, 10, u"VALOR"_s, Money, HAlign::Center), Amount, Fit::Overflows,
     6},
    {"LabelGrowsRight", label(u"rotulo"_s, 0, 0, 10, u"TOTAL DO SISTEMA"_s), u"TOTAL DO SISTEMA"_s, Fit::Overflows, 6},
    // A heading keeps three quarters of its size: 12 pt shrinks to 9 pt, not to 6 pt.
    {"HeadingShrinksToThreeQuarters", withFont(label(u"titulo"_s, 0, 0, 12, u"BALANCETE"_s, HAlign::Center), 12),
     u"BALANCETE"_s, Fit::Overflows, 9},
    // The page number is only known once the pages are counted.
    {"PageNumberGrowsLeft", variable(u"pagina"_s, 150, 10, Variable::PageNOfM), u"Página 1 de 1"_s, Fit::Overflows, 6},
};

INSTANTIATE_TEST_SUITE_P(TextFit, TextFitTest, testing::ValuesIn(fitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include <report/LineText.h>
#include <report/TextMeasure.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;
using namespace report;

namespace {

struct LineTextCase {
    const char* what;
    QString text;
    HAlign align;
    Font font;
};

Font styled(double pointSize, bool bold = false, bool italic = false)
{
    Font font;
    font.pointSize = pointSize;
    font.bold = bold;
    font.italic = italic;
    return font;
}

// A 120 x 8 mm strip with one text in a 40 mm cell at 40 mm from its left edge, at `dpi`.
QImage strip(double dpi, const LineTextCase& c, bool byQt)
{
    const double dotsPerMm = dpi / 25.4;
    QImage image(qRound(120 * dotsPerMm), qRound(8 * dotsPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(TextMeasure::qfont(c.font));
    const QRectF cell(40 * dotsPerMm, 2 * dotsPerMm, 40 * dotsPerMm, 4 * dotsPerMm);
    const Qt::Alignment align = c.align == HAlign::Left ? Qt::AlignLeft
        : c.align == HAlign::Right                      ? Qt::AlignRight
                                                        : Qt::AlignHCenter;
    if (byQt)
        painter.drawText(cell, align | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, c.text);
    else
        drawLineText(painter, c.font, cell, c.align, c.text);
    return image;
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

Font serif(double pointSize)
{
    Font font = styled(pointSize);
    font.family = u"Liberation Serif"_s;
    return font;
}

class LineTextTest : public testing::TestWithParam<LineTextCase> {};

// The texts of a statement come out pixel for pixel as Qt's own text drawing puts them,
// on the screen's resolution and on a printer's: the cached glyphs change the speed only.
TEST_P(LineTextTest, DrawsWhereQtDrawsText)
{
    for (const double dpi : {96.0, 600.0}) {
        const QImage ours = strip(dpi, GetParam(), false);
        EXPECT_TRUE(hasInk(ours)) << dpi;
        EXPECT_TRUE(ours == strip(dpi, GetParam(), true)) << GetParam().what << " at " << dpi << " dpi";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineTextTest,
    testing::Values(LineTextCase{"amount", u"1.234.567,89"_s, HAlign::Right, styled(8)},
                    LineTextCase{"negative amount", u"-0,01"_s, HAlign::Right, styled(8)},
                    LineTextCase{"amount wider than its cell", u"-1.234.567.890.123,45"_s, HAlign::Right, styled(12)},
                    LineTextCase{"accents, centred, bold", u"RECEITA ORÇAMENTÁRIA"_s, HAlign::Center, styled(10, true)},
                    LineTextCase{"trailing blanks, right", u"TOTAL   "_s, HAlign::Right, styled(8)},
                    LineTextCase{"trailing blanks, centred", u"TOTAL   "_s, HAlign::Center, styled(8)},
                    LineTextCase{"leading blanks", u"   TOTAL"_s, HAlign::Center, styled(8)},
                    LineTextCase{"ligature candidates", u"fi fl ffi office"_s, HAlign::Left, styled(9, false, true)},
                    LineTextCase{"shrunk size", u"Página 12 de 345"_s, HAlign::Right, styled(7.3)},
                    LineTextCase{"beyond Latin-1: drawn by Qt", u"Saúde — 15%"_s, HAlign::Center, styled(8)},
                    LineTextCase{"a tab: drawn by Qt", u"A\tB"_s, HAlign::Left, styled(8)},
                    LineTextCase{"another family: drawn by Qt", u"fi office"_s, HAlign::Left, serif(9)}),
    [](const testing::TestParamInfo<LineTextCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace

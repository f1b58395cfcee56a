#include <report/LineText.h>
#include <report/TextMeasure.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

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

Qt::Alignment qtAlignment(HAlign align)
{
    return align == HAlign::Left ? Qt::AlignLeft : align == HAlign::Right ? Qt::AlignRight : Qt::AlignHCenter;
}

// Qt's own drawing of one line, as a cell of a report would have it without LineTextBatch.
void drawByQt(QPainter& painter, const QRectF& cell, HAlign align, const QString& text)
{
    painter.drawText(cell, qtAlignment(align) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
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
    if (byQt) {
        drawByQt(painter, cell, c.align, c.text);
    } else {
        LineTextBatch batch(painter);
        batch.add(c.font, cell, c.align, c.text);
        batch.flush();
    }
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

// Lines as a report's cells give them: fonts changing, a text only Qt can draw between
// two that are not, a blank cell. On a screen or a printer's image each line is drawn
// as it comes, which the cases above check pixel for pixel.
const std::vector<LineTextCase> cellLines = {
    {"code", u"3.3.90.30.16"_s, HAlign::Left, styled(8)},
    {"amount", u"1.234.567,89"_s, HAlign::Right, styled(8)},
    {"by Qt", u"Saúde — 15%"_s, HAlign::Center, styled(8)},
    {"same font again", u"-0,01"_s, HAlign::Right, styled(8)},
    {"bold", u"TOTAL GERAL"_s, HAlign::Left, styled(8, true)},
    {"blank", u""_s, HAlign::Left, styled(8)},
    {"other size", u"Página 1 de 2"_s, HAlign::Right, styled(7)},
};

// The lines one under the other in 50 mm cells, through one batch or each by Qt.
void drawCellLines(QPaintDevice& device, bool byQt)
{
    const double dotsPerMm = device.logicalDpiY() / 25.4;
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    LineTextBatch batch(painter);
    for (std::size_t i = 0; i < cellLines.size(); ++i) {
        const LineTextCase& line = cellLines[i];
        const QRectF cell(5 * dotsPerMm, (2 + 5 * i) * dotsPerMm, 50 * dotsPerMm, 4 * dotsPerMm);
        painter.setFont(TextMeasure::qfont(line.font));
        if (byQt)
            drawByQt(painter, cell, line.align, line.text);
        else
            batch.add(line.font, cell, line.align, line.text);
    }
    batch.flush();
}

struct PdfWord {
    QString text;
    double left, top, right, bottom;  // points
};

// The words of a PDF's first page with their boxes, as a reader finds them.
std::vector<PdfWord> pdfWords(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    pdftotext.waitForFinished(60000);
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(QString::fromUtf8(pdftotext.readAllStandardOutput())))
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    return words;
}

// In a PDF the lines of a page go out together, each glyph placed in whole 1/1200 inch:
// a reader finds the same words, within 0.02 mm of where Qt puts them.
TEST(LineTextBatch, PdfHoldsTheWordsWhereQtPutsThem)
{
    QTemporaryDir folder;
    const QString ours = folder.filePath(u"lote.pdf"_s), qts = folder.filePath(u"qt.pdf"_s);
    for (const QString& path : {ours, qts}) {
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A6));
        drawCellLines(pdf, path == qts);
    }
    const std::vector<PdfWord> expected = pdfWords(qts), found = pdfWords(ours);
    ASSERT_EQ(expected.size(), 12u);
    EXPECT_EQ(expected.front().text, u"3.3.90.30.16"_s);
    ASSERT_EQ(found.size(), expected.size());
    constexpr double Tolerance = 0.02 / 25.4 * 72;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].text, expected[i].text);
        EXPECT_NEAR(found[i].left, expected[i].left, Tolerance) << expected[i].text.toStdString();
        EXPECT_NEAR(found[i].right, expected[i].right, Tolerance) << expected[i].text.toStdString();
        EXPECT_NEAR(found[i].top, expected[i].top, Tolerance) << expected[i].text.toStdString();
        EXPECT_NEAR(found[i].bottom, expected[i].bottom, Tolerance) << expected[i].text.toStdString();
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

// The chart element: its bars, values, scale and reference lines as shapes and texts,
// the rows it draws in a grouped report, and its drawing in the PDF.
#include "LayoutBuilders.h"

#include <report/ChartDrawing.h>
#include <report/DatasetPipeline.h>
#include <report/LayoutFile.h>
#include <report/PageCheck.h>
#include <report/PageTextDump.h>
#include <report/PdfExporter.h>
#include <report/ReportEngine.h>
#include <report/ReportError.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;
using namespace report;
using namespace report::test;

namespace {

const QString Percent = u"#,0.00%;-#,0.00%"_s;

const ChartSpec Minimums{u"MES"_s,
                         u"00"_s,
                         {{u"ED"_s, u"Ensino"_s}, {u"SD"_s, u"Saúde"_s}},
                         {{25, u"Mínimo Ensino 25%"_s}, {15, u"Mínimo Saúde 15%"_s}}};

Font smallFont()
{
    Font font;
    font.pointSize = 6;
    return font;
}

std::vector<QString> textsOf(const std::vector<DrawItem>& items)
{
    std::vector<QString> texts;
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Text)
            texts.push_back(item.text);
    return texts;
}

// The filled rectangles that stand on the zero line (the legend's samples stand higher),
// left to right.
std::vector<QRectF> barsOf(const std::vector<DrawItem>& items)
{
    std::vector<QRectF> filled;
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Rectangle && item.fill.isValid())
            filled.push_back(item.rect);
    double zero = 0;
    for (const QRectF& rect : filled)
        zero = std::max(zero, rect.bottom());
    std::erase_if(filled, [&](const QRectF& rect) { return rect.bottom() < zero - 1e-9; });
    std::sort(filled.begin(), filled.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    return filled;
}

}  // namespace

// Three months of education and health percentages against the two minimums: the bars
// stand on the zero line in proportion to their values (the 40 % bar reaches the top of
// a 0-40 % scale in steps of 10 %), the 25 % bar ends on the 25 % reference line, each
// value is written over its bar and each month under its bars.
TEST(ChartDrawing, BarsInProportionAgainstTheReferenceLines)
{
    const std::vector<ChartCategory> months{{u"01"_s, {40, 12.35}}, {u"02"_s, {0, 0}}, {u"03"_s, {25, 18}}};
    const std::vector<DrawItem> items =
        drawChart(Minimums, months, QRectF(10, 20, 200, 60), smallFont(), ValueFormatter(Percent)).items;

    const std::vector<QString> texts = textsOf(items);
    for (const QString& text :
         {u"Ensino"_s, u"Saúde"_s, u"Mínimo Ensino 25%"_s, u"Mínimo Saúde 15%"_s, u"40,00%"_s, u"12,35%"_s, u"25,00%"_s,
          u"18,00%"_s, u"01"_s, u"02"_s, u"03"_s, u"0,00%"_s, u"10,00%"_s, u"20,00%"_s, u"30,00%"_s})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text.toStdString();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), u"50,00%"_s), texts.end()) << "the scale ends at 40 %";

    const std::vector<QRectF> bars = barsOf(items);
    ASSERT_EQ(bars.size(), 6u);
    const double zero = bars[0].bottom();
    for (const QRectF& bar : bars)
        EXPECT_DOUBLE_EQ(bar.bottom(), zero);
    EXPECT_NEAR(bars[0].height() / bars[4].height(), 40.0 / 25, 1e-9);
    EXPECT_NEAR(bars[1].height() / bars[5].height(), 12.35 / 18, 1e-9);
    EXPECT_DOUBLE_EQ(bars[2].height(), 0);
    EXPECT_GT(bars[2].left(), bars[1].right());  // the months stand apart

    // The 25 % line runs where the 25 % bar ends, the 15 % line at 15/25 of its height.
    std::vector<double> lines;
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Line && item.penWidth > 0.3 && item.rect.left() < bars[0].left())
            lines.push_back(item.rect.top());
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](double y) { return std::abs(y - bars[4].top()) < 1e-9; }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](double y) { return std::abs(zero - y - bars[4].height() * 15 / 25) < 1e-9; }));
    // Nothing leaves the chart's area.
    for (const DrawItem& item : items) {
        const QRectF rect = item.rect.normalized();
        EXPECT_TRUE(rect.left() >= 10 - 1e-9 && rect.right() <= 210 + 1e-9 && rect.top() >= 20 - 1e-9
                    && rect.bottom() <= 80 + 1e-9)
            << item.text.toStdString() << " at " << rect.left() << ", " << rect.top();
    }
}

// Values close to a reference line and to each other: none is struck through by a line
// or written over a bar or another value, the two reference lines have dashes of their
// own, and their captions stand in the legend only.
TEST(ChartDrawing, ValuesStayClearOfLinesBarsAndEachOther)
{
    const ChartSpec executed{u"MES"_s,
                             u"00"_s,
                             {{u"ED"_s, u"Ensino"_s}, {u"SD"_s, u"Saúde"_s}},
                             {{100, u"Meta 100%"_s}, {25, u"Mínimo 25%"_s}}};
    const std::vector<ChartCategory> months{
        {u"01"_s, {97.5, 99.1}}, {u"02"_s, {25.3, 24.8}}, {u"03"_s, {100, 101.2}}, {u"04"_s, {-12.5, 3}}};
    const std::vector<DrawItem> items =
        drawChart(executed, months, QRectF(10, 20, 120, 60), smallFont(), ValueFormatter(Percent)).items;
    Page page{QSizeF(216, 279), items, {}};
    EXPECT_TRUE(overlappingTexts(page).isEmpty()) << overlappingTexts(page).join(u'\n').toStdString();
    EXPECT_TRUE(textsCrossedByRules(page).isEmpty()) << textsCrossedByRules(page).join(u'\n').toStdString();
    const std::vector<QString> texts = textsOf(items);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), u"Meta 100%"_s), 1);
    // The dashes of the two lines differ in length.
    std::set<long> dashLengths;
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Line && item.penWidth > 0.3)
            dashLengths.insert(std::lround(item.rect.width() * 10));
    EXPECT_GE(dashLengths.size(), 2u);
    for (const DrawItem& item : items) {
        const QRectF rect = item.rect.normalized();
        EXPECT_TRUE(rect.left() >= 10 - 1e-9 && rect.right() <= 130 + 1e-9 && rect.top() >= 20 - 1e-9
                    && rect.bottom() <= 80 + 1e-9)
            << item.text.toStdString() << " at " << rect.left() << ", " << rect.top();
    }
}

// Forty-five projects do not stand side by side in 250 mm: their bars lie down, a row
// each, the chart as tall as its rows need, every label and value apart and clear of the
// 100 % line, and the chart may be cut between two rows.
TEST(ChartDrawing, ManyCategoriesLieDownAndGrow)
{
    const ChartSpec executed{u"PROJATIV"_s, {}, {{u"PC"_s, u"Empenhado"_s}}, {{100, u"Atualizado"_s}}};
    std::vector<ChartCategory> projects;
    for (int i = 1; i <= 45; ++i)
        projects.push_back({u"%1"_s.arg(1000 + i), {i % 9 == 0 ? 98.7 : 37.0 + i}});
    const ChartDrawing drawing =
        drawChart(executed, projects, QRectF(0, 0, 250, 55), smallFont(), ValueFormatter(Percent));
    EXPECT_GT(drawing.height, 100);
    EXPECT_EQ(drawing.breaks.size(), 44u);
    Page page{QSizeF(280, 400), drawing.items, {}};
    EXPECT_TRUE(overlappingTexts(page).isEmpty()) << overlappingTexts(page).join(u'\n').toStdString();
    EXPECT_TRUE(textsCrossedByRules(page).isEmpty()) << textsCrossedByRules(page).join(u'\n').toStdString();
    const std::vector<QString> texts = textsOf(drawing.items);
    for (const QString& text : {u"1001"_s, u"1045"_s, u"98,70%"_s, u"81,00%"_s})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text.toStdString();
    // The bars lie: a row each under the legend, wider than tall.
    int lying = 0;
    for (const DrawItem& item : drawing.items)
        if (item.kind == DrawItem::Kind::Rectangle && item.fill.isValid() && item.rect.top() > 2)
            lying += item.rect.width() > item.rect.height();
    EXPECT_EQ(lying, 45);
    for (const DrawItem& item : drawing.items)
        if (item.kind == DrawItem::Kind::Text) {
            EXPECT_GE(item.font.pointSize, 6) << item.text.toStdString();
        }
}

namespace {

// Two organs with their programs' committed share of the updated allocation.
core::Dataset organs()
{
    return table(
        u"execucao"_s, {text(u"ORGAO"_s), text(u"PROGRAMA"_s), money(u"PC"_s)},
        {{u"001"_s, u"0001"_s, cents(4545)}, {u"001"_s, u"0003"_s, cents(0)}, {u"002"_s, u"0002"_s, cents(10000)}});
}

ReportLayout organChartLayout()
{
    Element chart;
    chart.kind = ElementKind::Chart;
    chart.name = u"grafico"_s;
    chart.over = u"orgao"_s;
    chart.mask = Percent;
    chart.x = 10, chart.y = 5, chart.width = 150, chart.height = 50;
    chart.font = smallFont();
    chart.chart = {u"PROGRAMA"_s, {}, {{u"PC"_s, u"Empenhado"_s}}, {{100, u"Atualizado"_s}}};
    ReportLayout layout;
    layout.pipeline = u"execucao"_s;
    layout.groups = {{u"orgao"_s, u"ORGAO"_s, false, true}};
    layout.bands = {band(BandKind::GroupHeader, u"cab"_s, 5, {field(u"orgao"_s, 0, 20, u"ORGAO"_s)}, u"orgao"_s),
                    band(BandKind::GroupFooter, u"rod"_s, 60, {chart}, u"orgao"_s)};
    return layout;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

// In a group footer a chart draws the rows of its group only, and it reads back from
// its layout file as it was written.
TEST(ChartElement, DrawsTheRowsOfItsGroup)
{
    const ReportLayout layout = organChartLayout();
    EXPECT_EQ(LayoutFile::parse(LayoutFile::toJson(layout), u"memória"_s), layout);

    core::Dataset data = organs();
    DatasetPipeline pipeline(u"execucao"_s, data);
    ReportEngine engine(layout);
    engine.addPipeline(pipeline);
    const std::vector<Page> pages = engine.run();
    ASSERT_EQ(pages.size(), 2u);
    const QString first = textLines(pages[0]).join(u'\n'), second = textLines(pages[1]).join(u'\n');
    EXPECT_TRUE(first.contains(u"45,45%"_s) && first.contains(u"0001 | 0003"_s)) << first.toStdString();
    EXPECT_FALSE(first.contains(u"0002"_s)) << first.toStdString();
    EXPECT_TRUE(second.contains(u"100,00%"_s) && second.contains(u"0002"_s)) << second.toStdString();
    EXPECT_FALSE(second.contains(u"0001"_s) || second.contains(u"45,45%"_s)) << second.toStdString();
    EXPECT_EQ(barsOf(pages[0].items).size(), 2u);
    EXPECT_EQ(barsOf(pages[1].items).size(), 1u);
}

TEST(ChartElement, UnknownFieldIsALayoutError)
{
    ReportLayout layout = organChartLayout();
    layout.bands[1].elements[0].chart.series[0].field = u"PCX"_s;
    core::Dataset data = organs();
    DatasetPipeline pipeline(u"execucao"_s, data);
    ReportEngine engine(layout);
    engine.addPipeline(pipeline);
    try {
        engine.run();
        FAIL() << "ran";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.message(), u"Elemento 'grafico': o campo 'PCX' não existe em 'execucao'"_s);
    }
}

// The PDF holds the chart as drawing, not as a picture: no image at all, the values as
// text, and the bars' grey where the bars stand and paper above them.
TEST(ChartElement, PdfHoldsTheBarsAsVectorDrawing)
{
    core::Dataset data = organs();
    DatasetPipeline pipeline(u"execucao"_s, data);
    ReportEngine engine(organChartLayout());
    engine.addPipeline(pipeline);
    const std::vector<Page> pages = engine.run();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"grafico.pdf"_s);
    PdfExporter::write(pages, pdf, u"Gráfico"_s);

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromLatin1(file.readAll()).contains(QRegularExpression(u"/Subtype\\s*/Image"_s)));
    const QString text = run(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, pdf, u"-"_s});
    EXPECT_TRUE(text.contains(u"100,00%"_s) && text.contains(u"Empenhado"_s) && text.contains(u"Atualizado"_s))
        << text.toStdString();

    // The first page's 45,45 % bar: grey inside, paper just above it.
    constexpr double Dpi = 150, MmPerInch = 25.4;
    const QString prefix = QFileInfo(pdf).dir().filePath(u"pagina"_s);
    run(u"pdftoppm"_s, {u"-r"_s, QString::number(Dpi), u"-gray"_s, u"-singlefile"_s, pdf, prefix});
    const QImage page(prefix + u".pgm"_s);
    ASSERT_FALSE(page.isNull());
    const std::vector<QRectF> bars = barsOf(pages[0].items);
    ASSERT_EQ(bars.size(), 2u);
    const auto grey = [&](double xMm, double yMm) {
        return qGray(page.pixel(static_cast<int>(xMm / MmPerInch * Dpi), static_cast<int>(yMm / MmPerInch * Dpi)));
    };
    EXPECT_NEAR(grey(bars[0].left() + 2, bars[0].center().y()), 80, 25);
    EXPECT_GT(grey(bars[0].left() + 2, bars[0].top() - 1), 240);
}

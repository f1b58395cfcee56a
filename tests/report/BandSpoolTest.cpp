#include <report/BandSpool_p.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace report;

namespace {

DrawItem text(const QString& content, double top, Font font, HAlign align = HAlign::Left)
{
    DrawItem item;
    item.rect = QRectF(10.25, top, 40.5, 4);
    item.text = content;
    item.font = std::move(font);
    item.align = align;
    return item;
}

// Bands go to the spool as the layout makes them and come back, by their index, as
// they were: texts with their fonts (the spool keeps each font once), shapes with their
// pen and fill, the variables waiting for the page count and the memo's break offsets.
TEST(BandSpool, GivesTheBandsBackAsTheyWere)
{
    Font bold;
    bold.bold = true;
    bold.pointSize = 7.3;
    Font serif;
    serif.family = u"Liberation Serif"_s;
    serif.italic = true;

    LaidBand header;
    header.height = 10;
    header.items = {text(u"RELATÓRIO DE TESTE"_s, 0, bold), text({}, 0, Font(), HAlign::Right)};
    header.variables = {{1, Variable::PageNOfM}};

    LaidBand memo;
    memo.height = 12.5;
    memo.items = {text(u"Observação linha 1"_s, 0, serif), text(u"Observação linha 2"_s, 4.2, serif),
                  text(u"1.234,56"_s, 8.4, bold, HAlign::Right)};
    memo.breaks = {4.2, 8.4};

    LaidBand shapes;
    shapes.height = 5;
    DrawItem shade;
    shade.kind = DrawItem::Kind::Rectangle;
    shade.rect = QRectF(0, 0, 100, 5);
    shade.penWidth = 0;
    shade.fill = QColor(u"#dddddd"_s);
    DrawItem rule;
    rule.kind = DrawItem::Kind::Line;
    rule.rect = QRectF(0, 5, 190, 0);
    rule.penWidth = 0.5;
    DrawItem picture;
    picture.kind = DrawItem::Kind::Picture;
    picture.rect = QRectF(1, 1, 20, 20);
    picture.text = u":/layouts/brasao.svg"_s;
    shapes.items = {shade, rule, picture};

    const std::vector<LaidBand> bands = {header, memo, shapes, LaidBand()};
    BandSpool spool;
    for (const LaidBand& band : bands)
        spool.append(band);
    // In order, then a band read again out of order, as a repeated group header is.
    for (const int index : {0, 1, 2, 3, 1, 0}) {
        const LaidBand& band = bands[index];
        const LaidBand back = spool.read(index);
        EXPECT_EQ(back.height, band.height);
        EXPECT_EQ(back.breaks, band.breaks);
        EXPECT_EQ(back.variables, band.variables);
        EXPECT_EQ(back.items, band.items);
    }
}

}  // namespace

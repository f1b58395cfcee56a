/*
 * Checks how layout files expand blocks into plain elements: the table blocks of a fixture, a
 * block supplied by the caller, and the error messages for malformed blocks and tables. describe
 * writes each element as one line of kind, name, position, size, text, field and total group. That
 * lets a band's whole expansion be compared as a list of strings. BrokenBlockTest parses small
 * documents built by withBands. It expects each error to name the file, the JSON path of the
 * offending key and the problem.
 */
#include "LayoutBuilders.h"

#include <report/LayoutFile.h>
#include <report/ReportError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace report;
using namespace report::test;

namespace {

// One element on one line: what it is, its name, where it stands, and what it prints.
QString describe(const Element& e)
{
    // Indexed by the ElementKind's integer value, so this list must follow the enum's order.
    static const char* const kinds[] = {"label", "field", "memo", "total", "variable", "line", "rectangle", "picture"};
    // The first arg fills %1 and %2 together; the four numeric args then fill %3 to %6 in turn,
    // printed without trailing zeros (30, 10.5).
    QString line = u"%1 %2 %3,%4 %5x%6"_s.arg(QString::fromLatin1(kinds[static_cast<int>(e.kind)]), e.name)
                       .arg(e.x)
                       .arg(e.y)
                       .arg(e.width)
                       .arg(e.height);
    // Text, field and total group are added only when set, so a bare line reads "line fecho 0,0
    // 0x0".
    if (!e.text.isEmpty())
        line += u" '"_s + e.text + u"'"_s;
    if (!e.field.isEmpty())
        line += u" ="_s + e.field;
    if (!e.over.isEmpty())
        line += u" over "_s + e.over;
    return line;
}

QStringList describe(const Band& band)
{
    QStringList lines;
    for (const Element& e : band.elements)
        lines << describe(e);
    return lines;
}

// The table of table-blocks.json: "Conta" (20 mm, text 1 mm from the left rule), then
// "Saldos" over "Anterior" (two stacked amounts) and "Atual", 30 mm each, from x = 10.
class TableBlocks : public testing::Test {
protected:
    // Each test gets a freshly loaded copy, with blocks already expanded.
    ReportLayout layout = LayoutFile::load(Fixtures + u"/table-blocks.json"_s);
};

TEST_F(TableBlocks, HeadingsStandOverTheirColumns)
{
    // Conta's 20 mm plus two 30 mm columns make the 80 mm frame. Each heading is inset 0.5 mm on
    // both sides, so Conta at x 10 and 20 mm wide becomes 10.5 and 19.
    EXPECT_EQ(describe(layout.bands[0]),
              (QStringList{
                  u"rectangle saldosTituloQuadro 10,0 80x8"_s,
                  // Two text lines: the group heading takes the first, its columns the second; the
                  // leaf "Conta" is centred in both (its blank second line keeps it on the first).
                  u"label saldosTitulo1 10.5,0 19x4 'Conta'"_s,
                  u"label saldosTitulo2 30.5,0 59x4 'Saldos'"_s,
                  u"line saldosTituloGrade3 30,4 60x0"_s,
                  u"label saldosTitulo4 30.5,4 29x4 'Anterior'"_s,
                  u"label saldosTitulo5 60.5,4 29x4 'Atual'"_s,
                  // The rule between two columns of one group starts under the group's heading.
                  u"line saldosTituloGrade6 30,0 0x8"_s,
                  u"line saldosTituloGrade7 60,4 0x4"_s,
              }));
    // Element 2 is the group heading Saldos, centred over its two columns.
    EXPECT_EQ(layout.bands[0].elements[2].align, HAlign::Center);
}

TEST_F(TableBlocks, RowStacksFieldsAndRulesReachTheBandBottom)
{
    const Band& detail = layout.bands[1];
    // CONTA sits 1 mm from its left rule and 0.5 mm from its right: 10 + 1 = 11 and 20 - 1.5 =
    // 18.5. ANTERIOR and DEBITO share a column on the two 4 mm lines, and rules at 10, 30, 60 and
    // 90 span the row's 8 mm.
    EXPECT_EQ(describe(detail),
              (QStringList{
                  u"field CONTA 11,0 18.5x4 =CONTA"_s,
                  u"field ANTERIOR 30.5,0 29x4 =ANTERIOR"_s,
                  u"field DEBITO 30.5,4 29x4 =DEBITO"_s,
                  u"field ATUAL 60.5,0 29x4 =ATUAL"_s,
                  u"line saldosLinhaGrade4 10,0 0x8"_s,
                  u"line saldosLinhaGrade5 30,0 0x8"_s,
                  u"line saldosLinhaGrade6 60,0 0x8"_s,
                  u"line saldosLinhaGrade7 90,0 0x8"_s,
              }));
    const Element& atual = detail.elements[3];
    // Amounts carry a mask with a negative section and are right-aligned; blankWhenZero is set on
    // ATUAL but not on ANTERIOR.
    EXPECT_EQ(atual.mask, u"#,0.00;-#,0.00"_s);
    EXPECT_EQ(atual.align, HAlign::Right);
    EXPECT_TRUE(atual.blankWhenZero);
    EXPECT_FALSE(detail.elements[1].blankWhenZero);
    // Element 7 is the last rule, at x 90; fullHeight lets it reach the band's bottom.
    EXPECT_TRUE(detail.elements[7].fullHeight);
}

TEST_F(TableBlocks, TotalsSumEveryAmountAndCaptionsKeepRulesOffTheirLine)
{
    const Band& footer = layout.bands[2];
    // Totals sit 0.5 mm below the top rule and group over banco. BANCO's field on the second line
    // spans Conta and Anterior, from 11 to 59.5. That is why the rule at x 30 stops at 4.5.
    EXPECT_EQ(describe(footer),
              (QStringList{
                  u"label totBancoRotulo 11,0.5 18.5x4 'Total'"_s,
                  u"field totBancoBANCO 11,4.5 48.5x4 =BANCO"_s,
                  u"total totBancoANTERIOR 30.5,0.5 29x4 =ANTERIOR over banco"_s,
                  u"total totBancoDEBITO 30.5,4.5 29x4 =DEBITO over banco"_s,
                  u"total totBancoATUAL 60.5,0.5 29x4 =ATUAL over banco"_s,
                  u"line totBancoTopo 10,0 80x0"_s,
                  u"line totBancoBase 10,9 80x0"_s,
                  u"line totBancoGrade7 10,0 0x9"_s,
                  u"line totBancoGrade8 90,0 0x9"_s,
                  // The bank's name crosses the rule after "Conta" on the second line.
                  u"line totBancoGrade9 30,0 0x4.5"_s,
                  u"line totBancoGrade10 60,0 0x9"_s,
              }));
    // Every text element of the totals band is bold; rules are skipped.
    for (const Element& e : footer.elements) {
        if (e.kind != ElementKind::Line) {
            EXPECT_TRUE(e.font.bold) << e.name.toStdString();
        }
    }
}

TEST_F(TableBlocks, SavedLayoutHoldsPlainElementsOnly)
{
    // Saving keeps only the expanded elements. Neither a blocks nor a tables key is written, and
    // parsing the JSON back gives an equal layout.
    const QString json = QString::fromUtf8(LayoutFile::toJson(layout));
    EXPECT_FALSE(json.contains(u"\"blocks\""_s));
    EXPECT_FALSE(json.contains(u"\"tables\""_s));
    EXPECT_EQ(LayoutFile::parse(LayoutFile::toJson(layout), u"memória"_s), layout);
}

// A block of the caller's: a stamp as wide as the printable width, at the y it is given.
LayoutBlocks stampBlock()
{
    // y comes from the block's parameter, the width from the page's printable width, and the
    // height from the band.
    return {{u"stamp"_s, [](const BlockParameters& parameters, const BlockSite& site) {
                 // text falls back to CÓPIA when the block gives none.
                 Element stamp = label(u"carimbo"_s, 0, parameters.number(u"y"_s), site.page.printableWidthMm(),
                                       parameters.text(u"text"_s, u"CÓPIA"_s));
                 stamp.role = u"stamp"_s;
                 stamp.height = site.bandHeight;
                 return std::vector<Element>{stamp};
             }}};
}

QByteArray withBands(const QString& bands, const QString& tables = u"{}"_s)
{
    // A minimal landscape document; only bands and tables vary between cases.
    return (u"{\"format\": \"veror-layout\", \"formatVersion\": 1,"
            u" \"page\": {\"orientation\": \"landscape\"}, \"tables\": "_s
            + tables + u", \"bands\": "_s + bands + u"}"_s)
        .toUtf8();
}

TEST(LayoutBlocks, CallerBlocksExpandBeforeTheBandsOwnElements)
{
    const ReportLayout layout = LayoutFile::parse(
        withBands(u"[{\"band\": \"summary\", \"height\": 12, \"blocks\": [{\"block\": \"stamp\", \"y\": 3}],"
                  u" \"elements\": [{\"element\": \"line\", \"name\": \"fecho\"}]}]"_s),
        u"blocos.json"_s, stampBlock());
    // The caller's block expands first, so the stamp precedes the band's own line fecho.
    ASSERT_EQ(layout.bands.size(), 1u);
    // Letter landscape, 6.35 mm margins: 279.4 - 12.7 = 266.7 mm printable.
    EXPECT_EQ(describe(layout.bands[0]),
              (QStringList{u"label carimbo 0,3 266.7x12 'CÓPIA'"_s, u"line fecho 0,0 0x0"_s}));
    EXPECT_EQ(layout.bands[0].elements[0].role, u"stamp"_s);
}

struct BrokenBlockCase {
    const char* name;
    QString bands;
    QString tables;
    QString where;
    QString problem;
};

class BrokenBlockTest : public testing::TestWithParam<BrokenBlockCase> {};

TEST_P(BrokenBlockTest, SaysWhereAndWhat)
{
    const BrokenBlockCase& c = GetParam();
    // A successful parse fails the test; only LayoutFileError is caught, so any other exception
    // fails it too.
    try {
        LayoutFile::parse(withBands(c.bands, c.tables), u"blocos.json"_s, stampBlock());
        FAIL() << "loaded";
    } catch (const LayoutFileError& error) {
        // Expected form: file, JSON path of the bad key, problem.
        EXPECT_EQ(error.message(), u"blocos.json: "_s + c.where + u": "_s + c.problem);
    }
}

// The smallest valid table, t, for the cases whose blocks need one.
const QString OneColumn = u"{\"t\": {\"columns\": [{\"heading\": \"Conta\", \"width\": 20, \"field\": \"CONTA\"}]}}"_s;

// Cases with an empty bands list show that table errors are reported even when no block uses the
// table.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBlockTest,
    testing::Values(
        BrokenBlockCase{"unknown_block", u"[{\"band\": \"detail\", \"blocks\": [{\"block\": \"carimbo\"}]}]"_s, u"{}"_s,
                        u"/bands/0/blocks/0/block"_s,
                        u"bloco 'carimbo' desconhecido (esperado: stamp, tableHeadings, tableRow, tableTotals)"_s},
        BrokenBlockCase{"block_without_name", u"[{\"band\": \"detail\", \"blocks\": [{\"y\": 2}]}]"_s, u"{}"_s,
                        u"/bands/0/blocks/0/block"_s, u"chave obrigatória ausente"_s},
        BrokenBlockCase{"blocks_not_a_list", u"[{\"band\": \"detail\", \"blocks\": {\"block\": \"stamp\"}}]"_s, u"{}"_s,
                        u"/bands/0/blocks"_s, u"esperada uma lista"_s},
        // A parameter no getter asks for is misspelt: it must not pass silently.
        BrokenBlockCase{"misspelt_parameter",
                        u"[{\"band\": \"detail\", \"blocks\": [{\"block\": \"tableRow\", \"table\": \"t\", "
                        u"\"rulebelow\": true}]}]"_s,
                        OneColumn, u"/bands/0/blocks/0/rulebelow"_s, u"chave desconhecida"_s},
        BrokenBlockCase{"wrong_type_for_the_callers_block",
                        u"[{\"band\": \"detail\", \"blocks\": [{\"block\": \"stamp\", \"y\": \"dez\"}]}]"_s, u"{}"_s,
                        u"/bands/0/blocks/0/y"_s, u"esperado um número"_s},
        BrokenBlockCase{"unknown_table",
                        u"[{\"band\": \"detail\", \"blocks\": [{\"block\": \"tableRow\", \"table\": \"contas\"}]}]"_s,
                        OneColumn, u"/bands/0/blocks/0/table"_s, u"tabela 'contas' desconhecida"_s},
        BrokenBlockCase{"caption_over_an_unknown_column",
                        u"[{\"band\": \"summary\", \"blocks\": [{\"block\": \"tableTotals\", \"table\": \"t\", "
                        u"\"names\": \"total\", \"captions\": [{\"text\": \"Total\", \"columns\": \"NOME\"}]}]}]"_s,
                        OneColumn, u"/bands/0/blocks/0/captions/0/columns"_s,
                        u"coluna 'NOME' desconhecida na tabela 't'"_s},
        BrokenBlockCase{"column_without_width", u"[]"_s,
                        u"{\"t\": {\"columns\": [{\"heading\": \"Conta\", \"field\": \"CONTA\"}]}}"_s,
                        u"/tables/t/columns/0/width"_s, u"chave obrigatória ausente"_s},
        // A group is as wide as its columns: a width of its own would be ignored.
        BrokenBlockCase{"group_with_a_width", u"[]"_s,
                        u"{\"t\": {\"columns\": [{\"heading\": \"Saldos\", \"width\": 40, \"columns\": "
                        u"[{\"width\": 20, \"field\": \"A\"}]}]}}"_s,
                        u"/tables/t/columns/0/width"_s, u"chave desconhecida"_s},
        BrokenBlockCase{"inset_of_three_numbers", u"[]"_s,
                        u"{\"t\": {\"columns\": [{\"width\": 20, \"field\": \"A\", \"inset\": [1, 2, 3]}]}}"_s,
                        u"/tables/t/columns/0/inset"_s, u"esperado um número ou dois (esquerda e direita)"_s}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

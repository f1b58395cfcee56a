/*
 * Tests for LayoutFile. A layout that sets a non-default value of every kind of setting must come
 * back equal both through parse of toJson and through save and load. The written JSON must use the
 * listed key and value names and leave defaults out. A fixture ledger must load with defaults
 * wherever its keys are absent. Each broken fixture must throw a LayoutFileError that gives the
 * file, the place and the problem, with message joining them by ": " and dropping an empty place.
 */
#include "LayoutBuilders.h"

#include <report/LayoutFile.h>
#include <report/ReportError.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace report;
using namespace report::test;

namespace {

// A layout that sets at least one non-default value of every kind of setting.
ReportLayout everyOption()
{
    ReportLayout layout;
    layout.title = u"Anexo 05"_s;
    // The last margin, 8.5, is fractional, so non-whole numbers must survive the round trip too.
    layout.page = {Paper::Legal, Orientation::Landscape, {5, 6, 7, 8.5}};
    layout.pipeline = u"dotacoes"_s;
    // The two groups hold opposite flag values, so both true and false are written and read.
    layout.groups = {{u"orgao"_s, u"ORGAO"_s, true, true}, {u"unidade"_s, u"CODLO"_s, false, false}};

    Element title = label(u"titulo"_s, 1, 2, 100, u"DEMONSTRATIVO DA EVOLUÇÃO"_s, HAlign::Center);
    title.font = {u"Liberation Serif"_s, 14, true, true};
    // Hidden and given a role: both depart from the element defaults.
    title.visible = false;
    title.role = u"reference"_s;
    Element ficha = field(u"FICHA"_s, 0, 12, u"FICHA"_s, u"00000"_s, HAlign::Right);
    ficha.blankWhenZero = true;
    Element obs = memo(u"obs"_s, 0, 10, 190, 5, true);
    obs.pipeline = u"Pipeline_obs"_s;
    obs.field = u"OBS"_s;
    // An empty source with a Count function, and mask "0" in place of the money mask the builder
    // would give.
    Element count = total(u"quantos"_s, 50, 20, {}, u"orgao"_s, u"0"_s);
    count.function = TotalFunction::Count;
    Element rule;
    rule.kind = ElementKind::Line;
    rule.height = 4;
    rule.fullHeight = true;
    rule.penWidth = 0.3;
    // The Rectangle copies the Line's pen settings and adds a fill, so both kinds carry the same
    // pen values.
    Element frame = rule;
    frame.kind = ElementKind::Rectangle;
    frame.fill = u"#dddddd"_s;
    Element arms;
    arms.kind = ElementKind::Picture;
    arms.text = u"brasao.svg"_s;
    Band hidden = band(BandKind::Title, u"titulo"_s, 8, {title, arms});
    // The band is hidden and so is its first element, so visibility is checked at both levels.
    hidden.visible = false;

    // One band of each of the eight kinds named in the unknown_band message; the group header and
    // footer are both tied to "orgao".
    layout.bands = {
        hidden,
        band(BandKind::PageHeader, u"cabecalho"_s, 20, {variable(u"pagina"_s, 150, 40, Variable::PageNOfM)}),
        band(BandKind::GroupHeader, u"cabOrgao"_s, 5, {rule, frame}, u"orgao"_s),
        band(BandKind::Detail, u"detalhe"_s, 12, {ficha}),
        band(BandKind::NoData, u"vazio"_s, 5, {}),
        band(BandKind::GroupFooter, u"rodOrgao"_s, 5, {count, total(u"t"_s, 0, 20, u"DOTAC"_s, u"orgao"_s)},
             u"orgao"_s),
        band(BandKind::Summary, u"resumo"_s, 30, {obs}),
        band(BandKind::PageFooter, u"rodape"_s, 3, {variable(u"data"_s, 0, 30, Variable::PrintDate)})};
    return layout;
}

TEST(LayoutFile, RoundTripKeepsEverySetting)
{
    const ReportLayout layout = everyOption();
    // The comparison covers the whole layout, so any setting that toJson drops or parse alters
    // fails here.
    EXPECT_EQ(LayoutFile::parse(LayoutFile::toJson(layout), u"memória"_s), layout);

    QTemporaryDir folder;
    // The file ends in .RTM, not .json, and must still load back.
    const QString path = folder.filePath(u"TCE_MV_05.RTM"_s);
    LayoutFile::save(layout, path);
    EXPECT_EQ(LayoutFile::load(path), layout);
}

TEST(LayoutFile, WritesOurVocabularyAndLeavesDefaultsOut)
{
    const QString json = QString::fromUtf8(LayoutFile::toJson(everyOption()));
    // The output puts a space after each colon, which these exact substrings rely on.
    EXPECT_TRUE(json.contains(u"\"formatVersion\": 1"_s));
    EXPECT_TRUE(json.contains(u"\"band\": \"groupFooter\""_s));
    EXPECT_TRUE(json.contains(u"\"variable\": \"pageNOfM\""_s));
    EXPECT_TRUE(json.contains(u"\"function\": \"count\""_s));
    EXPECT_TRUE(json.contains(u"\"role\": \"reference\""_s));
    // An element of the detail sets no font: the default 8 pt is not written.
    EXPECT_FALSE(json.contains(u"\"size\": 8"_s));
}

TEST(LayoutFile, LoadsALedgerLayout)
{
    const ReportLayout layout = LayoutFile::load(Fixtures + u"/ledger.json"_s);
    EXPECT_EQ(layout.title, u"Razão de Teste"_s);
    EXPECT_EQ(layout.pipeline, u"balancete"_s);
    ASSERT_EQ(layout.groups.size(), 1u);
    EXPECT_EQ(layout.groups[0].field, u"ORDEM"_s);
    ASSERT_EQ(layout.bands.size(), 4u);
    EXPECT_EQ(layout.bands[2].kind, BandKind::GroupFooter);
    EXPECT_EQ(layout.bands[2].group, u"classe"_s);
    // Settings left out of the file keep their defaults; the ones given are read.
    const Element& debit = layout.bands[1].elements[2];
    EXPECT_EQ(debit.name, u"DevAnt"_s);
    // The mask and alignment come from the file, while the font is absent and so equals Font().
    EXPECT_EQ(debit.mask, u"#,0.00;-#,0.00"_s);
    EXPECT_EQ(debit.align, HAlign::Right);
    EXPECT_TRUE(debit.blankWhenZero);
    EXPECT_EQ(debit.font, Font());
    // The title's font in the fixture: 12 pt Liberation Sans, bold and not italic, in the order
    // family, size, bold, italic.
    EXPECT_EQ(layout.bands[0].elements[0].font, (Font{u"Liberation Sans"_s, 12, true, false}));
}

// `name` becomes the test's name. `where` is empty when the error has no place in the file, as for
// a file that cannot be read.
struct BrokenCase {
    const char* name;
    QString file;
    QString where;
    QString problem;
};

class BrokenLayoutTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLayoutTest, SaysWhereAndWhat)
{
    const BrokenCase& c = GetParam();
    const QString path = Fixtures + u'/' + c.file;
    try {
        LayoutFile::load(path);
        // Reaching this line means load accepted a broken file.
        FAIL() << "loaded";
    } catch (const LayoutFileError& error) {
        EXPECT_EQ(error.file(), path);
        EXPECT_EQ(error.where(), c.where);
        EXPECT_EQ(error.problem(), c.problem);
        // For example, wrong_type gives the path, then ": /page/margins/left: esperado um número",
        // while missing_file gives only the path, ": " and the problem.
        const QString expected =
            c.where.isEmpty() ? path + u": "_s + c.problem : path + u": "_s + c.where + u": "_s + c.problem;
        EXPECT_EQ(error.message(), expected);
    }
}

// `where` is a JSON pointer to the offending key or value, except for a syntax error, which gives
// a line and a column.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenLayoutTest,
    testing::Values(
        // The comma is missing at the end of line 3; the parser notices on the next key.
        BrokenCase{"syntax_error", u"syntax-error.json"_s, u"linha 4, coluna 4"_s,
                   u"JSON inválido (unterminated object)"_s},
        BrokenCase{"newer_version", u"newer-version.json"_s, u"/formatVersion"_s,
                   u"versão 2 do formato é mais nova que a suportada (1)"_s},
        BrokenCase{"not_a_layout", u"not-a-layout.json"_s, u"/format"_s,
                   u"não é um layout de relatório (esperado \"veror-layout\")"_s},
        BrokenCase{
            "unknown_band", u"unknown-band.json"_s, u"/bands/0/band"_s,
            u"valor 'header' desconhecido (esperado: title, pageHeader, groupHeader, detail, noData, groupFooter, summary, pageFooter)"_s},
        BrokenCase{"misspelt_key", u"misspelt-key.json"_s, u"/bands/0/elements/1/alignment"_s, u"chave desconhecida"_s},
        BrokenCase{"wrong_type", u"wrong-type.json"_s, u"/page/margins/left"_s, u"esperado um número"_s},
        BrokenCase{"element_without_kind", u"element-without-kind.json"_s, u"/bands/0/elements/0/element"_s,
                   u"chave obrigatória ausente"_s},
        BrokenCase{"missing_file", u"nao-existe.RTM"_s, QString(),
                   u"o arquivo não pode ser lido (No such file or directory)"_s}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

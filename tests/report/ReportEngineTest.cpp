#include "LayoutBuilders.h"

#include <report/DatasetPipeline.h>
#include <report/PageCheck.h>
#include <report/PagePainter.h>
#include <report/PageTextDump.h>
#include <report/RecordPipeline.h>
#include <report/ReportEngine.h>
#include <report/ReportError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;
using namespace report;
using namespace report::test;
using testing::ElementsAre;

namespace {

const QString Money = u"#,0.00;-#,0.00"_s;

// A ledger by class: page header with "page N of M", a group per CLASSE with its
// total, one line per account, a grand total and the observation memo.
ReportLayout ledgerLayout()
{
    ReportLayout layout;
    layout.page.margins = {10, 10, 10, 10};
    layout.pipeline = u"contas"_s;
    layout.groups = {{u"classe"_s, u"CLASSE"_s, false, false}};

    Element value = field(u"valor"_s, 60, 30, u"VALOR"_s, Money, HAlign::Right);
    value.blankWhenZero = true;
    Element obs = memo(u"obs"_s, 0, 5, 120, 4, true);
    obs.pipeline = u"Pipeline_obs"_s;
    obs.field = u"OBS"_s;

    layout.bands = {
        band(BandKind::PageHeader, u"cabecalho"_s, 10,
             {label(u"titulo"_s, 0, 0, 100, u"RELATÓRIO DE TESTE"_s),
              variable(u"pagina"_s, 150, 45, Variable::PageNOfM)}),
        band(BandKind::GroupHeader, u"cabecalhoClasse"_s, 5,
             {label(u"rotuloClasse"_s, 0, 0, 20, u"Classe"_s), field(u"classe"_s, 20, 20, u"CLASSE"_s)}, u"classe"_s),
        band(BandKind::Detail, u"detalhe"_s, 5, {field(u"conta"_s, 0, 40, u"CONTA"_s), value}),
        band(BandKind::GroupFooter, u"rodapeClasse"_s, 5,
             {label(u"rotuloTotal"_s, 0, 0, 50, u"TOTAL DO SISTEMA"_s),
              total(u"totalClasse"_s, 60, 30, u"VALOR"_s, u"classe"_s)},
             u"classe"_s),
        band(
            BandKind::Summary, u"resumo"_s, 10,
            {label(u"rotuloGeral"_s, 0, 0, 50, u"TOTAL GERAL"_s), total(u"totalGeral"_s, 60, 30, u"VALOR"_s, {}), obs}),
    };
    return layout;
}

core::Dataset accounts(std::initializer_list<std::vector<core::Value>> rows)
{
    return table(u"contas"_s, {text(u"CLASSE"_s), text(u"CONTA"_s), money(u"VALOR"_s)}, rows);
}

// Runs a layout over the accounts and an observation text.
struct LedgerRun {
    core::Dataset data;
    DatasetPipeline pipeline{u"contas"_s, data};
    RecordPipeline observation;
    ReportEngine engine;

    LedgerRun(ReportLayout layout, core::Dataset rows, std::optional<QString> obs = std::nullopt)
        : data(std::move(rows)), observation(RecordPipeline::observation(obs)), engine(std::move(layout))
    {
        engine.addPipeline(pipeline);
        engine.addPipeline(observation);
    }
    std::vector<Page> pages() { return engine.run(); }
};

core::Dataset manyAccounts(int count, const QString& classe = u"1"_s)
{
    core::Dataset data = accounts({});
    for (int i = 1; i <= count; ++i) {
        data.appendRow();
        data.setValue(0, classe);
        data.setValue(1, u"%1.%2"_s.arg(classe).arg(i));
        data.setValue(2, cents(100));
    }
    return data;
}

TEST(ReportEngine, GroupTotalsRestartPerGroupAndBlankZeroLines)
{
    LedgerRun run(
        ledgerLayout(),
        accounts({{u"1"_s, u"1.1"_s, cents(10010)}, {u"1"_s, u"1.2"_s, cents(0)}, {u"2"_s, u"2.1"_s, cents(-5000)}}));
    const auto pages = run.pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(textLines(pages[0]),
                ElementsAre(u"RELATÓRIO DE TESTE | Página 1 de 1"_s, u"Classe | 1"_s, u"1.1 | 100,10"_s,
                            u"1.2"_s,  // zero left blank
                            u"TOTAL DO SISTEMA | 100,10"_s, u"Classe | 2"_s, u"2.1 | -50,00"_s,
                            u"TOTAL DO SISTEMA | -50,00"_s, u"TOTAL GERAL | 50,10"_s));
}

TEST(ReportEngine, TotalAddsTheRoundedAmountsItPrints)
{
    core::Dataset data(u"contas"_s,
                       {text(u"CLASSE"_s), text(u"CONTA"_s), {u"VALOR"_s, core::FieldType::Decimal, 0, 4}});
    for (const char16_t* account : {u"1.1", u"1.2", u"1.3"}) {
        data.appendRow();
        data.setValue(0, u"1"_s);
        data.setValue(1, QString::fromUtf16(account));
        data.setValue(2, core::Decimal(3333, 4));
    }
    LedgerRun run(ledgerLayout(), std::move(data));
    const QStringList lines = textLines(run.pages()[0]);
    // Three lines of 0,33 add up to 0,99 on paper, not to 1,00 (0,9999 rounded).
    EXPECT_EQ(lines.mid(2, 4),
              (QStringList{u"1.1 | 0,33"_s, u"1.2 | 0,33"_s, u"1.3 | 0,33"_s, u"TOTAL DO SISTEMA | 0,99"_s}));
}

TEST(ReportEngine, TotalLineHookLeavesLinesOut)
{
    LedgerRun run(
        ledgerLayout(),
        accounts({{u"1"_s, u"1"_s, cents(300)}, {u"1"_s, u"1.1"_s, cents(100)}, {u"1"_s, u"1.2"_s, cents(200)}}));
    // Like a class total that adds only the class's own line, not its sub-accounts.
    run.engine.onTotalLine(u"totalClasse"_s,
                           [](const Row& row) { return !row.value(u"CONTA").toString().contains(u'.'); });
    const QStringList lines = textLines(run.pages()[0]);
    EXPECT_TRUE(lines.contains(u"TOTAL DO SISTEMA | 3,00"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 6,00"_s)) << lines.join(u'\n').toStdString();
}

TEST(ReportEngine, PageNOfMOnEveryPage)
{
    LedgerRun run(ledgerLayout(), manyAccounts(100));
    const auto pages = run.pages();
    ASSERT_EQ(pages.size(), 3u);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(textLines(pages[p]).front(), u"RELATÓRIO DE TESTE | Página %1 de 3"_s.arg(p + 1));
    // The variable is right-aligned in its box at the right of the header.
    const TextRun pageRun = textRuns(pages[2])[1];
    EXPECT_EQ(pageRun.align, HAlign::Right);
    EXPECT_DOUBLE_EQ(pageRun.rect.right(), 10 + 150 + 45);
}

// Streamed, the same pages come one at a time, in order, each with the final page count.
TEST(ReportEngine, StreamDeliversThePagesOneAtATime)
{
    LedgerRun run(ledgerLayout(), manyAccounts(100));
    const std::vector<Page> whole = run.pages();
    std::vector<Page> delivered;
    const int count = run.engine.stream([&](Page&& page) {
        EXPECT_EQ(textLines(page).front(), u"RELATÓRIO DE TESTE | Página %1 de 3"_s.arg(delivered.size() + 1));
        delivered.push_back(std::move(page));
    });
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(delivered == whole);
    EXPECT_EQ(textLines(delivered[2]).back(), u"TOTAL GERAL | 100,00"_s);
}

// An observation taller than a page is the one thing cut between pages, line by line.
TEST(ReportEngine, MemoTallerThanAPageGrowsAcrossPageBreaks)
{
    QStringList text;
    for (int i = 1; i <= 90; ++i)
        text << u"Observação linha %1"_s.arg(i);
    LedgerRun run(ledgerLayout(), manyAccounts(40), text.join(u'\n'));
    const auto pages = run.pages();
    ASSERT_EQ(pages.size(), 3u);
    // Every line once, in order: each page goes on where the one before stopped.
    QStringList printed;
    for (const Page& page : pages)
        for (const QString& line : textLines(page))
            if (line.startsWith(u"Observação linha "_s))
                printed << line;
    EXPECT_EQ(printed, text);
    // The first page keeps what fits under the details; the next begins right under the page header.
    EXPECT_TRUE(textLines(pages[0]).contains(u"Observação linha 1"_s));
    EXPECT_TRUE(textLines(pages[1])[1].startsWith(u"Observação linha "_s));
    EXPECT_NEAR(textRuns(pages[1])[2].rect.top(), 10 + 10, 1e-9);
    EXPECT_TRUE(pages[1].bands[1].fragment);
}

// A band that fits on a page is never cut: the summary with an observation of a few lines
// moves whole to the next page, the signatures with it.
TEST(ReportEngine, SummaryThatFitsAPageMovesWhole)
{
    QStringList text;
    for (int i = 1; i <= 20; ++i)
        text << u"Observação linha %1"_s.arg(i);
    LedgerRun run(ledgerLayout(), manyAccounts(40), text.join(u'\n'));
    const auto pages = run.pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(textLines(pages[0]).contains(u"Observação linha 1"_s));
    EXPECT_EQ(textLines(pages[1]).mid(1, 2), (QStringList{u"TOTAL GERAL | 40,00"_s, u"Observação linha 1"_s}));
}

// A group that goes on over the next page shows there its header again, saying so, with
// the column headings it holds above the rows.
TEST(ReportEngine, GroupHeaderRepeatsOnThePagesItsGroupContinuesOn)
{
    ReportLayout layout = ledgerLayout();
    Band& header = layout.bands[1];
    header.elements[0].markContinued = true;
    Element heading = label(u"tituloConta"_s, 0, 5, 40, u"Conta"_s);
    heading.role = ColumnHeadingRole;
    header.elements.push_back(heading);
    header.height = 10;
    LedgerRun run(std::move(layout), manyAccounts(60));
    const auto pages = run.pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(textLines(pages[0]).mid(1, 3), (QStringList{u"Classe | 1"_s, u"Conta"_s, u"1.1 | 1,00"_s}));
    const QStringList second = textLines(pages[1]);
    ASSERT_GE(second.size(), 4);
    EXPECT_EQ(second[1], u"Classe (continuação) | 1"_s);
    EXPECT_EQ(second[2], u"Conta"_s);
    EXPECT_EQ(second[3], u"1.48 | 1,00"_s);  // 47 rows under the 10 mm header on the first page
    // The page tells what it holds: the repeated header with its headings, then the rows.
    const PlacedBand& repeated = pages[1].bands[1];
    EXPECT_EQ(repeated.kind, BandKind::GroupHeader);
    EXPECT_TRUE(repeated.continued && repeated.headings);
    EXPECT_EQ(pages[1].bands[2].kind, BandKind::Detail);
    // A header that neither names its group nor holds headings prints once.
    LedgerRun plain(ledgerLayout(), manyAccounts(60));
    EXPECT_EQ(textLines(plain.pages()[1])[1], u"1.49 | 1,00"_s);
}

// A band is as tall as what it holds: a field below the band's declared height pushes the
// next band down instead of printing over it.
TEST(ReportEngine, BandIsAsTallAsWhatItHolds)
{
    ReportLayout layout = ledgerLayout();
    Band& header = layout.bands[0];
    header.elements.push_back(label(u"segundaLinha"_s, 0, 9, 100, u"de Despesa"_s));  // the band says 10 mm
    LedgerRun run(std::move(layout), accounts({{u"1"_s, u"1.1"_s, cents(100)}}));
    const std::vector<TextRun> runs = textRuns(run.pages()[0]);
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[2].text, u"de Despesa"_s);
    EXPECT_EQ(runs[3].text, u"Classe"_s);
    EXPECT_NEAR(runs[3].rect.top(), 10 + 13, 1e-9);
}

TEST(ReportEngine, FixedMemoClipsItsText)
{
    ReportLayout layout = ledgerLayout();
    Element& obs = layout.bands.back().elements.back();
    obs.stretch = false;
    obs.height = 9;  // room for two lines of 8 pt
    LedgerRun run(std::move(layout), accounts({}), u"um\ndois\ntrês\nquatro"_s);
    const QStringList lines = textLines(run.pages()[0]);
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{u"um"_s, u"dois"_s}));
}

struct KeepTogetherCase {
    const char* name;
    bool keepTogether;
    QString expected;
};

class KeepTogetherTest : public testing::TestWithParam<KeepTogetherCase> {};

TEST_P(KeepTogetherTest, SecondGroupStartsWhereExpected)
{
    ReportLayout layout = ledgerLayout();
    layout.groups[0].keepTogether = GetParam().keepTogether;
    // Class 1 takes 210 mm of the 249,4 mm body; class 2 needs 60 mm.
    core::Dataset data = manyAccounts(40);
    core::Dataset second = manyAccounts(10, u"2"_s);
    for (second.first(); !second.eof(); second.next()) {
        data.appendRow();
        for (int f = 0; f < 3; ++f)
            data.setValue(f, second.value(f));
    }
    LedgerRun run(std::move(layout), std::move(data));
    const auto pages = run.pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(textLines(pages[1])[1], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, KeepTogetherTest,
                         testing::Values(
                             // The whole class 2 moves: page 2 begins with its header.
                             KeepTogetherCase{"kept_together", true, u"Classe | 2"_s},
                             // Without it the class starts at the foot of page 1 and flows.
                             KeepTogetherCase{"flowing", false, u"2.7 | 1,00"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportEngine, EmptyPipelinePrintsHeaderNoDataAndZeroTotals)
{
    ReportLayout layout = ledgerLayout();
    layout.bands.push_back(
        band(BandKind::NoData, u"semDados"_s, 5, {label(u"aviso"_s, 0, 0, 100, u"Não há dados para o período"_s)}));
    LedgerRun run(std::move(layout), accounts({}));
    const auto pages = run.pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(textLines(pages[0]),
                ElementsAre(u"RELATÓRIO DE TESTE | Página 1 de 1"_s, u"Não há dados para o período"_s,
                            u"TOTAL GERAL | 0,00"_s));
}

// A name wider than its cell wraps inside the cell, at its own size, and its row grows:
// nothing runs over the next column or the next row.
TEST(ReportEngine, NameWiderThanItsCellWrapsInsideIt)
{
    const QString name = u"CONTA MOVIMENTO DO FUNDO MUNICIPAL DE SAÚDE E ASSISTÊNCIA"_s;
    LedgerRun run(ledgerLayout(), accounts({{u"1"_s, name, cents(100)}, {u"1"_s, u"1.2"_s, cents(200)}}));
    const Page page = run.pages()[0];
    QStringList parts;
    double bottom = 0;
    for (const DrawItem& item : page.items)
        if (item.kind == DrawItem::Kind::Text && name.contains(item.text) && item.text.size() > 3) {
            parts << item.text;
            EXPECT_GE(item.rect.left(), 10);
            EXPECT_LE(item.rect.right(), 10 + 40 + 1e-6);
            EXPECT_EQ(item.font.pointSize, 8);
            bottom = std::max(bottom, inkBox(item).bottom());
        }
    ASSERT_GE(parts.size(), 2);
    EXPECT_EQ(parts.join(u' '), name);
    const auto next =
        std::find_if(page.items.begin(), page.items.end(), [](const DrawItem& item) { return item.text == u"1.2"_s; });
    ASSERT_NE(next, page.items.end());
    EXPECT_GT(inkBox(*next).top(), bottom);
    EXPECT_TRUE(overlappingTexts(page).isEmpty()) << overlappingTexts(page).join(u'\n').toStdString();
}

// With no row and no band of its own for it, a report still says it has nothing to print,
// under its headers and above its summary.
TEST(ReportEngine, EmptyPipelineWithoutNoDataBandSaysSo)
{
    LedgerRun run(ledgerLayout(), accounts({}));
    EXPECT_THAT(textLines(run.pages()[0]),
                ElementsAre(u"RELATÓRIO DE TESTE | Página 1 de 1"_s, u"Não há dados para imprimir."_s,
                            u"TOTAL GERAL | 0,00"_s));
}

TEST(ReportEngine, HooksSetTextValueAndVisibility)
{
    LedgerRun run(ledgerLayout(), accounts({{u"1"_s, u"1.1"_s, cents(100)}, {u"2"_s, u"2.1"_s, cents(200)}}));
    // Like the commitment column: a text composed from other fields of the row.
    run.engine.onBeforePrint(u"conta"_s,
                             [](ElementPrint& e) { e.text = u"Conta "_s + e.row.value(u"CONTA").toString(); });
    run.engine.onBeforePrint(u"totalGeral"_s, [](ElementPrint& e) { e.value = core::Decimal(12345, 2); });
    run.engine.onBeforeBand(u"rodapeClasse"_s,
                            [](BandPrint& b) { b.visible = b.row.value(u"CLASSE").toString() != u"1"_s; });
    run.engine.onBeforePrint(u"titulo"_s, [](ElementPrint& e) { e.visible = false; });
    EXPECT_THAT(textLines(run.pages()[0]),
                ElementsAre(u"Página 1 de 1"_s, u"Classe | 1"_s, u"Conta 1.1 | 1,00"_s, u"Classe | 2"_s,
                            u"Conta 2.1 | 2,00"_s, u"TOTAL DO SISTEMA | 2,00"_s, u"TOTAL GERAL | 123,45"_s));
}

// A grey bar behind the lines of one kind (here the accounts of class 1), declared after
// the row's field: it stands at the line's top and has no outline (that the text's ink lies
// over it is the painter's part, checked on the PDF).
TEST(ReportEngine, ShadingLiesUnderTheTextOfItsBand)
{
    ReportLayout layout = ledgerLayout();
    Element bar;
    bar.kind = ElementKind::Rectangle;
    bar.name = u"grifa"_s;
    bar.width = 100;
    bar.height = 5;
    bar.penWidth = 0;
    bar.fill = u"#dddddd"_s;
    for (Band& b : layout.bands)
        if (b.kind == BandKind::Detail)
            b.elements.push_back(bar);
    LedgerRun run(layout, accounts({{u"1"_s, u"1.1"_s, cents(100)}, {u"2"_s, u"2.1"_s, cents(200)}}));
    run.engine.onBeforePrint(u"grifa"_s,
                             [](ElementPrint& e) { e.visible = e.row.value(u"CLASSE").toString() == u"1"_s; });
    const Page page = run.pages()[0];

    std::vector<const DrawItem*> shadings;
    for (const DrawItem& item : page.items)
        if (item.fill.isValid())
            shadings.push_back(&item);
    ASSERT_EQ(shadings.size(), 1u);
    const DrawItem& shading = *shadings.front();
    const auto account =
        std::find_if(page.items.begin(), page.items.end(), [](const DrawItem& item) { return item.text == u"1.1"_s; });
    ASSERT_NE(account, page.items.end());
    EXPECT_EQ(shading.rect.top(), account->rect.top());

    // Painted at one pixel a millimetre: grey inside, on the edge too (no outline).
    QImage image(static_cast<int>(page.sizeMm.width()), static_cast<int>(page.sizeMm.height()), QImage::Format_RGB32);
    image.setDotsPerMeterX(1000);
    image.setDotsPerMeterY(1000);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page);
    painter.end();
    const QPoint inside(static_cast<int>(shading.rect.left() + 80), static_cast<int>(shading.rect.center().y()));
    EXPECT_EQ(image.pixelColor(inside), QColor(221, 221, 221));
    const QPoint edge(static_cast<int>(shading.rect.left() + 80), static_cast<int>(shading.rect.top()));
    EXPECT_EQ(image.pixelColor(edge), QColor(221, 221, 221));
}

TEST(ReportEngine, ObservationPrintsInTheSummary)
{
    LedgerRun run(ledgerLayout(), accounts({}), u"Valores sujeitos a revisão."_s);
    EXPECT_EQ(textLines(run.pages()[0]).back(), u"Valores sujeitos a revisão."_s);
}

struct BindingCase {
    const char* name;
    std::function<void(ReportLayout&)> changeLayout;
    std::function<void(ReportEngine&)> changeEngine;
    QString message;
};

void same(ReportLayout&)
{}
void none(ReportEngine&)
{}

class BindingTest : public testing::TestWithParam<BindingCase> {};

TEST_P(BindingTest, FailsBeforePrintingNamingTheElement)
{
    ReportLayout layout = ledgerLayout();
    GetParam().changeLayout(layout);
    LedgerRun run(layout, accounts({{u"1"_s, u"1.1"_s, cents(100)}}));
    GetParam().changeEngine(run.engine);
    try {
        run.pages();
        FAIL() << "no error";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.message(), GetParam().message);
    }
}

Element& elementNamed(ReportLayout& layout, const QString& name)
{
    for (Band& b : layout.bands)
        for (Element& e : b.elements)
            if (e.name == name)
                return e;
    throw std::logic_error("no element");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BindingTest,
    testing::Values(
        BindingCase{"unknown_field", [](ReportLayout& l) { elementNamed(l, u"valor"_s).field = u"VALORX"_s; }, none,
                    u"Elemento 'valor': o campo 'VALORX' não existe em 'contas'"_s},
        BindingCase{"unknown_pipeline", [](ReportLayout& l) { elementNamed(l, u"obs"_s).pipeline = u"Pipeline_x"_s; },
                    none, u"Elemento 'obs': a pipeline 'Pipeline_x' não foi fornecida"_s},
        BindingCase{"unknown_total_group", [](ReportLayout& l) { elementNamed(l, u"totalClasse"_s).over = u"orgao"_s; },
                    none, u"Elemento 'totalClasse': o grupo 'orgao' não existe"_s},
        BindingCase{"unknown_group_field", [](ReportLayout& l) { l.groups[0].field = u"ORDEM"_s; }, none,
                    u"Grupo 'classe': o campo 'ORDEM' não existe em 'contas'"_s},
        BindingCase{"hook_on_missing_element", same,
                    [](ReportEngine& e) { e.onBeforePrint(u"nome1"_s, [](ElementPrint&) {}); },
                    u"Evento para o elemento 'nome1': não existe no layout"_s},
        BindingCase{"filter_on_a_label", same,
                    [](ReportEngine& e) { e.onTotalLine(u"titulo"_s, [](const Row&) { return true; }); },
                    u"Evento para o total 'titulo': não existe no layout"_s}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A progress that records the steps and asks to stop after the second row.
class StopAfterTwoRows : public Progress {
public:
    void start(const QString& caption, int) override { captions << caption; }
    void step(int done) override { steps.push_back(done); }
    bool cancelled() const override { return steps.size() >= 2; }

    QStringList captions;
    std::vector<int> steps;
};

TEST(ReportEngine, ReportsProgressAndStopsWhenCancelled)
{
    LedgerRun run(ledgerLayout(), manyAccounts(5));
    StopAfterTwoRows progress;
    EXPECT_THROW(run.engine.run(&progress), core::Cancelled);
    EXPECT_EQ(progress.captions, QStringList{u"Gerando o relatório"_s});
    EXPECT_EQ(progress.steps, (std::vector<int>{1, 2}));
}

}  // namespace

#include "StatementTestSupport.h"

#include "main/ClientRecord.h"
#include "main/MainWindowRules.h"
#include "main/StatementCatalogue.h"
#include "main/StatementRegistry.h"
#include "report/PageCheck.h"
#include "statements/Statements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Names as long as their columns hold, in words, so that they wrap in the narrow cells
// of the statements that list them.
const QString LongNames = uR"(
UPDATE TABORGAO SET NOME = SUBSTRING(NOME || ' E DA COORDENAÇÃO DAS POLÍTICAS PÚBLICAS MUNICIPAIS' FROM 1 FOR 60);
UPDATE TABUNIDADE SET NOME = SUBSTRING(NOME || ' E DA MANUTENÇÃO DOS SERVIÇOS PÚBLICOS MUNICIPAIS' FROM 1 FOR 60);
UPDATE TABPROJATIV SET NOME = SUBSTRING(NOME || ' E DA MANUTENÇÃO DOS SERVIÇOS PÚBLICOS MUNICIPAIS' FROM 1 FOR 60);
UPDATE TABCATEC SET NOME = SUBSTRING(NOME || ' E OUTRAS DESPESAS DE MANUTENÇÃO DOS SERVIÇOS' FROM 1 FOR 60);
UPDATE RECTAB SET NOMRE = SUBSTRING(NOMRE || ' E DE OUTRAS RECEITAS DE PRESTAÇÃO DE SERVIÇOS' FROM 1 FOR 60);
UPDATE CONPLA SET TITCO = SUBSTRING(TITCO || ' E DE OUTROS VALORES A RECEBER DE SERVIÇOS' FROM 1 FOR 50);
UPDATE DESFOR SET NOME = SUBSTRING(NOME || ' COMÉRCIO E SERVIÇOS DE MANUTENÇÃO LTDA' FROM 1 FOR 50);
)"_s;

// An observation of a few lines, as an accountant writes one.
const QString Observation =
    u"Os valores deste demonstrativo conferem com os registros contábeis do mês e com os extratos "
    "bancários conciliados na data de encerramento.\nA diferença apontada no mês anterior foi regularizada "
    "pelo lançamento de ajuste registrado no dia 15."_s;

// What every page of a statement must carry.
struct Frame {
    QString entity;  // the entity's name
    int month = 0, year = 0;
    QStringList signers;
};

bool shows(const report::Page& page, const QString& text)
{
    return std::any_of(page.items.begin(), page.items.end(), [&](const report::DrawItem& item) {
        return item.kind == report::DrawItem::Kind::Text && item.text.contains(text);
    });
}

// The annex code as the first page prints it where the page header places it (some
// statements write their own code there): every page carries the same.
QString annexCodeOf(const report::ReportLayout& layout, const report::Page& first)
{
    for (const report::Band& band : layout.bands)
        if (band.kind == report::BandKind::PageHeader)
            for (const report::Element& e : band.elements)
                if (e.name == u"anexo"_s)
                    for (const report::DrawItem& item : first.items)
                        if (item.kind == report::DrawItem::Kind::Text
                            && std::abs(item.rect.top() - layout.page.margins.top - e.y) < 0.1
                            && std::abs(item.rect.right() - layout.page.margins.left - e.x - e.width) < 0.1)
                            return item.text;
    return {};
}

// The reference month as a statement writes it: "Março/2016", the trial balance's
// "03 - Março", or the year alone for a statement of the whole year.
bool showsReference(const report::Page& page, const Frame& frame)
{
    const QString year = QString::number(frame.year);
    return shows(page, veror::NomeMes(frame.month) + u'/' + year) || shows(page, veror::monthCaption(frame.month))
        || shows(page, u"EXERCICIO DE "_s + year);
}

bool showsWithin(const report::Page& page, const QString& text, double top, double bottom)
{
    return std::any_of(page.items.begin(), page.items.end(), [&](const report::DrawItem& item) {
        return item.kind == report::DrawItem::Kind::Text && item.text.contains(text) && item.rect.top() >= top - 0.1
            && item.rect.bottom() <= bottom + 0.1;
    });
}

bool isRow(report::BandKind kind)
{
    return kind == report::BandKind::Detail || kind == report::BandKind::GroupHeader
        || kind == report::BandKind::GroupFooter;
}

// A page that holds rows of a table shows its headings above the first of them.
bool headingsAboveRows(const report::Page& page)
{
    const auto firstRow = std::find_if(page.bands.begin(), page.bands.end(), [](const report::PlacedBand& band) {
        return band.kind == report::BandKind::Detail;
    });
    if (firstRow == page.bands.end())
        return true;
    return std::any_of(page.bands.begin(), firstRow, [](const report::PlacedBand& band) { return band.headings; });
}

// Whether a group's header names the group (a text besides the column headings it may
// hold): repeated on a later page, it says "(continuação)".
bool namesItsGroup(const report::ReportLayout& layout, int level)
{
    for (const report::Band& band : layout.bands)
        if (band.kind == report::BandKind::GroupHeader && band.group == layout.groups.at(level).name)
            return std::any_of(band.elements.begin(), band.elements.end(), [](const report::Element& e) {
                const bool text = e.kind == report::ElementKind::Label || e.kind == report::ElementKind::Field
                    || e.kind == report::ElementKind::Memo;
                return text && e.role != report::ColumnHeadingRole;
            });
    return false;
}

bool layoutHasHeadings(const report::ReportLayout& layout)
{
    return std::any_of(layout.bands.begin(), layout.bands.end(),
                       [](const report::Band& band) { return band.holdsHeadings(); });
}

QStringList problemsOf(const std::vector<report::Page>& pages, const report::ReportLayout& layout, const Frame& frame)
{
    QStringList problems;
    const int count = static_cast<int>(pages.size());
    const QString annex = annexCodeOf(layout, pages.front());
    if (annex.isEmpty())
        problems << u"página 1: falta o código do anexo"_s;
    for (int p = 0; p < count; ++p) {
        const report::Page& page = pages[p];
        const QString on = u"página %1: "_s.arg(p + 1);
        for (const QString& finding : report::overlappingTexts(page) + report::textsCrossedByRules(page))
            problems << on + finding;
        for (const QString& text : {annex, u"Página %1 de %2"_s.arg(p + 1).arg(count), frame.entity})
            if (!text.isEmpty() && !shows(page, text))
                problems << on + u"falta \"%1\""_s.arg(text);
        if (!showsReference(page, frame))
            problems << on + u"falta o mês de referência"_s;
        if (layoutHasHeadings(layout) && !headingsAboveRows(page))
            problems << on + u"linhas sem os títulos das colunas"_s;
        for (const report::PlacedBand& band : page.bands) {
            if (band.fragment && isRow(band.kind))
                problems << on + u"começa com o pedaço de uma linha que começou na página anterior"_s;
            if (band.continued && namesItsGroup(layout, band.level)
                && !showsWithin(page, u"(continuação)"_s, band.top, band.bottom))
                problems << on + u"cabeçalho de grupo repetido sem \"(continuação)\""_s;
        }
    }
    for (const QString& signer : frame.signers)
        if (pages.empty() || !shows(pages.back(), signer))
            problems << u"última página: falta a assinatura de %1"_s.arg(signer);
    return problems;
}

// A generated year and the months whose statements are checked.
struct CheckedYear {
    int year;
    std::vector<int> months;
};

void PrintTo(const CheckedYear& checked, std::ostream* out)
{
    *out << checked.year;
}

// Every statement box of the year, one per form, run for the months, with names as long
// as their columns hold and an observation of a few lines.
class PageCheck : public testing::TestWithParam<CheckedYear> {};

TEST_P(PageCheck, EveryStatementReadsAsACourtClerkReadsIt)
{
    const int year = GetParam().year;
    const auto fixture = testing_support::StatementFixture::onDemoYear(year, 20000, kaldademo::Porte::Medio);
    fixture->run(LongNames);
    const veror::ClientRecord client = veror::ClientRecord::read(fixture->dm().Conexao());
    veror::StatementRegistry registry(fixture->services());
    veror::registerStatements(registry);

    QStringList report;
    std::set<std::pair<QString, int>> done;
    for (const veror::CatalogueEntry& entry : veror::statementCatalogue()) {
        const QString& form = entry.form.at(year);
        if (entry.action != veror::BoxAction::Statement || !veror::pageShownInYear(entry.page, year)
            || !registry.isAvailable(form))
            continue;
        for (const int month : GetParam().months) {
            if (!done.insert({form, month}).second)
                continue;
            veror::RunContext context = fixture->context(month);
            context.observation = Observation;
            context.option = u"Sim"_s;
            const QString name = u"%1 (%2, %3/%4)"_s.arg(entry.batchKey, form).arg(month).arg(year);
            std::unique_ptr<veror::AnnexForm> statement = registry.create(form, context);
            try {
                statement->SpeedButton1Click();
            } catch (const std::exception& error) {
                report << name + u": não foi gerado: "_s + QString::fromUtf8(error.what());
                continue;
            }
            const Frame frame{client.CLNT1.trimmed(), month, year, {client.CONN, client.PREN}};
            const QStringList problems =
                problemsOf(fixture->sink.delivered.back().pages, statement->relatorio(), frame);
            if (problems.isEmpty())
                continue;
            report << u"%1: %2 problema(s)"_s.arg(name).arg(problems.size());
            for (const QString& problem : problems.mid(0, 8))
                report << u"    "_s + problem;
        }
    }
    EXPECT_TRUE(report.isEmpty()) << report.join(u'\n').toStdString();
}

// The years of each era of the statements' forms: the amendment-29 and ENSINO pages up to
// 2004, the 2005 and 2006 instructions, the fund's statements from 2007, the trial balance
// from the daily entries up to 2012 and from the monthly balances after.
INSTANTIATE_TEST_SUITE_P(Years, PageCheck,
                         testing::Values(CheckedYear{2016, {3, 12}}, CheckedYear{2012, {3}}, CheckedYear{2008, {3}},
                                         CheckedYear{2006, {3}}, CheckedYear{2005, {3}}, CheckedYear{2004, {3}}),
                         [](const auto& info) { return std::to_string(info.param.year); });

}  // namespace

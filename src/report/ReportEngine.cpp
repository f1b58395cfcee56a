#include "ReportEngine.h"

#include "BandRenderer_p.h"
#include "BandSpool_p.h"
#include "BoundReport_p.h"
#include "GroupBreak.h"
#include "PageVariables.h"
#include "Paginator.h"
#include "ReportError.h"
#include "TextFit.h"

#include <core/Error.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace report {

namespace {

std::vector<core::Value> snapshot(const Pipeline& pipeline)
{
    std::vector<core::Value> values;
    values.reserve(pipeline.fieldCount());
    for (int i = 0; i < pipeline.fieldCount(); ++i)
        values.push_back(pipeline.value(i));
    return values;
}

// The flow of bands of the whole report in print order, before pagination: title,
// then per row the group footers and headers the row's keys call for and the detail,
// then the last footers and the summary.
class BandFlow {
public:
    // Without a spool, the bands only go to the listener: there are no pages to lay out.
    BandFlow(BoundReport& report, const ReportLayout& layout, const BandRenderer& renderer, BandSpool* spool,
             PrintedBandListener* listener)
        : m_report(report), m_layout(layout), m_renderer(renderer), m_spool(spool), m_listener(listener)
    {}

    // Lays out every band into the spool, in print order.
    void walk(Progress* progress);
    const std::vector<FlowBlock>& blocks() const { return m_blocks; }
    // What each block is, for the pages to tell: its kind, group level and whether it holds headings.
    const std::vector<PlacedBand>& bands() const { return m_bands; }

private:
    // Lays the band out for the row and adds it to the flow (a repeated header stands
    // apart); its block's index, -1 when the layout has no such band or a hook hid it.
    int emit(BandKind kind, int level, const std::vector<core::Value>& values, bool repeated = false);
    static bool repeats(const BoundBand* header);
    std::vector<int> repeatedHeaders(BandKind kind, int level) const;
    void emitNoData();
    void openGroups(int fromLevel, const std::vector<core::Value>& values);
    void closeGroups(int downToLevel, const std::vector<core::Value>& values);
    std::vector<core::Value> keysOf(const std::vector<core::Value>& values) const;

    BoundReport& m_report;
    const ReportLayout& m_layout;
    const BandRenderer& m_renderer;
    BandSpool* m_spool;
    PrintedBandListener* m_listener;
    std::vector<FlowBlock> m_blocks;
    std::vector<PlacedBand> m_bands;
    std::vector<int> m_groupStart;  // per level: index of the group's first block
    std::vector<int> m_repeated;    // per level: the block of the open group's repeated header, or -1
    bool m_pendingNewPage = false;
};

int BandFlow::emit(BandKind kind, int level, const std::vector<core::Value>& values, bool repeated)
{
    const BoundBand* band = m_report.band(kind, level);
    if (!band)
        return -1;
    std::optional<LaidBand> laid = m_renderer.render(*band, Row(*m_report.mainPipeline(), values), repeated);
    if (!laid)
        return -1;
    if (m_listener && !repeated)
        m_listener->printed(PrintedBand{kind, level, std::move(laid->cells)});
    if (!m_spool)
        return -1;
    FlowBlock block{.height = laid->height, .breaks = laid->breaks, .repeatOnly = repeated};
    if (!repeated) {
        block.newPageBefore = m_pendingNewPage;
        m_pendingNewPage = false;
        block.keepWith = kind == BandKind::GroupHeader ? 2 : 1;
        block.repeatAbove = repeatedHeaders(kind, level);
    }
    m_blocks.push_back(std::move(block));
    m_bands.push_back(
        PlacedBand{.kind = kind, .level = level, .continued = repeated, .headings = band->band->holdsHeadings()});
    m_spool->append(*laid);
    return static_cast<int>(m_blocks.size()) - 1;
}

// A group header repeats on the pages its group continues on when it tells the reader
// something there: the column headings it holds, or the group it names. One that is a
// row of data (an account over its lines) prints once.
bool BandFlow::repeats(const BoundBand* header)
{
    if (!header)
        return false;
    const Band& band = *header->band;
    return band.holdsHeadings()
        || std::any_of(band.elements.begin(), band.elements.end(), [](const Element& e) { return e.markContinued; });
}

// A row, a group's header or its footer that begins a page repeats above itself the
// headers of the groups it belongs to: the reader of that page sees which unit or organ
// the rows are of, and the column headings those headers hold.
std::vector<int> BandFlow::repeatedHeaders(BandKind kind, int level) const
{
    int groups = 0;  // the levels it belongs to, outermost first
    if (kind == BandKind::Detail)
        groups = static_cast<int>(m_repeated.size());
    else if (kind == BandKind::GroupHeader)
        groups = level;
    else if (kind == BandKind::GroupFooter)
        groups = level + 1;
    std::vector<int> headers;
    for (int l = 0; l < groups; ++l)
        if (m_repeated[l] >= 0)
            headers.push_back(m_repeated[l]);
    return headers;
}

// With no row, the layout's no-data band; a layout without one still says so, across the page.
void BandFlow::emitNoData()
{
    if (m_report.band(BandKind::NoData)) {
        emit(BandKind::NoData, -1, {});
        return;
    }
    LaidBand laid;
    laid.height = 8;
    DrawItem message;
    message.rect = QRectF(0, 2, m_layout.page.printableWidthMm(), 4);
    message.text = u"Não há dados para imprimir."_s;
    message.align = HAlign::Center;
    laid.items.push_back(message);
    if (m_listener) {
        PrintedCell cell;
        cell.text = message.text;
        m_listener->printed(PrintedBand{BandKind::NoData, -1, {cell}});
    }
    if (!m_spool)
        return;
    m_blocks.push_back(FlowBlock{.height = laid.height});
    m_bands.push_back(PlacedBand{.kind = BandKind::NoData});
    m_spool->append(laid);
}

std::vector<core::Value> BandFlow::keysOf(const std::vector<core::Value>& values) const
{
    std::vector<core::Value> keys;
    for (const int column : m_report.groupColumns())
        keys.push_back(values.at(column));
    return keys;
}

void BandFlow::openGroups(int fromLevel, const std::vector<core::Value>& values)
{
    for (RunningTotal& total : m_report.totals())
        if (total.resetLevel >= fromLevel)
            total.reset();
    for (RunningChart& chart : m_report.charts())
        if (chart.resetLevel >= fromLevel)
            chart.categories.clear();
    for (int level = fromLevel; level < static_cast<int>(m_layout.groups.size()); ++level) {
        m_groupStart[level] = static_cast<int>(m_blocks.size());
        m_pendingNewPage = m_pendingNewPage || m_layout.groups[level].startNewPage;
        emit(BandKind::GroupHeader, level, values);
        m_repeated[level] = repeats(m_report.band(BandKind::GroupHeader, level))
            ? emit(BandKind::GroupHeader, level, values, true)
            : -1;
    }
}

void BandFlow::closeGroups(int downToLevel, const std::vector<core::Value>& values)
{
    for (int level = static_cast<int>(m_layout.groups.size()) - 1; level >= downToLevel; --level) {
        emit(BandKind::GroupFooter, level, values);
        const int start = m_groupStart[level];
        if (m_layout.groups[level].keepTogether && start < static_cast<int>(m_blocks.size())) {
            const auto inFlow = std::count_if(m_blocks.begin() + start, m_blocks.end(),
                                              [](const FlowBlock& block) { return !block.repeatOnly; });
            m_blocks[start].keepWith = std::max(m_blocks[start].keepWith, static_cast<int>(inFlow));
        }
    }
}

void BandFlow::walk(Progress* progress)
{
    static const std::vector<core::Value> noRow;
    Pipeline* main = m_report.mainPipeline();
    m_groupStart.assign(m_layout.groups.size(), 0);
    m_repeated.assign(m_layout.groups.size(), -1);
    emit(BandKind::Title, -1, noRow);
    main->first();
    if (main->eof())
        emitNoData();

    std::vector<core::Value> previous;
    int rows = 0;
    while (!main->eof()) {
        if (progress && progress->cancelled())
            throw core::Cancelled();
        std::vector<core::Value> current = snapshot(*main);
        const int level = previous.empty() ? 0 : firstChangedLevel(keysOf(previous), keysOf(current));
        if (level >= 0) {
            if (!previous.empty())
                closeGroups(level, previous);
            openGroups(level, current);
        }
        const Row row(*main, current);
        for (RunningTotal& total : m_report.totals())
            total.add(row, total.source.pipeline == main ? current.at(total.source.column) : core::Value());
        for (RunningChart& chart : m_report.charts())
            chart.add(current);
        emit(BandKind::Detail, -1, current);
        previous = std::move(current);
        main->next();
        if (progress)
            progress->step(++rows);
    }
    if (!previous.empty())
        closeGroups(0, previous);
    emit(BandKind::Summary, -1, previous);
}

// Copies the slice [from, to) of a laid band onto a page at (left, top). A shape that
// crosses the cut is clipped to it.
void place(const LaidBand& band, double from, double to, QPointF origin, Page& page,
           std::vector<std::pair<int, Variable>>& variables)
{
    const bool first = from == 0, last = to >= band.height;
    for (int i = 0; i < static_cast<int>(band.items.size()); ++i) {
        DrawItem item = band.items[i];
        const double top = item.rect.top();
        if ((!first && top < from - 1e-6) || (!last && top >= to - 1e-6))
            continue;
        if (!last && item.kind != DrawItem::Kind::Text && item.rect.bottom() > to)
            item.rect.setBottom(to);
        item.rect.translate(origin.x(), origin.y() - from);
        for (const auto& [index, variable] : band.variables)
            if (index == i)
                variables.emplace_back(static_cast<int>(page.items.size()), variable);
        page.items.push_back(std::move(item));
    }
}

// What every page has besides its share of the body: the sheet, its margins, page header and footer.
struct PageFrame {
    QSizeF sheet;
    Margins margins;
    const LaidBand& header;
    const LaidBand& footer;
    double bodyTop;
    bool headerHoldsHeadings;
};

void record(PlacedBand band, double top, double height, Page& page)
{
    band.top = top;
    band.bottom = top + height;
    page.bands.push_back(band);
}

// Puts the pages together one at a time, in order, from the spooled bands: only the page
// count had to wait for the whole report. Fills in the system variables of each page and
// returns the page count.
int deliverPages(const PageFrame& frame, const std::vector<Placement>& placements, const std::vector<PlacedBand>& bands,
                 BandSpool& spool, QDate printDate, const std::function<void(Page&&)>& deliver)
{
    const int pageCount = Paginator::pageCount(placements);
    const Margins& margins = frame.margins;
    auto at = placements.begin();
    LaidBand band;
    int bandIndex = -1;
    for (int p = 0; p < pageCount; ++p) {
        Page page{frame.sheet, {}};
        std::vector<std::pair<int, Variable>> variables;
        const double footerTop = frame.sheet.height() - margins.bottom - frame.footer.height;
        place(frame.header, 0, frame.header.height, {margins.left, margins.top}, page, variables);
        place(frame.footer, 0, frame.footer.height, {margins.left, footerTop}, page, variables);
        record({.kind = BandKind::PageHeader, .headings = frame.headerHoldsHeadings}, margins.top, frame.header.height,
               page);
        for (; at != placements.end() && at->page == p; ++at) {
            if (bandIndex != at->block) {
                band = spool.read(at->block);
                bandIndex = at->block;
            }
            place(band, at->from, at->to, {margins.left, frame.bodyTop + at->top}, page, variables);
            PlacedBand placed = bands[at->block];
            placed.fragment = at->from > 0;
            record(placed, frame.bodyTop + at->top, at->to - at->from, page);
        }
        record({.kind = BandKind::PageFooter}, footerTop, frame.footer.height, page);
        for (const auto& [index, variable] : variables) {
            DrawItem& item = page.items[index];
            item.text = variableText(variable, p + 1, pageCount, printDate);
            fitText(item);
        }
        deliver(std::move(page));
    }
    return pageCount;
}

}  // namespace

ReportEngine::ReportEngine(ReportLayout layout) : m_layout(std::move(layout))
{}

void ReportEngine::addPipeline(Pipeline& pipeline)
{
    m_pipelines[pipeline.name()] = &pipeline;
}

void ReportEngine::onBeforePrint(const QString& elementName, ElementHook hook)
{
    m_elementHooks[elementName] = std::move(hook);
}

void ReportEngine::onBeforeBand(const QString& bandName, BandHook hook)
{
    m_bandHooks[bandName] = std::move(hook);
}

void ReportEngine::onTotalLine(const QString& totalName, TotalLineFilter filter)
{
    m_totalFilters[totalName] = std::move(filter);
}

std::vector<Page> ReportEngine::run(Progress* progress, PrintedBandListener* listener)
{
    std::vector<Page> pages;
    stream([&](Page&& page) { pages.push_back(std::move(page)); }, progress, listener);
    return pages;
}

int ReportEngine::stream(const std::function<void(Page&&)>& deliver, Progress* progress, PrintedBandListener* listener)
{
    return layOut(&deliver, progress, listener);
}

void ReportEngine::tabulate(PrintedBandListener& listener, Progress* progress)
{
    layOut(nullptr, progress, &listener);
}

int ReportEngine::layOut(const std::function<void(Page&&)>* deliver, Progress* progress, PrintedBandListener* listener)
{
    BoundReport bound(m_layout, m_pipelines, m_elementHooks, m_bandHooks, m_totalFilters);
    std::map<const Pipeline*, std::vector<core::Value>> otherRows;
    for (Pipeline* other : bound.otherPipelines()) {
        other->first();
        otherRows[other] = other->eof() ? std::vector<core::Value>() : snapshot(*other);
    }
    const BandRenderer renderer(bound, otherRows, listener != nullptr);
    if (progress)
        progress->start(u"Gerando o relatório"_s, 0);

    // Page header and footer are laid out once, with the first row.
    Pipeline* main = bound.mainPipeline();
    std::vector<core::Value> firstRow;
    main->first();
    if (!main->eof())
        firstRow = snapshot(*main);
    const auto fixedBand = [&](BandKind kind) {
        const BoundBand* band = bound.band(kind);
        std::optional<LaidBand> laid;
        if (band)
            laid = renderer.render(*band, Row(*main, firstRow));
        return laid.value_or(LaidBand());
    };
    const LaidBand header = fixedBand(BandKind::PageHeader);
    const LaidBand footer = fixedBand(BandKind::PageFooter);

    std::optional<BandSpool> spool;
    if (deliver)
        spool.emplace();
    BandFlow flow(bound, m_layout, renderer, spool ? &*spool : nullptr, listener);
    if (listener)
        listener->printed(PrintedBand{BandKind::PageHeader, -1, header.cells});
    flow.walk(progress);
    if (listener)
        listener->printed(PrintedBand{BandKind::PageFooter, -1, footer.cells});
    if (!deliver)
        return 0;

    const QSizeF sheet = m_layout.page.sizeMm();
    const Margins& margins = m_layout.page.margins;
    const double bodyTop = margins.top + header.height;
    const double bodyHeight = sheet.height() - margins.bottom - footer.height - bodyTop;
    if (bodyHeight <= 0)
        throw LayoutError(u"O cabeçalho e o rodapé da página não deixam espaço para o corpo do relatório"_s);

    const std::vector<Placement> placements = Paginator(bodyHeight).paginate(flow.blocks());
    const BoundBand* headerBand = bound.band(BandKind::PageHeader);
    const PageFrame frame{sheet, margins, header, footer, bodyTop, headerBand && headerBand->band->holdsHeadings()};
    return deliverPages(frame, placements, flow.bands(), *spool, m_printDate, *deliver);
}

}  // namespace report

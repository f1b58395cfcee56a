/*
 * Resolves a layout's names against the supplied pipelines and hooks, once, before any row prints.
 * It also holds the running totals and charts that the rows update. The constructor picks the main
 * pipeline, maps each group to its column, binds every band and element in layout order, and then
 * checks that each hook names something in the layout. Any failure throws LayoutError with a
 * message naming the band, element or group. Elements reach their total or chart by an index into
 * these vectors.
 */
#include "BoundReport_p.h"

#include "Pipeline.h"
#include "RecordPipeline.h"
#include "ReportError.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace report {

void RunningTotal::reset()
{
    // Zero also goes through the formatter, so the sum starts in the same printed form that the
    // amounts are added in.
    sum = formatter->printedAmount(core::Value(core::Decimal()));
    count = 0;
}

void RunningTotal::add(const Row& row, const core::Value& value)
{
    // A filtered-out row changes neither the count nor the sum; a non-Sum total never looks at the
    // value.
    if (filter && !(*filter)(row))
        return;
    ++count;
    // Amounts are added as printed. With a two-decimal mask, 0.004 + 0.004 adds 0.00 + 0.00, so
    // the total matches the printed figures rather than reading 0.01.
    if (function == TotalFunction::Sum)
        sum += formatter->printedAmount(value);
}

core::Value RunningTotal::value() const
{
    // A Sum total yields a decimal; any other function yields the row count.
    return function == TotalFunction::Sum ? core::Value(sum) : core::Value(count);
}

void RunningChart::add(const std::vector<core::Value>& row)
{
    // One category per row; without a label column the category gets an empty label.
    ChartCategory category{labelColumn < 0 ? QString() : labelFormatter->format(row.at(labelColumn)), {}};
    for (const int column : seriesColumns)
        category.values.push_back(row.at(column).toDouble());
    categories.push_back(std::move(category));
}

namespace {

bool readsField(const Element& element)
{
    switch (element.kind) {
    case ElementKind::Field: return true;
    // A memo reads a column only when it names a field; otherwise it prints its fixed text.
    case ElementKind::Memo: return !element.field.isEmpty();
    // Only a Sum total needs a column; the others just count rows.
    case ElementKind::Total: return element.function == TotalFunction::Sum;
    default: return false;
    }
}

QString describe(const Band& band, const Element& element, int index)
{
    // An unnamed element is identified by its 1-based position, so index 0 reads "Elemento 1 da
    // banda ...".
    return element.name.isEmpty() ? u"Elemento %1 da banda '%2'"_s.arg(index + 1).arg(band.name)
                                  : u"Elemento '%1'"_s.arg(element.name);
}

template <typename Map>
const typename Map::mapped_type* hookFor(const Map& hooks, const QString& name)
{
    const auto found = hooks.find(name);
    // An unnamed element or band never gets a hook.
    return found == hooks.end() || name.isEmpty() ? nullptr : &found->second;
}

}  // namespace

BoundReport::BoundReport(const ReportLayout& layout, const std::map<QString, Pipeline*>& pipelines,
                         const std::map<QString, ElementHook>& elementHooks,
                         const std::map<QString, BandHook>& bandHooks,
                         const std::map<QString, TotalLineFilter>& totalFilters)
    : m_layout(layout), m_pipelines(pipelines), m_elementHooks(elementHooks), m_totalFilters(totalFilters)
{
    // A layout without a pipeline gets an owned RecordPipeline with no fields, so mainPipeline is
    // never null; any group or field it names then fails to resolve.
    if (layout.pipeline.isEmpty()) {
        m_noRows = std::make_unique<RecordPipeline>(QString(), std::vector<QString>(), std::nullopt);
        m_main = m_noRows.get();
    } else {
        m_main = pipelineNamed(layout.pipeline, u"O relatório"_s);
    }
    for (const Group& group : layout.groups) {
        const QString who = u"Grupo '%1'"_s.arg(group.name);
        // Group levels follow the order of layout.groups: the column of level i is
        // m_groupColumns[i].
        const int column = m_main->findField(group.field);
        if (column < 0)
            throw LayoutError(u"%1: o campo '%2' não existe em '%3'"_s.arg(who, group.field, m_main->name()));
        m_groupColumns.push_back(column);
    }
    for (const Band& band : layout.bands) {
        // Group bands take their group's level; every other band keeps -1.
        BoundBand bound{&band, -1, hookFor(bandHooks, band.name), {}};
        if (band.kind == BandKind::GroupHeader || band.kind == BandKind::GroupFooter)
            bound.groupLevel = groupLevel(band.group, u"Banda '%1'"_s.arg(band.name));
        // The check runs before this band is added, so it searches only earlier bands. A second
        // band of one kind, or a second header for one group, is rejected.
        if (this->band(band.kind, bound.groupLevel))
            throw LayoutError(u"Banda '%1': o relatório já tem uma banda deste tipo"_s.arg(band.name));
        for (int i = 0; i < static_cast<int>(band.elements.size()); ++i)
            bound.elements.push_back(bindElement(band.elements[i], describe(band, band.elements[i], i)));
        m_bands.push_back(std::move(bound));
    }
    // Runs last, so a name that fails to bind is reported before any unmatched hook.
    checkHookTargets(elementHooks, bandHooks, totalFilters);
}

Pipeline* BoundReport::pipelineNamed(const QString& name, const QString& who) const
{
    const auto found = m_pipelines.find(name);
    if (found == m_pipelines.end())
        throw LayoutError(u"%1: a pipeline '%2' não foi fornecida"_s.arg(who, name));
    return found->second;
}

int BoundReport::groupLevel(const QString& group, const QString& who) const
{
    const auto found =
        std::find_if(m_layout.groups.begin(), m_layout.groups.end(), [&](const Group& g) { return g.name == group; });
    if (found == m_layout.groups.end())
        throw LayoutError(u"%1: o grupo '%2' não existe"_s.arg(who, group));
    return static_cast<int>(found - m_layout.groups.begin());
}

BoundElement BoundReport::bindElement(const Element& element, const QString& who)
{
    BoundElement bound;
    bound.element = &element;
    bound.hook = hookFor(m_elementHooks, element.name);
    try {
        // Each element compiles its own mask; a bad mask becomes a LayoutError naming the element.
        bound.formatter = std::make_unique<ValueFormatter>(element.mask, element.blankWhenZero);
    } catch (const core::Error& error) {
        throw LayoutError(u"%1: máscara '%2' inválida: %3"_s.arg(who, element.mask, error.message()));
    }
    if (readsField(element)) {
        // An empty pipeline name means the main pipeline.
        Pipeline* pipeline = element.pipeline.isEmpty() ? m_main : pipelineNamed(element.pipeline, who);
        const int column = pipeline->findField(element.field);
        if (column < 0)
            throw LayoutError(u"%1: o campo '%2' não existe em '%3'"_s.arg(who, element.field, pipeline->name()));
        bound.source = {pipeline, column};
        // m_others lists each non-main pipeline once, in the order elements first read it.
        if (pipeline != m_main && std::find(m_others.begin(), m_others.end(), pipeline) == m_others.end())
            m_others.push_back(pipeline);
    }
    if (element.kind == ElementKind::Total) {
        // Totals are fed only by main rows, so a column from another pipeline is refused. A Count
        // total has no source and passes.
        if (bound.source.pipeline && bound.source.pipeline != m_main)
            throw LayoutError(u"%1: um total soma apenas a pipeline principal"_s.arg(who));
        RunningTotal total;
        total.function = element.function;
        total.source = bound.source;
        total.formatter = bound.formatter.get();
        // resetLevel is the index of the "over" group; an empty "over" keeps the total running for
        // the whole report.
        total.resetLevel = element.over.isEmpty() ? -1 : groupLevel(element.over, who);
        // The filter is looked up by the element's name, so only a named total can be filtered.
        total.filter = hookFor(m_totalFilters, element.name);
        total.reset();
        // An index is stored rather than a pointer, because push_back on m_totals can move earlier
        // totals.
        bound.total = static_cast<int>(m_totals.size());
        m_totals.push_back(total);
    }
    if (element.kind == ElementKind::Chart)
        bound.chart = bindChart(element, who);
    return bound;
}

int BoundReport::mainColumn(const QString& field, const QString& who) const
{
    const int column = m_main->findField(field);
    if (column < 0)
        throw LayoutError(u"%1: o campo '%2' não existe em '%3'"_s.arg(who, field, m_main->name()));
    return column;
}

// A chart draws the rows of the main pipeline, as a total adds them.
int BoundReport::bindChart(const Element& element, const QString& who)
{
    RunningChart chart;
    // With no label field, labelColumn stays -1 and every category gets an empty label.
    if (!element.chart.label.isEmpty())
        chart.labelColumn = mainColumn(element.chart.label, who);
    try {
        // The label formatter is built even without a label column, so its mask must still
        // compile.
        chart.labelFormatter = std::make_unique<ValueFormatter>(element.chart.labelMask);
    } catch (const core::Error& error) {
        throw LayoutError(u"%1: máscara '%2' inválida: %3"_s.arg(who, element.chart.labelMask, error.message()));
    }
    for (const ChartSeries& series : element.chart.series)
        chart.seriesColumns.push_back(mainColumn(series.field, who));
    chart.resetLevel = element.over.isEmpty() ? -1 : groupLevel(element.over, who);
    m_charts.push_back(std::move(chart));
    // Returns the new chart's index, the same way elements reach their totals.
    return static_cast<int>(m_charts.size()) - 1;
}

void BoundReport::checkHookTargets(const std::map<QString, ElementHook>& elementHooks,
                                   const std::map<QString, BandHook>& bandHooks,
                                   const std::map<QString, TotalLineFilter>& totalFilters) const
{
    // Names are collected from the layout; duplicates collapse, and a hook applies to every
    // element or band bearing its name.
    std::set<QString> elements, bands, totals;
    for (const Band& band : m_layout.bands) {
        bands.insert(band.name);
        for (const Element& element : band.elements) {
            elements.insert(element.name);
            if (element.kind == ElementKind::Total)
                totals.insert(element.name);
        }
    }
    // A hook whose name matches nothing throws, so it fails at binding rather than never running.
    const auto check = [](const auto& hooks, const std::set<QString>& names, const QString& what) {
        for (const auto& [name, hook] : hooks)
            if (!names.contains(name))
                throw LayoutError(u"Evento para %1 '%2': não existe no layout"_s.arg(what, name));
    };
    check(elementHooks, elements, u"o elemento"_s);
    check(bandHooks, bands, u"a banda"_s);
    check(totalFilters, totals, u"o total"_s);
}

const BoundBand* BoundReport::band(BandKind kind, int groupLevel) const
{
    // Returns the first match in layout order; the constructor keeps each kind and level pair
    // unique.
    const auto found = std::find_if(m_bands.begin(), m_bands.end(), [&](const BoundBand& b) {
        return b.band->kind == kind && b.groupLevel == groupLevel;
    });
    return found == m_bands.end() ? nullptr : &*found;
}

}  // namespace report

#pragma once

#include "ReportHooks.h"
#include "ReportLayout.h"
#include "ValueFormatter.h"

#include <core/Decimal.h>
#include <core/Value.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace report {

class Pipeline;

// Where an element reads its value: a column of a pipeline.
struct Source {
    Pipeline* pipeline = nullptr;
    int column = -1;
};

// A calculated total while the rows go by. It adds the amounts exactly as its own
// mask prints them, restarts when its group (or an outer one) starts again, and asks
// its line filter, when there is one, whether a row counts.
struct RunningTotal {
    TotalFunction function = TotalFunction::Sum;
    Source source;
    const ValueFormatter* formatter = nullptr;
    int resetLevel = -1;  // group level that restarts it; -1 = never (the whole report)
    const TotalLineFilter* filter = nullptr;
    core::Decimal sum;
    std::int64_t count = 0;

    void reset();
    void add(const Row& row, const core::Value& value);
    core::Value value() const;
};

// A chart's categories while the rows go by: one per row of the main pipeline, since
// its group (or an outer one) last started.
struct RunningChart {
    int labelColumn = -1;
    std::unique_ptr<ValueFormatter> labelFormatter;
    std::vector<int> seriesColumns;
    int resetLevel = -1;
    std::vector<ChartCategory> categories;

    void add(const std::vector<core::Value>& row);
};

struct BoundElement {
    const Element* element = nullptr;
    Source source;
    std::unique_ptr<ValueFormatter> formatter;
    const ElementHook* hook = nullptr;
    int total = -1;  // index into BoundReport::totals
    int chart = -1;  // index into BoundReport::charts
};

struct BoundBand {
    const Band* band = nullptr;
    int groupLevel = -1;
    const BandHook* hook = nullptr;
    std::vector<BoundElement> elements;
};

// A layout with every name resolved: pipelines and columns, group levels, totals,
// compiled masks and hooks. Built once per run; the layout, pipelines and hook maps
// must outlive it. Throws LayoutError at the first name that does not resolve.
class BoundReport {
public:
    BoundReport(const ReportLayout& layout, const std::map<QString, Pipeline*>& pipelines,
                const std::map<QString, ElementHook>& elementHooks, const std::map<QString, BandHook>& bandHooks,
                const std::map<QString, TotalLineFilter>& totalFilters);

    // Never null: a layout without a main pipeline reads an empty one.
    Pipeline* mainPipeline() const { return m_main; }
    const std::vector<int>& groupColumns() const { return m_groupColumns; }
    const std::vector<Pipeline*>& otherPipelines() const { return m_others; }
    // The band of that kind (and group level for group bands); null when the layout has none.
    const BoundBand* band(BandKind kind, int groupLevel = -1) const;
    std::vector<RunningTotal>& totals() { return m_totals; }
    const std::vector<RunningTotal>& totals() const { return m_totals; }
    std::vector<RunningChart>& charts() { return m_charts; }
    const std::vector<RunningChart>& charts() const { return m_charts; }

private:
    Pipeline* pipelineNamed(const QString& name, const QString& who) const;
    int groupLevel(const QString& group, const QString& who) const;
    BoundElement bindElement(const Element& element, const QString& who);
    int bindChart(const Element& element, const QString& who);
    int mainColumn(const QString& field, const QString& who) const;
    void checkHookTargets(const std::map<QString, ElementHook>& elementHooks,
                          const std::map<QString, BandHook>& bandHooks,
                          const std::map<QString, TotalLineFilter>& totalFilters) const;

    const ReportLayout& m_layout;
    const std::map<QString, Pipeline*>& m_pipelines;
    const std::map<QString, ElementHook>& m_elementHooks;
    const std::map<QString, TotalLineFilter>& m_totalFilters;
    std::unique_ptr<Pipeline> m_noRows;  // stands for the main pipeline of a layout without one
    Pipeline* m_main = nullptr;
    std::vector<Pipeline*> m_others;
    std::vector<int> m_groupColumns;
    std::vector<BoundBand> m_bands;
    std::vector<RunningTotal> m_totals;
    std::vector<RunningChart> m_charts;
};

}  // namespace report

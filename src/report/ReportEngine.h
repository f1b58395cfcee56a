#pragma once

#include "Page.h"
#include "Pipeline.h"
#include "PrintedBand.h"
#include "Progress.h"
#include "ReportHooks.h"
#include "ReportLayout.h"

#include <QDate>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace report {

// Turns a layout, its pipelines and the statement's hooks into laid-out pages.
//
// Usage: add the pipelines the layout names (they must outlive run()), register
// hooks by element or band name, then run(). run() first binds every name of the
// layout (pipelines, fields, groups, totals, masks, hook targets) and throws
// LayoutError naming the element at the first one that does not resolve; only then
// does it read rows. It walks the main pipeline from its first row, so it may be run
// again. Page header and page footer are laid out once (with the first row); only
// their system variables change from page to page.
class ReportEngine {
public:
    explicit ReportEngine(ReportLayout layout);

    const ReportLayout& layout() const { return m_layout; }

    void addPipeline(Pipeline& pipeline);
    // Runs before the named element prints, each time it prints.
    void onBeforePrint(const QString& elementName, ElementHook hook);
    // Runs before the named band prints; it may hide this instance of the band.
    void onBeforeBand(const QString& bandName, BandHook hook);
    // Decides, row by row, which rows the named total adds.
    void onTotalLine(const QString& totalName, TotalLineFilter filter);
    // The date the PrintDate variable shows (today by default).
    void setPrintDate(QDate date) { m_printDate = date; }

    // Throws LayoutError (binding), core::Error (a mask that cannot be compiled) or
    // core::Cancelled (progress->cancelled() turned true).
    // `listener`, when given, is told of every band with the values it printed.
    std::vector<Page> run(Progress* progress = nullptr, PrintedBandListener* listener = nullptr);
    // As run(), but hands the pages to `deliver` in order, one at a time, and returns
    // their count: a long report written straight to a file never holds more than the
    // page being written. The laid-out bands wait in a temporary file until the page
    // count is known. Throws as run() does, and whatever `deliver` throws.
    int stream(const std::function<void(Page&&)>& deliver, Progress* progress = nullptr,
               PrintedBandListener* listener = nullptr);
    // Only tells `listener` of the bands, laying out no pages: a spreadsheet alone takes
    // the same memory however long the report. Throws as run() does.
    void tabulate(PrintedBandListener& listener, Progress* progress = nullptr);

private:
    // Pages to `deliver` when given, else none.
    int layOut(const std::function<void(Page&&)>* deliver, Progress* progress, PrintedBandListener* listener);

    ReportLayout m_layout;
    std::map<QString, Pipeline*> m_pipelines;
    std::map<QString, ElementHook> m_elementHooks;
    std::map<QString, BandHook> m_bandHooks;
    std::map<QString, TotalLineFilter> m_totalFilters;
    QDate m_printDate = QDate::currentDate();
};

}  // namespace report

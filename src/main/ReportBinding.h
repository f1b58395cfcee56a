#pragma once

#include "report/Page.h"
#include "report/ReportEngine.h"
#include "report/ReportRun.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace core {
class Dataset;
}
namespace report {
class Pipeline;
class Progress;
}  // namespace report

namespace veror {

// A statement's layout bound to its data: the pipelines it reads and the hooks the frame
// and the statement hang on its elements, bands and totals.
//
// The layout may be a template the user edited, and an edited template must never stop
// a statement from printing. So a hook whose element, band or total the layout lacks is
// simply left out, whatever kind of hook it is; a statement cannot tell the difference
// between a label the user deleted and one that prints empty. The names hooked are kept,
// so tests can check that the built-in layout has every one of them.
class ReportBinding : public report::ReportRun {
public:
    ReportBinding(const report::ReportLayout& layout, report::Progress* progress = nullptr);
    ReportBinding(const ReportBinding&) = delete;
    ReportBinding& operator=(const ReportBinding&) = delete;
    ~ReportBinding() override;

    const report::ReportLayout& layout() const override { return m_engine.layout(); }

    // A pipeline named `pipeline` over the table; the table must outlive the run.
    void addTable(const QString& pipeline, core::Dataset& table);
    void addPipeline(std::unique_ptr<report::Pipeline> pipeline);

    void setText(const QString& element, const QString& text);
    void onBeforePrint(const QString& element, report::ElementHook hook);
    void onBeforeBand(const QString& band, report::BandHook hook);
    void onTotalLine(const QString& total, report::TotalLineFilter filter);
    // The same for every element that carries the role.
    void setRoleText(const QString& role, const QString& text);
    void setRoleVisible(const QString& role, bool visible);

    // Every name a hook was asked for, present in the layout or not.
    const std::set<QString>& hookedNames() const { return m_hooked; }

    std::vector<report::Page> pages(report::PrintedBandListener* listener = nullptr) override;
    int stream(const std::function<void(report::Page&&)>& deliver,
               report::PrintedBandListener* listener = nullptr) override;
    void tabulate(report::PrintedBandListener& listener) override;

private:
    bool hasElement(const QString& name) const;
    bool hasBand(const QString& name) const;
    bool hasTotal(const QString& name) const;
    std::vector<QString> elementsWithRole(const QString& role) const;

    report::ReportEngine m_engine;
    report::Progress* m_progress;
    std::vector<std::unique_ptr<report::Pipeline>> m_pipelines;
    std::set<QString> m_hooked;
};

}  // namespace veror

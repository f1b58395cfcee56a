/*
 * Binds a report layout to its data and hooks, then runs the engine. A hook is registered only
 * when the layout has the element, band or total it names, so one piece of code can serve layouts
 * that leave those parts out. Role setters reach every named element with a role. Any Progress
 * given to the constructor goes to every run.
 */
#include "ReportBinding.h"

#include "report/DatasetPipeline.h"
#include "report/Pipeline.h"

#include <algorithm>

namespace veror {

namespace {

template <typename Accept>
bool anyElement(const report::ReportLayout& layout, Accept accept)
{
    // False for a layout with no bands or no elements.
    return std::any_of(layout.bands.begin(), layout.bands.end(), [&](const report::Band& band) {
        return std::any_of(band.elements.begin(), band.elements.end(), accept);
    });
}

}  // namespace

ReportBinding::ReportBinding(const report::ReportLayout& layout, report::Progress* progress)
    : m_engine(layout), m_progress(progress)
{}

ReportBinding::~ReportBinding() = default;

void ReportBinding::addTable(const QString& pipeline, core::Dataset& table)
{
    addPipeline(std::make_unique<report::DatasetPipeline>(pipeline, table));
}

void ReportBinding::addPipeline(std::unique_ptr<report::Pipeline> pipeline)
{
    // The engine gets only a reference, so the binding keeps the pipeline alive in m_pipelines for
    // as long as the binding itself.
    m_engine.addPipeline(*pipeline);
    m_pipelines.push_back(std::move(pipeline));
}

void ReportBinding::setText(const QString& element, const QString& text)
{
    // The text is captured by value, so the hook still holds it when printing runs after the
    // caller's string has gone.
    onBeforePrint(element, [text](report::ElementPrint& print) { print.text = text; });
}

void ReportBinding::onBeforePrint(const QString& element, report::ElementHook hook)
{
    // The name is recorded even when the layout lacks the element, while the engine only hears of
    // elements that exist.
    m_hooked.insert(element);
    if (hasElement(element))
        m_engine.onBeforePrint(element, std::move(hook));
}

void ReportBinding::onBeforeBand(const QString& band, report::BandHook hook)
{
    m_hooked.insert(band);
    if (hasBand(band))
        m_engine.onBeforeBand(band, std::move(hook));
}

void ReportBinding::onTotalLine(const QString& total, report::TotalLineFilter filter)
{
    m_hooked.insert(total);
    // Only an element of kind Total counts; a text element with the same name is ignored.
    if (hasTotal(total))
        m_engine.onTotalLine(total, std::move(filter));
}

void ReportBinding::setRoleText(const QString& role, const QString& text)
{
    // Each element with the role gets the text; a role no element carries does nothing.
    for (const QString& element : elementsWithRole(role))
        setText(element, text);
}

void ReportBinding::setRoleVisible(const QString& role, bool visible)
{
    for (const QString& element : elementsWithRole(role))
        onBeforePrint(element, [visible](report::ElementPrint& print) { print.visible = visible; });
}

std::vector<report::Page> ReportBinding::pages(report::PrintedBandListener* listener)
{
    // Runs the whole report and returns every page at once, unlike stream, which hands each page
    // to deliver.
    return m_engine.run(m_progress, listener);
}

int ReportBinding::stream(const std::function<void(report::Page&&)>& deliver, report::PrintedBandListener* listener)
{
    return m_engine.stream(deliver, m_progress, listener);
}

void ReportBinding::tabulate(report::PrintedBandListener& listener)
{
    m_engine.tabulate(listener, m_progress);
}

bool ReportBinding::hasElement(const QString& name) const
{
    return anyElement(layout(), [&](const report::Element& element) { return element.name == name; });
}

bool ReportBinding::hasTotal(const QString& name) const
{
    return anyElement(layout(), [&](const report::Element& element) {
        return element.name == name && element.kind == report::ElementKind::Total;
    });
}

bool ReportBinding::hasBand(const QString& name) const
{
    const auto& bands = layout().bands;
    return std::any_of(bands.begin(), bands.end(), [&](const report::Band& band) { return band.name == name; });
}

std::vector<QString> ReportBinding::elementsWithRole(const QString& role) const
{
    std::vector<QString> names;
    for (const report::Band& band : layout().bands)
        for (const report::Element& element : band.elements)
            if (element.role == role && !element.name.isEmpty())
                names.push_back(element.name);
    return names;
}

}  // namespace veror

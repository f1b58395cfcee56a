/*
 * Runs the generation shared by every statement form. The derived class computes its tables, then
 * the frame works on a copy of the layout: it fills the title and signature roles from the client
 * record, lets the statement bind, adds the observation pipeline and hands the report to the sink.
 * The layout starts as the built-in one and is replaced by the user's template when CARREGA_LAYOUT
 * finds the file. Each generation reads the client record again.
 */
#include "AnnexForm.h"

#include "FrameBlocks.h"
#include "FrameRoles.h"
#include "ReportBinding.h"

#include "core/DataModule.h"
#include "report/LayoutFile.h"
#include "report/RecordPipeline.h"
#include "report/ReportError.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace veror {

namespace {

// A layout with a line of its own for today's date writes the place and the date apart;
// one without writes them on one line, the period's last day with the place.
HeaderStyle headerStyleOf(const report::ReportLayout& layout)
{
    // The style depends only on whether some band holds an element with the Date role, which the
    // signatures block adds when its style is "today".
    for (const report::Band& band : layout.bands)
        for (const report::Element& element : band.elements)
            if (element.role == FrameRole::Date)
                return HeaderStyle::Today;
    return HeaderStyle::PeriodEnd;
}

}  // namespace

AnnexForm::AnnexForm(const StatementInfo& info, StatementServices& services, RunContext context)
    : m_info(info), m_services(services), m_context(std::move(context)), m_relatorio(builtInLayout(info))
{}

report::ReportLayout AnnexForm::builtInLayout(const StatementInfo& info)
{
    return loadBuiltInLayout(info.layout);
}

void AnnexForm::CARREGA_LAYOUT(const QString& templatePath)
{
    m_templatePath = templatePath;
    // A missing file keeps the layout already loaded and clears m_fromTemplate, so later layout
    // errors are not attributed to that path.
    m_fromTemplate = QFile::exists(templatePath);
    if (m_fromTemplate)
        m_relatorio = report::LayoutFile::load(templatePath, frameBlocks());
}

ClientRecord AnnexForm::qrCliente() const
{
    return ClientRecord::read(m_services.dm.Conexao());
}

ReportHeader AnnexForm::PREENCHE_CABECALHO() const
{
    return ReportHeader::PREENCHE_CABECALHO(qrCliente(), m_context, headerStyleOf(m_relatorio), period().last,
                                            m_services.today, m_info.groupNameAsEntity);
}

void AnnexForm::fillFrame(ReportBinding& report) const
{
    const ReportHeader header = PREENCHE_CABECALHO();
    const std::pair<const QString&, const QString&> texts[] = {
        {FrameRole::Entity, header.entity},
        {FrameRole::Reference, header.reference},
        {FrameRole::City, header.city},
        {FrameRole::Date, header.date},
        {FrameRole::AccountantName, header.accountantName},
        {FrameRole::AccountantOffice, header.accountantOffice},
        {FrameRole::MayorName, header.mayorName},
        {FrameRole::MayorOffice, header.mayorOffice},
        {FrameRole::OfficerName, header.officerName},
        {FrameRole::OfficerOffice, header.officerOffice},
    };
    for (const auto& [role, text] : texts)
        report.setRoleText(role, text);
    report.setRoleVisible(FrameRole::OfficerLine, header.officerLineVisible);
}

void AnnexForm::SpeedButton1Click()
{
    try {
        generate();
    } catch (const report::LayoutError& error) {
        // A template the user saved can be wrong in ways only binding finds (a field
        // that does not exist, a band taller than the page): say which file it is.
        if (!m_fromTemplate)
            throw;
        throw report::LayoutFileError(m_templatePath, QString(), error.message());
    }
}

void AnnexForm::showModal(QWidget*)
{
    // The base form has no window of its own, so the parent is unused and generation starts at
    // once.
    SpeedButton1Click();
}

void AnnexForm::generate()
{
    compute();
    // Working on a copy lets the observation move and shapeLayout change the layout without
    // touching m_relatorio, so every generation starts from the same layout.
    report::ReportLayout layout = withObservationLast(m_relatorio);
    shapeLayout(layout);
    ReportBinding report(layout, m_services.progress);
    fillFrame(report);
    bind(report);
    // An empty observation is passed as nullopt, never as an empty text.
    const std::optional<QString> observation =
        m_context.observation.isEmpty() ? std::nullopt : std::optional<QString>(m_context.observation);
    report.addPipeline(std::make_unique<report::RecordPipeline>(report::RecordPipeline::observation(observation)));
    // This is taken before printing, so hookedNames is set even when the sink throws.
    m_hookedNames = report.hookedNames();
    m_services.sink.print(m_info.name, report, m_context);
}

}  // namespace veror

#include "AnnexForm.h"

#include "FrameBlocks.h"

#include "core/DataModule.h"
#include "report/LayoutFile.h"
#include "report/RecordPipeline.h"
#include "report/ReportEngine.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace veror {

AnnexForm::AnnexForm(StatementServices& services, RunContext context, const QString& layoutResource)
    : m_services(services), m_context(std::move(context)), m_relatorio(loadBuiltInLayout(layoutResource))
{
}

void AnnexForm::CARREGA_LAYOUT(const QString& templatePath)
{
    m_templatePath = templatePath;
    if (QFile::exists(templatePath))
        m_relatorio = report::LayoutFile::load(templatePath);
}

ClientRecord AnnexForm::qrCliente() const
{
    return ClientRecord::read(m_services.dm.Conexao());
}

ReportHeader AnnexForm::PREENCHE_CABECALHO(HeaderStyle style, const QDate& periodEnd, bool substituteGroup) const
{
    return ReportHeader::PREENCHE_CABECALHO(qrCliente(), m_context, style, periodEnd, m_services.today,
                                            substituteGroup);
}

bool AnnexForm::hasElement(const QString& element) const
{
    for (const report::Band& band : m_relatorio.bands)
        for (const report::Element& candidate : band.elements)
            if (candidate.name == element)
                return true;
    return false;
}

void AnnexForm::setText(report::ReportEngine& engine, const QString& element, const QString& text) const
{
    if (hasElement(element))
        engine.onBeforePrint(element, [text](report::ElementPrint& print) { print.text = text; });
}

void AnnexForm::fillHeader(report::ReportEngine& engine, const ReportHeader& header, const HeaderLabels& labels) const
{
    const std::pair<const QString&, const QString&> texts[] = {
        {labels.entity, header.entity},
        {labels.reference, header.reference},
        {labels.city, header.city},
        {labels.date, header.date},
        {labels.accountantName, header.accountantName},
        {labels.accountantOffice, header.accountantOffice},
        {labels.mayorName, header.mayorName},
        {labels.mayorOffice, header.mayorOffice},
        {labels.officerName, header.officerName},
        {labels.officerOffice, header.officerOffice},
    };
    for (const auto& [element, text] : texts)
        setText(engine, element, text);
    if (hasElement(labels.officerLine)) {
        const bool visible = header.officerLineVisible;
        engine.onBeforePrint(labels.officerLine, [visible](report::ElementPrint& print) { print.visible = visible; });
    }
}

void AnnexForm::print(report::ReportEngine& engine, const QString& name)
{
    const std::optional<QString> observation =
        m_context.observation.isEmpty() ? std::nullopt : std::optional<QString>(m_context.observation);
    report::RecordPipeline obs = report::RecordPipeline::observation(observation);
    engine.addPipeline(obs);
    m_services.sink.deliver(name, engine.run(m_services.progress), m_context);
}

}  // namespace veror

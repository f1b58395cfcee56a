/*
 * Answers the statement dispatcher's questions from the batch options instead of from a window.
 * The year is read once at construction from the client record, the observation is read from the
 * database when the dispatcher asks for it, and the vínculo names come from nameVinculo, which has
 * to run before runContext so the context carries them. runStatement names the PDF file after the
 * entry and the month, then hands the entry to the registry.
 */
#include "BatchHost.h"

#include "PdfSink.h"

#include "core/DataModule.h"
#include "main/ClientRecord.h"
#include "main/MainWindowRules.h"
#include "main/OutputSettings.h"
#include "main/StatementRegistry.h"
#include "main/StatementRunner.h"
#include "main/TFrmPrincipalMV.h"

using namespace Qt::StringLiterals;

BatchHost::BatchHost(const BatchOptions& options, core::DataModule& dm, core::Prompter& prompter,
                     veror::StatementRegistry& registry, PdfSink& sink, veror::TypedValuesWindows& typedValues)
    : m_options(options), m_dm(dm), m_registry(registry), m_sink(sink), m_typedValues(typedValues),
      m_year(veror::ClientRecord::readWithYear(dm, prompter).year())
{}

bool BatchHost::nameVinculo(core::Prompter& prompter)
{
    fb::Connection& connection = m_dm.Conexao();
    // The group is looked up only when one was typed; the code lookup below also uses the typed
    // group.
    if (!m_options.vinculoGrupo.isEmpty()) {
        const auto name = veror::vinculoGroupName(connection, m_options.vinculoGrupo);
        if (!name) {
            prompter.inform(u"Atenção"_s, veror::noVinculoGroupMessage(m_options.vinculoGrupo),
                            core::MessageIcon::None);
            return false;
        }
        m_vinculoNames.group = *name;
    }
    if (!m_options.vinculoCodigo.isEmpty()) {
        const auto name = veror::vinculoCodeName(connection, m_options.vinculoGrupo, m_options.vinculoCodigo);
        if (!name) {
            prompter.inform(u"Atenção"_s, veror::noVinculoCodeMessage(m_options.vinculoGrupo, m_options.vinculoCodigo),
                            core::MessageIcon::None);
            return false;
        }
        m_vinculoNames.code = *name;
    }
    return true;
}

bool BatchHost::PEDE_OBSERVACAO(const veror::ObservationCodes& codes)
{
    // A missing observation leaves an empty text, and the answer is always true so the dispatch
    // goes on.
    m_observation = m_dm.readObservation(codes.ins, codes.anexo, m_year, m_options.month).value_or(QString());
    return true;
}

void BatchHost::typedValues(const QString& annex, bool)
{
    m_typedValues.editXml(annex, runContext(), false);
}

std::optional<bool> BatchHost::presetAnswer(veror::DispatchQuestion question) const
{
    switch (question) {
    case veror::DispatchQuestion::Annual: return m_options.annualAnyway;
    // A batch never opens the typed-values editor.
    case veror::DispatchQuestion::EditTypedValues: return false;
    case veror::DispatchQuestion::ZeroBalances: return m_options.zeroBalances;
    case veror::DispatchQuestion::Reallocations: return m_options.reallocations;
    }
    // Reached only for a value outside the four handled questions.
    return std::nullopt;
}

veror::RunContext BatchHost::runContext()
{
    veror::RunContext context;
    context.month = m_options.month;
    context.year = m_year;
    context.vinculo = {m_options.vinculoGrupo, m_options.vinculoCodigo};
    context.groupName = m_vinculoNames.group;
    context.codeName = m_vinculoNames.code;
    context.observation = m_observation;
    // ConfigReport fills the rest of the context; preview is set after it, so whatever the call
    // left there, a batch run never previews.
    veror::ConfigReport(context, m_dm.folders().programFolder(), m_dm.Conexao());
    context.preview = false;
    return context;
}

bool BatchHost::isAvailable(const QString& form) const
{
    return m_registry.isAvailable(form);
}

void BatchHost::runStatement(const veror::CatalogueEntry& entry, const QString& form, const veror::RunContext& context)
{
    // The slash of the key is replaced and the month is padded to two digits: key "13/1" in month
    // 3 gives "13-1-03.pdf".
    m_sink.setFileName(QString(entry.batchKey).replace(u'/', u'-') + u'-'
                       + QString::number(context.month).rightJustified(2, u'0') + u".pdf"_s);
    m_registry.run(entry, form, context);
}

#pragma once

#include "BatchRun.h"

#include "main/StatementDispatcher.h"

namespace core {
class DataModule;
class Prompter;
}  // namespace core
namespace veror {
class StatementRegistry;
class TypedValuesWindows;
}  // namespace veror
class PdfSink;

// The window's part in a batch run, played by the options.
class BatchHost : public veror::DispatchHost {
public:
    // What the vínculo's group and code are called, as the window shows them.
    struct VinculoNames {
        QString group;
        QString code;
    };

    BatchHost(const BatchOptions& options, core::DataModule& dm, core::Prompter& prompter,
              veror::StatementRegistry& registry, PdfSink& sink, veror::TypedValuesWindows& typedValues);

    // Looks up the names of the vínculo; false, with the window's message, when no
    // group or code begins with the typed text.
    bool nameVinculo(core::Prompter& prompter);
    const VinculoNames& vinculoNames() const { return m_vinculoNames; }
    void setVinculoNames(VinculoNames names) { m_vinculoNames = std::move(names); }

    std::optional<int> month() const override { return m_options.month; }
    int year() const override { return m_year; }
    void openMonthList() override {}
    bool PEDE_OBSERVACAO(const veror::ObservationCodes& codes) override;
    // The typed values are prepared for the period as the window would, never edited.
    void typedValues(const QString& annex, bool) override;
    std::optional<QString> chooseTypedValuesAnnex() override { return std::nullopt; }
    std::optional<bool> presetAnswer(veror::DispatchQuestion question) const override;
    void typedValuesIn14(const QString&) override {}
    veror::RunContext runContext() override;
    bool isAvailable(const QString& form) const override;
    void runStatement(const veror::CatalogueEntry& entry, const QString& form,
                      const veror::RunContext& context) override;

private:
    const BatchOptions& m_options;
    core::DataModule& m_dm;
    veror::StatementRegistry& m_registry;
    PdfSink& m_sink;
    veror::TypedValuesWindows& m_typedValues;
    int m_year;
    QString m_observation;
    VinculoNames m_vinculoNames;
};

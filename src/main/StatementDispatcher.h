#pragma once

#include "RunContext.h"
#include "StatementCatalogue.h"

#include "core/Prompter.h"

#include <QString>

#include <optional>

namespace veror {

// The questions a click may ask before its statement runs.
enum class DispatchQuestion {
    Annual,           // an annual statement out of December: compute anyway?
    EditTypedValues,  // "Deseja editar as informações?" of Anexos 06 and 24
    ZeroBalances,     // Anexo 02: print accounts with a zero balance?
    Reallocations,    // Anexo 18: print the reallocations?
};

// Everything a statement run needs from the program around it. The main window
// implements it with its controls and dialogs, the batch command line with options.
class DispatchHost {
public:
    virtual ~DispatchHost() = default;

    virtual std::optional<int> month() const = 0;  // the reference month, if chosen
    virtual int year() const = 0;                  // financial year of the client record
    virtual void openMonthList() = 0;              // drops the month list open

    // `PEDE_OBSERVACAO`: true when the user goes on to print.
    virtual bool PEDE_OBSERVACAO(const ObservationCodes& codes) = 0;
    // Opens the typed values of Anexo 06 or 24, edits them when asked, closes them.
    virtual void typedValues(const QString& annex, bool edit) = 0;
    // The chooser of annexes 08 and 09 ("8", "9" or nothing), then their typed values.
    virtual std::optional<QString> chooseTypedValuesAnnex() = 0;
    virtual void typedValuesIn14(const QString& annex) = 0;

    // An answer decided beforehand (the batch's options); none: the user is asked.
    virtual std::optional<bool> presetAnswer(DispatchQuestion) const { return std::nullopt; }
    // The selection with the output settings applied (`ConfigReport`).
    virtual RunContext runContext() = 0;
    virtual bool isAvailable(const QString& form) const = 0;
    // Creates the form, loads its template, generates and releases it.
    virtual void runStatement(const CatalogueEntry& entry, const QString& form, const RunContext& context) = 0;
};

// What a click on a statement box does: the month check, the annual question, the
// typed-values and option questions, the observation prompt, the form by year, the run.
// A declined question ends the click without a message.
class StatementDispatcher {
public:
    StatementDispatcher(DispatchHost& host, core::Prompter& prompter) : m_host(host), m_prompter(prompter) {}

    void click(const CatalogueEntry& entry);

    // "Sim" or "Não", as the forms receive the answers of Anexos 02 and 18.
    static QString answerText(bool yes);

private:
    bool monthChosen(const CatalogueEntry& entry);
    bool annualConfirmed(const CatalogueEntry& entry, int month);
    bool askTypedValuesEdit();
    // The host's preset answer, or the user's to the question.
    bool confirmed(DispatchQuestion question, const QString& title, const QString& text, core::Answer defaultAnswer,
                   core::MessageIcon icon = core::MessageIcon::Question);
    void chooseTypedValues();
    void runStatement(const CatalogueEntry& entry, int year);

    DispatchHost& m_host;
    core::Prompter& m_prompter;
};

}  // namespace veror

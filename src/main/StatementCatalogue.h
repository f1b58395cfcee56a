#pragma once

#include "MainWindowRules.h"

#include "core/Prompter.h"

#include <QString>

#include <optional>
#include <vector>

namespace veror {

// A value that changes with the financial year: `upTo` up to and including `pivot`,
// `after` from the year after it.
template <class T>
struct ByYear {
    T upTo;
    int pivot = 9999;
    T after;

    ByYear(T value) : upTo(value), after(std::move(value)) {}  // NOLINT: the same in every year
    ByYear(T upToPivot, int pivotYear, T afterPivot)
        : upTo(std::move(upToPivot)), pivot(pivotYear), after(std::move(afterPivot))
    {}
    const T& at(int year) const { return year > pivot ? after : upTo; }
};

// How a box checks that a month is chosen.
enum class MonthCheck {
    None,
    OpenList,     // the message, then the month list drops open
    MessageOnly,  // the message; the list stays closed
};

// The question asked when an annual statement runs out of December.
enum class AnnualQuestion {
    None,
    General,            // "Este Relatório é Anual...", default No; No cancels silently
    GeneralDefaultYes,  // the same with Yes as the default button (Anexo 13)
    HealthEducation,    // "Esse relatório é anual...", default No
};

enum class BoxAction {
    Statement,    // runs a statement form
    Message,      // shows a fixed message only
    TypedValues,  // the chooser of the typed values of annexes 08 and 09
    NoAction,     // shown disabled
};

// The typed-values question of Anexos 24 (before the observation) and 06 (after it).
enum class TypedValuesQuestion { None, Annex24, Annex06From2009 };

// The extra question of a statement, whose answer the form receives as "Sim"/"Não".
enum class OptionQuestion { None, ZeroBalances, Reallocations };

// The observation row's codes: instruction and annex ("13", "1").
struct ObservationCodes {
    QString ins;
    QString anexo;
    bool operator==(const ObservationCodes&) const = default;
};

struct Message {
    QString title;
    QString text;
    core::MessageIcon icon;
};

// The context menu of a box whose layout the user may redesign: the statement whose
// layout it edits and the template file it writes or deletes. A menu shared by two boxes
// edits the first box's statement in both.
struct LayoutMenu {
    ByYear<QString> form;
    ByYear<QString> file;
};

// One statement box of the main window, with everything a click needs.
struct CatalogueEntry {
    QString box = {};  // "CheckBox1"
    Page page = Page::LC101;
    QString caption = {};   // the box's caption
    QString batchKey = {};  // how the command line names it: "13/1", "14/8A", "ENS/2"...
    BoxAction action = BoxAction::Statement;
    MonthCheck monthCheck = MonthCheck::OpenList;
    AnnualQuestion annual = AnnualQuestion::None;
    ByYear<std::optional<ObservationCodes>> observation = std::optional<ObservationCodes>();
    ByYear<QString> form = QString();          // statement class; empty: none
    ByYear<QString> templateFile = QString();  // user layout file; empty: built-in only
    TypedValuesQuestion typedValues = TypedValuesQuestion::None;
    OptionQuestion option = OptionQuestion::None;
    bool modal = false;  // shown modally with buttons of its own (old Anexo 09 forms)
    std::optional<Message> message = std::nullopt;
    std::optional<LayoutMenu> layoutMenu = std::nullopt;
};

// Every box of every notebook page, in page order; the window and the command line
// both read it.
const std::vector<CatalogueEntry>& statementCatalogue();

const CatalogueEntry* findByBox(const QString& box);
// The box with this command-line key that belongs to a page shown in `year`.
const CatalogueEntry* findByBatchKey(const QString& key, int year);

// Pages the instruction list can show in a year.
bool pageShownInYear(Page page, int year);

}  // namespace veror

/*
 * Runs one click on a statement box of the catalogue, in a fixed order. Boxes that only show a
 * message, or open the typed-values chooser, end early. For a statement, the form's availability
 * is checked before anything else. Then come the month check, the annual question, the Anexo 24
 * typed values, the observation, and the Anexo 06 typed values from 2009 on. Last, the option
 * question is asked and the host runs the form. Every question goes through `confirmed`, so a host
 * with preset answers (the batch) runs the same path without asking anyone.
 */
#include "StatementDispatcher.h"

#include "core/Error.h"

using namespace Qt::StringLiterals;

namespace veror {

QString StatementDispatcher::answerText(bool yes)
{
    // Example: `answerText(false)` gives "Não", the text the forms compare against.
    return yes ? u"Sim"_s : u"Não"_s;
}

void StatementDispatcher::click(const CatalogueEntry& entry)
{
    // Only `BoxAction::Statement` falls through to the statement path below; the other actions
    // return from inside the switch.
    switch (entry.action) {
    case BoxAction::NoAction: return;
    case BoxAction::Message: m_prompter.inform(entry.message->title, entry.message->text, entry.message->icon); return;
    case BoxAction::TypedValues:
        if (monthChosen(entry))
            chooseTypedValues();
        return;
    case BoxAction::Statement: break;
    }
    // Checked before anything is asked or prepared: a statement that cannot run must not
    // leave typed-value files or observations behind.
    const int year = m_host.year();
    if (!m_host.isAvailable(entry.form.at(year)))
        throw core::Error(u"O demonstrativo \""_s + entry.caption + u"\" ainda não está disponível."_s);
    // `annualConfirmed` reads the month the host holds, which `monthChosen` has just checked.
    if (!monthChosen(entry) || !annualConfirmed(entry, *m_host.month()))
        return;
    // Anexo 24's typed values come before the observation prompt. Anexo 06's come after it, so
    // declining the observation skips them.
    if (entry.typedValues == TypedValuesQuestion::Annex24)
        m_host.typedValues(u"24"_s, askTypedValuesEdit());
    if (const auto& codes = entry.observation.at(year); codes && !m_host.PEDE_OBSERVACAO(*codes))
        return;
    // Example: for year 2008 the Anexo 06 question is skipped; for 2009 it is asked.
    if (entry.typedValues == TypedValuesQuestion::Annex06From2009 && year > 2008)
        m_host.typedValues(u"06"_s, askTypedValuesEdit());
    runStatement(entry, year);
}

bool StatementDispatcher::monthChosen(const CatalogueEntry& entry)
{
    // With `MonthCheck::None` the box passes even when no month is chosen.
    if (entry.monthCheck == MonthCheck::None || m_host.month())
        return true;
    m_prompter.inform(u"Atenção"_s, u"Escolha o Mês Referente !"_s, core::MessageIcon::Information);
    if (entry.monthCheck == MonthCheck::OpenList)
        m_host.openMonthList();
    return false;
}

bool StatementDispatcher::confirmed(DispatchQuestion question, const QString& title, const QString& text,
                                    core::Answer defaultAnswer, core::MessageIcon icon)
{
    // A preset answer skips the dialog, along with its title, text and default button.
    if (const std::optional<bool> preset = m_host.presetAnswer(question))
        return *preset;
    return m_prompter.ask(title, text, false, defaultAnswer, icon) == core::Answer::Yes;
}

bool StatementDispatcher::annualConfirmed(const CatalogueEntry& entry, int month)
{
    // December never asks. A month such as 6 asks only when the entry names an annual question.
    if (entry.annual == AnnualQuestion::None || month == 12)
        return true;
    if (entry.annual == AnnualQuestion::HealthEducation)
        return confirmed(DispatchQuestion::Annual, u"Atenção"_s,
                         u"Esse relatório é anual. Deseja calcular mesmo assim?"_s, core::Answer::No,
                         core::MessageIcon::None);
    // Only `GeneralDefaultYes` makes Yes the default button. `General` keeps No, so pressing Enter
    // declines.
    const core::Answer defaultAnswer =
        entry.annual == AnnualQuestion::GeneralDefaultYes ? core::Answer::Yes : core::Answer::No;
    return confirmed(DispatchQuestion::Annual, u"ATENÇÃO"_s, u"Este Relatório é Anual, Deseja Gera-lo Mesmo Assim?"_s,
                     defaultAnswer);
}

bool StatementDispatcher::askTypedValuesEdit()
{
    return confirmed(DispatchQuestion::EditTypedValues, u"ATENÇÃO"_s, u"Deseja editar as informações?"_s,
                     core::Answer::No);
}

void StatementDispatcher::chooseTypedValues()
{
    // Cancelling the chooser gives no annex, and nothing is opened.
    if (const auto annex = m_host.chooseTypedValuesAnnex())
        m_host.typedValuesIn14(*annex);
}

void StatementDispatcher::runStatement(const CatalogueEntry& entry, int year)
{
    const QString form = entry.form.at(year);
    // The context already carries the month, year, vínculo, observation and output settings. Only
    // `option` is overwritten here, and only for the two option questions; other entries keep
    // whatever the host set.
    RunContext context = m_host.runContext();
    if (entry.option == OptionQuestion::ZeroBalances)
        context.option = answerText(confirmed(DispatchQuestion::ZeroBalances, u"CONFIRMAÇÃO"_s,
                                              u"Deseja imprimir contas com saldo zerado?"_s, core::Answer::Yes));
    else if (entry.option == OptionQuestion::Reallocations)
        context.option = answerText(confirmed(DispatchQuestion::Reallocations, u"CONFIRMAÇÃO"_s,
                                              u"Deseja imprimir os remanejamentos?"_s, core::Answer::Yes));
    m_host.runStatement(entry, form, context);
}

}  // namespace veror

/*
 * Opens the typed-value windows on the data module's connection and folders, with the prompter,
 * the parent given by setParent and an error callback that passes window errors to the application
 * handler. editXml either shows its window modally or, when not editing, only opens and closes the
 * values without any widget. editIn14 always shows its window.
 */
#include "TypedValueWindows.h"

#include "core/AppException.h"
#include "core/DataModule.h"
#include "typed/InformationValues.h"
#include "typed/TfrmDigitacaoIN14.h"
#include "typed/TfrmDigitacaoXML.h"

void TypedValueWindows::editXml(const QString& annex, const veror::RunContext& context, bool edit)
{
    if (!edit) {
        // Prepared for the period without a window: a batch prepares them on its workers'
        // threads, where no window may be made.
        typed::InformationValues values(m_dm.Conexao(), m_dm.folders());
        values.AbrirXML(annex, context.year, context.month, context.vinculo.grupo, context.vinculo.codigo);
        values.FecharXML();
        return;
    }
    typed::TfrmDigitacaoXML window(
        m_dm.Conexao(), m_dm.folders(), m_prompter, [this](const std::exception& e) { m_handler.handle(e); }, m_parent);
    window.AbrirXML(annex, context.year, context.month, context.vinculo.grupo, context.vinculo.codigo);
    // exec blocks until the window closes; the window is local, so its callback capturing this
    // never outlives the object.
    window.exec();
}

void TypedValueWindows::editIn14(const QString& annex, int year, int month)
{
    typed::TfrmDigitacaoIN14 window(
        m_dm.Conexao(), m_dm.folders(), m_prompter, [this](const std::exception& e) { m_handler.handle(e); }, m_parent);
    window.AbrirXML(annex, year, month);
    window.exec();
}

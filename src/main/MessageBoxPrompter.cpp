/*
 * Shows core::Prompter messages and questions as modal QMessageBoxes over the window given to
 * setParent, translating the core icons and answers into Qt's and back.
 */
#include "MessageBoxPrompter.h"

#include <QMessageBox>

namespace veror {
namespace {

QMessageBox::Icon boxIcon(core::MessageIcon icon)
{
    switch (icon) {
    case core::MessageIcon::None: return QMessageBox::NoIcon;
    case core::MessageIcon::Warning: return QMessageBox::Warning;
    case core::MessageIcon::Error: return QMessageBox::Critical;
    case core::MessageIcon::Question: return QMessageBox::Question;
    // Information, and any value no case names, falls through to the Information icon below.
    case core::MessageIcon::Information: break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButton button(core::Answer answer)
{
    switch (answer) {
    case core::Answer::Yes: return QMessageBox::Yes;
    case core::Answer::No: return QMessageBox::No;
    // Cancel, and any value no case names, maps to the Cancel button.
    case core::Answer::Cancel: break;
    }
    return QMessageBox::Cancel;
}

}  // namespace

void MessageBoxPrompter::inform(const QString& title, const QString& text, core::MessageIcon icon)
{
    // The box lives on the stack, and exec() blocks until the user closes it.
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, m_parent);
    box.exec();
}

core::Answer MessageBoxPrompter::ask(const QString& title, const QString& text, bool withCancel,
                                     core::Answer defaultAnswer, core::MessageIcon icon)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(boxIcon(icon), title, text, buttons, m_parent);
    box.setDefaultButton(button(defaultAnswer));
    // exec() returns the standard button chosen; any result other than Yes or No is read as
    // Cancel.
    const int chosen = box.exec();
    if (chosen == QMessageBox::Yes)
        return core::Answer::Yes;
    return chosen == QMessageBox::No ? core::Answer::No : core::Answer::Cancel;
}

}  // namespace veror

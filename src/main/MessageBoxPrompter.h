/*
 * Puts core::Prompter's messages in modal message boxes, centred over the window set with
 * setParent, or with no owner when none is set.
 */
#pragma once

#include "core/Prompter.h"

class QWidget;

namespace veror {

// Message boxes over the program's window.
class MessageBoxPrompter : public core::Prompter {
public:
    // The widget is not owned here; it only becomes the owner of each box while that box is shown.
    void setParent(QWidget* parent) { m_parent = parent; }

    void inform(const QString& title, const QString& text, core::MessageIcon icon) override;
    core::Answer ask(const QString& title, const QString& text, bool withCancel, core::Answer defaultAnswer,
                     core::MessageIcon icon) override;

private:
    QWidget* m_parent = nullptr;
};

}  // namespace veror

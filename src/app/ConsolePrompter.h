#pragma once

#include "BatchConsole.h"

#include "core/Prompter.h"

// The prompter of batch runs: messages go to the error stream exactly as the window
// would show them; questions take their default answer (batch options decide the
// questions that matter before the run starts).
class ConsolePrompter : public core::Prompter {
public:
    explicit ConsolePrompter(BatchConsole& console) : m_console(console) {}

    void inform(const QString& title, const QString& text, core::MessageIcon icon) override;
    core::Answer ask(const QString& title, const QString& text, bool withCancel, core::Answer defaultAnswer,
                     core::MessageIcon icon) override;

private:
    BatchConsole& m_console;
};

/*
 * Asks whether to recalculate the month, with No as the default, and returns true only for Yes.
 */
#include "RestartQuestion.h"

using namespace Qt::StringLiterals;

namespace typed {

bool confirmRestart(core::Prompter& prompter)
{
    return prompter.ask(u"Deseja realmente recalcular o mês?"_s,
                        u"Os dados digitados manualmente desse mês serão perdidos!"_s, false, core::Answer::No)
        == core::Answer::Yes;
}

}  // namespace typed

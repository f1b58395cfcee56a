#pragma once

#include "core/Prompter.h"

namespace typed {

// The question before a period is rebuilt from the database or the previous month
// (Yes/No, No focused). True only on Yes.
bool confirmRestart(core::Prompter& prompter);

}  // namespace typed

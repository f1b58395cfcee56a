#pragma once

#include "core/Dataset.h"

#include <vector>

namespace veror {

// The rows of the installed procedures that match each payable left at year end against
// the bank balances of its binding, as the health and education registers read them: one
// row per account drawn on, the part no account covers on a row without account.
std::vector<core::FieldDef> payablesSplitFields();

}  // namespace veror

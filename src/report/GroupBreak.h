#pragma once

#include <core/Value.h>

#include <vector>

namespace report {

// The outermost group level whose key differs between two consecutive rows, -1 when
// the rows belong to the same innermost group. A change at one level breaks every
// level inside it too. Keys are listed outermost first and have the same length.
int firstChangedLevel(const std::vector<core::Value>& previousKeys, const std::vector<core::Value>& currentKeys);

}  // namespace report

/*
 * Finds, with std::mismatch, the first position where two rows' group keys differ, or returns -1
 * when every key matches.
 */
#include "GroupBreak.h"

#include <algorithm>

namespace report {

int firstChangedLevel(const std::vector<core::Value>& previousKeys, const std::vector<core::Value>& currentKeys)
{
    const auto [differs, unused] = std::mismatch(previousKeys.begin(), previousKeys.end(), currentKeys.begin());
    return differs == previousKeys.end() ? -1 : static_cast<int>(differs - previousKeys.begin());
}

}  // namespace report

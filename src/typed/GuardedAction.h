#pragma once

#include <exception>
#include <functional>

namespace typed {

// Runs an action the user started from a window and hands an exception it throws to
// `handler` (the program's error message), so that the window stays open; without a
// handler the exception goes on to the caller. True when the action ended without one.
bool runGuarded(const std::function<void(const std::exception&)>& handler, const std::function<void()>& action);

}  // namespace typed

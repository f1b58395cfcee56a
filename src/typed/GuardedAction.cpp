/*
 * Runs an action and, when a handler is given, passes a thrown std::exception to it instead of
 * letting it escape.
 */
#include "GuardedAction.h"

namespace typed {

bool runGuarded(const std::function<void(const std::exception&)>& handler, const std::function<void()>& action)
{
    // With no handler nothing is caught, so the exception reaches the caller.
    if (!handler) {
        action();
        return true;
    }
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        handler(e);
        return false;
    }
}

}  // namespace typed

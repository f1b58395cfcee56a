#pragma once

#include "Value.h"

#include <QString>

#include <utility>
#include <vector>

namespace core {

// A piece of a WHERE clause together with the parameters it names: what the user typed
// travels in `params`, never inside `text`.
struct SqlCondition {
    QString text;                                   // "" or " WHERE ..."/" AND ..."
    std::vector<std::pair<QString, Value>> params;  // name → value, for fb::Query::bind
};

}  // namespace core

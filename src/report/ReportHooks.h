#pragma once

#include "Row.h"

#include <core/Value.h>

#include <QString>

#include <functional>

namespace report {

// What an element is about to print; a hook may change any of it. A label or memo
// starts with its caption in `text`; a field, a memo on a field and a total start
// with their `value` and an empty `text`. After the hooks, a non-empty `text` prints
// as it stands, otherwise `value` is formatted with the element's mask.
struct ElementPrint {
    const Row& row;
    QString text;
    core::Value value;
    bool visible = true;
};

struct BandPrint {
    const Row& row;
    bool visible = true;
};

using ElementHook = std::function<void(ElementPrint&)>;
using BandHook = std::function<void(BandPrint&)>;
// Asked once per detail row for a total: false leaves the row out of it.
using TotalLineFilter = std::function<bool(const Row&)>;

}  // namespace report

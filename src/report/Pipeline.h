#pragma once

#include <core/Value.h>

#include <QString>

namespace report {

// The narrow door through which rows reach the engine: a named cursor over a table.
// The engine resolves field names to indexes once, then only moves the cursor and
// reads values by index.
class Pipeline {
public:
    virtual ~Pipeline() = default;

    virtual QString name() const = 0;
    virtual int fieldCount() const = 0;
    virtual QString fieldName(int field) const = 0;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // The current row's value; only valid while !eof().
    virtual const core::Value& value(int field) const = 0;

    // Index of a field by name, case-insensitive; -1 when absent.
    int findField(const QString& field) const;
};

}  // namespace report

#pragma once

#include "RunContext.h"
#include "StatementCatalogue.h"

#include <QString>

namespace veror {

// Creates, generates and releases statement forms by class name; the program's
// statements register with the implementation the application builds.
class StatementRunner {
public:
    virtual ~StatementRunner() = default;

    virtual bool isAvailable(const QString& form) const = 0;
    // Runs the statement for the context; the observation text is the one the user
    // confirmed (saved or not). Errors reach the caller.
    virtual void run(const CatalogueEntry& entry, const QString& form, const RunContext& context) = 0;
    // Opens the layout designer on the form's layout, saving to templatePath.
    virtual void editLayout(const QString& form, const QString& templatePath) = 0;
};

// The typed-value windows (Anexos 06 and 24, annexes 08 and 09 of IN 14).
class TypedValuesWindows {
public:
    virtual ~TypedValuesWindows() = default;
    virtual void editXml(const QString& annex, const RunContext& context, bool edit) = 0;
    virtual void editIn14(const QString& annex, int year, int month) = 0;
};

}  // namespace veror

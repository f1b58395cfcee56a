#pragma once

#include "TypedFile.h"

#include "core/Dataset.h"

#include <optional>

namespace typed {

// The table a typing window edits, bound to its file: read by open(), written back by
// save() and close(). A table that could not be read is not open, so nothing is ever
// written over a file that failed to load.
class BoundTable {
public:
    // Writes back and releases the table open before, if any, then reads `file`
    // (creating it when missing). When reading fails the error propagates and no
    // table is open.
    void open(const TypedFile& file);
    bool isOpen() const { return m_table.has_value(); }
    // The open table; a programming fault when none is open.
    core::Dataset& table();
    const TypedFile& file() const;

    // Writes the whole table (filter aside) back to its file; it stays open.
    void save() const;
    // save() and release. Nothing happens when no table is open. When writing fails the
    // error propagates and the table stays open, so the typed values are not lost.
    void close();

private:
    std::optional<TypedFile> m_file;
    std::optional<core::Dataset> m_table;
};

}  // namespace typed

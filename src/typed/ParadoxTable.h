#pragma once

#include "core/Dataset.h"

#include <QString>

namespace typed {

// A table file of the legacy desktop database format (Paradox ".DB"), such as the
// payroll system's export "C_ANEXO9.DB", read whole into a core::Dataset named after
// the file. Alpha fields become texts (in the file's code page, turned into Unicode),
// short, long and auto-increment fields integers, number and currency fields doubles;
// fields of other types are kept with no value.
//
// The file is only read. Whatever keeps it from being read whole raises core::Error
// with a Portuguese message that names the file: missing, held by another program (or
// not readable), not a Paradox table, or cut short.
class ParadoxTable {
public:
    static core::Dataset read(const QString& path);
};

}  // namespace typed

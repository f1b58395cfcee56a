#pragma once

#include "core/Dataset.h"

#include <QString>

#include <vector>

namespace typed {

// The shape of one typed-value file of the year data folder: its name, the fields of
// its table in file order (amounts are exact Decimal with two places, kept in the file
// as floating-point "r8" values; see core::XmlDataPacket) and the order the windows and
// statements read it in ("" when the reader chooses).
struct TypedFileDefinition {
    QString fileName;
    QString tableName;
    std::vector<core::FieldDef> fields;
    QString order;
};

// "MVIN14.XML": typed values of the education annexes 8 and 9, one block per annex,
// year and month.
const TypedFileDefinition& mvin14File();
// "MVIN13TC06.XML": contracts and tenders of Anexo 06, one block per year and month.
const TypedFileDefinition& mvin13tc06File();
// "MVIN13TC24.XML": securities of Anexo 24, one block for the year.
const TypedFileDefinition& mvin13tc24File();
// "MVX9.XML" (committed) and "MVX9B.XML" (paid): physical-financial results, one row
// per statement line and month. The statement orders them itself.
const TypedFileDefinition& mvx9File();
const TypedFileDefinition& mvx9bFile();

}  // namespace typed

#pragma once

#include "Porte.h"
#include "YearWriter.h"

#include <QString>

namespace kaldademo {

// Smallest and largest financial years the generator fills.
inline constexpr int FirstYear = 2003;
inline constexpr int LastYear = 2020;
// Ledger rows of the demo database when no size is asked for.
inline constexpr std::int64_t DefaultLedgerRows = 20'000;

// "KALDA" + year + ".FDB", the accounting system's file name for a financial year.
QString databaseFileName(int year);

// Creates the database file at `path` with the schema and fills it with the year of
// São José do Vale as large as `porte`, in one transaction. The same year, size and
// depth give the same rows. Beside it, the payroll export "C_ANEXO9.DB" of the year.
// Throws fb::Error when the file exists or a statement fails (the file then holds no
// data of the year).
WrittenYear generateDatabase(const QString& path, int year, std::int64_t ledgerRows, Porte porte = Porte::Pequeno);

}  // namespace kaldademo

#pragma once

#include "PhysicalFinancialBasis.h"
#include "PhysicalFinancialLines.h"

#include "core/Dataset.h"
#include "core/Folders.h"
#include "core/Prompter.h"
#include "typed/TypedFile.h"

namespace report {
class Progress;
}

namespace veror {

// The typed values of the physical-financial results ("MVX9.XML" or "MVX9B.XML" in the
// year data folder): one row per statement line and month. A month's lines are
// computed from the accounting data by its first recomputation and kept, with what the
// user typed over them, until the next one; the year-to-date figures and the total
// lines (group 4) are rebuilt from the file each time the month is shown.
//
// Every operation reads the file anew and writes it back whole; a file that cannot be
// read is never written.
class PhysicalFinancialResults {
public:
    PhysicalFinancialResults(const PhysicalFinancialBasis& basis, fb::Connection& connection,
                             const core::Folders& folders, int month, int year);

    typed::TypedFile file() const;
    // Whether the file holds lines of the month in groups 1 to 3.
    bool hasMonthLines() const;
    static bool holdsMonthLines(const core::Dataset& table, int month);

    // "Recalcular": when the month already has lines, asks before discarding what was
    // typed (false when the user keeps them); then replaces the month's rows by the
    // fixed lines and the fund's element lines with this month's amounts.
    bool recalcular(core::Prompter& prompter, report::Progress* progress);
    // `RECALCULA_ACUMULADO`: the month's year-to-date amounts and percentages, and its
    // total lines rebuilt (the other months keep theirs).
    void RECALCULA_ACUMULADO();

    // The month's lines of groups 1 to 3, and its total lines, in print order
    // (MES, GRUPO, LINHA; equal keys in the order stored).
    core::Dataset monthLines() const;
    core::Dataset monthTotals() const;

private:
    core::Dataset monthRows(bool totals) const;
    void appendTotals(core::Dataset& table) const;

    const PhysicalFinancialBasis& m_basis;
    PhysicalFinancialLines m_lines;
    const core::Folders& m_folders;
    int m_month;
    int m_year;
};

}  // namespace veror

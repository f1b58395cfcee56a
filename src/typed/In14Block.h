#pragma once

#include "core/Dataset.h"

#include <QString>

namespace fb {
class Connection;
}

namespace typed {

// A block of "MVIN14.XML": annex ("8" or "9"), year and month as the file keeps them,
// texts without leading zeros.
struct In14Period {
    QString anexo;
    QString ano;
    QString mes;

    bool contains(const core::Dataset& mvin14, int row) const;
};

// January: appends one row per line definition of MVE1 for the annex (GRUPO, ITEM =
// ORDEM, ESPECIFICACAO = NOME), every amount zero.
void appendLineDefinitions(fb::Connection& connection, core::Dataset& mvin14, const In14Period& period);

// Any other month: appends one row per row of the previous month of the same annex and
// year, whose accumulated amounts become the new month's amounts up to the previous
// month; the month's own and accumulated amounts start at zero. Nothing is appended
// when the previous month has no rows.
void carryPreviousMonth(core::Dataset& mvin14, const In14Period& period);

// Closing: for every visible row, EMPANO = EMPANT + EMPMES, LIQANO = LIQANT + LIQMES and
// PAGANO = PAGANT + PAGMES (a blank amount counts as zero).
void accumulateVisibleRows(core::Dataset& mvin14);

}  // namespace typed

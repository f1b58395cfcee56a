#pragma once

#include "core/Dataset.h"

namespace fb {
class Connection;
}

namespace typed {

// Fills the "MVIN13TC24.XML" table with the year's securities, one row per vínculo and
// account of class "333" (NMEMPRESA = account code " - " title):
// - an account with an opening balance (entries of 1 January) starts with it as
//   previous balance and nominal value;
// - the entries of every other day of the year then set the row's entries (debits)
//   and write-offs (credits), and its nominal value to the debits; an account with
//   movements but no opening balance gets a row of its own with previous balance 0.
// The current balance is always previous balance + entries - write-offs.
void prepararAnexo24(fb::Connection& connection, core::Dataset& mvin13tc24);

}  // namespace typed

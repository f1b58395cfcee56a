#pragma once

#include "core/Dataset.h"

namespace fb {
class Connection;
}

namespace typed {

// Appends to the "MVIN13TC06.XML" table one row per commitment of the month that goes
// to Anexo 06: commitments of budget lines (not extra-budgetary), neither reserve
// commitments ('RD') nor adjustments of one, of a value other than zero, whose tender text
// is not "DISPENSA ART. 24". The modality code comes from the tender text
// (modalidadeLicitacao); the contract number and date only when the commitment names a
// contract. ANO and MES take the block's year and month.
void prepararAnexo06(fb::Connection& connection, core::Dataset& mvin13tc06, int ano, int mes);

}  // namespace typed

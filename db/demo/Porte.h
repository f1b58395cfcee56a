#pragma once

#include <QString>

#include <optional>

namespace kaldademo {

// The size of the demo municipality: how many organs, units, allocations, bank
// accounts, creditors and revenue lines it has. The depth of its year (the number of
// daily ledger entries) is chosen apart.
enum class Porte { Pequeno, Medio, Grande };

// "pequeno", "medio", "grande" (the names of the command line), or nothing.
std::optional<Porte> porteFromName(const QString& name);
QString porteName(Porte porte);

// The breadth of a municipality of each size.
struct Breadth {
    int organs;              // of the executive power, the town council apart
    int unitsPerOrgan;       // most budget units of an organ (at least one)
    int actionsPerUnit;      // most projects and activities of a unit (at least one)
    int elementsPerAction;   // most elements an action spends on (at least two)
    int agreements;          // agreements received (convênios), one binding each
    int healthBlocks;        // SUS transfer blocks, one binding each
    int educationPrograms;   // federal education programmes besides the fund
    int assistanceBlocks;    // social assistance transfer blocks (0: no assistance fund)
    int accountsPerBinding;  // bank accounts of each binding (movement, investment, savings)
    int collectionAccounts;  // accounts that collect the local taxes
    int revenueDetail;       // sub-headings each detailed revenue line is split into
    int creditors;
    int restosPerAllocation;  // payables of earlier years on each restos a pagar allocation
};

const Breadth& breadth(Porte porte);

}  // namespace kaldademo

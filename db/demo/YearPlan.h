#pragma once

#include "Municipality.h"

#include <QDate>

#include <cstdint>
#include <vector>

namespace kaldademo {

// Everything that happens in the municipality's year, decided in memory before a row is
// written: allocations, commitments with their parts, revenue, payment orders,
// alterations, transfers. The writer (YearWriter) turns it into rows and ledger entries.
//
// Coherence holds by construction: each allocation's appropriation plus its alterations
// covers what is committed on it; a part is liquidated only after its commitment and
// paid only after its liquidation; the parts of a commitment add up to its value net of
// annulments; the revenue forecast equals the appropriations (the budget is balanced,
// the contingency reserve taking up the difference).

struct Allocation {
    int ficha = 0;
    int action = 0;  // index in the municipality's actions
    QString catec;   // empty for the extra-budgetary ones
    QString extra;   // "N" or "S"
    QString balco;
    Binding binding;
    std::int64_t committedCents = 0;
    std::int64_t alteredCents = 0;
    std::int64_t dotacCents = 0;
};

// One part of a commitment (NUMSUB 0 when the commitment has a single part).
struct CommitmentPart {
    int numsub = 0;
    std::int64_t cents = 0;
    QDate liquidated;  // null when not liquidated by 31 December
    QDate paid;        // null when not paid
    int order = 0;     // payment order, 0 when not paid
};

// A reduction of a commitment: a row of its own with a negative value.
struct Annulment {
    QDate date;
    std::int64_t cents = 0;  // positive, the amount taken off
};

struct Commitment {
    int pkemp = 0;
    int nempg = 0;
    int allocation = 0;  // index in YearPlan::allocations
    Binding binding;     // the resource it spends: its allocation's, now and then another of the unit's
    int codif = 0;
    QDate date;
    std::int64_t cents = 0;
    QString tpem;  // "OR", "ES", "GL", "AD", "RD"
    std::vector<Annulment> annulments;
    int reserve = 0;  // RESERVA.NUMRES, 0 for none
    int tender = -1;  // index of the tender modality, -1 for none
    bool restosAPagar = false;
    std::vector<CommitmentPart> parts;

    std::int64_t annulledCents() const
    {
        std::int64_t total = 0;
        for (const Annulment& annulment : annulments)
            total += annulment.cents;
        return total;
    }
};

struct RevenuePosting {
    int line = 0;  // index in the municipality's revenue lines
    QDate date;
    std::int64_t cents = 0;  // negative for deductions
    int account = 0;         // index in the municipality's bank accounts
};

struct PaymentOrder {
    int ordpg = 0;
    QDate date;
    Binding binding;
    bool paid = true;  // COMP "S"
    bool splitAcrossAccounts = false;
    bool outOfStep = false;  // apportionment one real short of the cheques
};

struct Alteration {
    int decree = 0;
    int allocation = 0;
    QDate date;
    std::int64_t cents = 0;
    int kind = 0;  // DESALD.IE
};

struct Decree {
    int number = 0;
    QDate date;
    QString history;
};

struct Transfer {
    int ntransf = 0;
    QDate date;
    int from = 0;  // index in the municipality's bank accounts
    int to = 0;
    std::int64_t cents = 0;
};

struct Reserve {
    int numres = 0;
    int allocation = 0;
    QDate date;
    std::int64_t cents = 0;
};

// How the net assets stood on 1 January, which decides the result-transfer rules the
// trial balance applies: a net asset position (ativo real líquido), uncovered
// liabilities (passivo real descoberto) above the net assets, or assets and
// liabilities that cancel out.
enum class NetPosition { NetAssets, Uncovered, Even };

struct YearPlan {
    int year = 0;
    NetPosition netPosition = NetPosition::NetAssets;
    std::vector<Allocation> allocations;
    std::vector<Commitment> commitments;
    std::vector<RevenuePosting> revenue;
    std::vector<std::int64_t> forecastCents;  // per revenue line; deductions negative
    std::vector<PaymentOrder> orders;
    std::vector<Decree> decrees;
    std::vector<Alteration> alterations;
    std::vector<Transfer> transfers;
    std::vector<Reserve> reserves;
};

// Tender modalities written into DESPES.LICIT.
const QStringList& tenderModalities();

// Plans the year so that the ledger gets at least about `ledgerRows` rows. The same
// municipality, year and size always give the same plan.
YearPlan planYear(const Municipality& municipality, std::int64_t ledgerRows);

}  // namespace kaldademo

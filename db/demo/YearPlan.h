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
// annulments.

struct Allocation {
    int ficha = 0;
    int action = 0;      // index in actions()
    QString catec;       // empty for the extra-budgetary ones
    QString extra;       // "N" or "S"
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
    QDate liquidated;   // null when not liquidated by 31 December
    QDate paid;         // null when not paid
    int order = 0;      // payment order, 0 when not paid
};

struct Commitment {
    int pkemp = 0;
    int nempg = 0;
    int allocation = 0;  // index in YearPlan::allocations
    int codif = 0;
    QDate date;
    std::int64_t cents = 0;
    QString tpem;        // "OR", "ES", "GL", "AD", "RD"
    std::int64_t annulledCents = 0;
    QDate annulled;
    int reserve = 0;     // RESERVA.NUMRES, 0 for none
    int tender = -1;     // index of the tender modality, -1 for none
    bool restosAPagar = false;
    std::vector<CommitmentPart> parts;
};

struct RevenuePosting {
    int line = 0;        // index in revenueLines()
    QDate date;
    std::int64_t cents = 0;  // negative for deductions
};

struct PaymentOrder {
    int ordpg = 0;
    QDate date;
    Binding binding;
    bool paid = true;        // COMP "S"
    bool splitAcrossAccounts = false;
    bool outOfStep = false;  // apportionment one real short of the cheques
};

struct Alteration {
    int decree = 0;
    int allocation = 0;
    QDate date;
    std::int64_t cents = 0;
    int kind = 0;            // DESALD.IE
};

struct Decree {
    int number = 0;
    QDate date;
    QString history;
};

struct Transfer {
    int ntransf = 0;
    QDate date;
    int from = 0;   // index in bankAccounts()
    int to = 0;
    std::int64_t cents = 0;
};

struct Reserve {
    int numres = 0;
    int allocation = 0;
    QDate date;
    std::int64_t cents = 0;
};

struct YearPlan {
    int year = 0;
    std::vector<Allocation> allocations;
    std::vector<Commitment> commitments;
    std::vector<RevenuePosting> revenue;
    std::vector<PaymentOrder> orders;
    std::vector<Decree> decrees;
    std::vector<Alteration> alterations;
    std::vector<Transfer> transfers;
    std::vector<Reserve> reserves;
};

// Tender modalities written into DESPES.LICIT.
const QStringList& tenderModalities();

// Plans the year so that the ledger gets at least about `ledgerRows` rows. The same
// year and size always give the same plan.
YearPlan planYear(int year, std::int64_t ledgerRows);

}  // namespace kaldademo

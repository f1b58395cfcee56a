#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 01 - Balancete do Razão from 2013: the accounting system keeps, per management
// unit, the month's opening balance, debits, credits and closing balance of every
// account of the court's chart. This form adds the units together (unit 0, the stored
// consolidation, is left out) and splits each signed balance into a debit and a credit
// column. The split is made unit by unit before adding, so an account in debit in one
// unit and in credit in another shows both amounts. The lines are the chart's as
// stored: no totals, no dropped lines.
class TFrmAnexo01_2013 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo01_2013(StatementServices& services, const RunContext& context);

    // Reads the month's balances into CdsRel without printing.
    void compute() override;
    // One row per account, ordered by code: UG (always 0), BALCO, TITCO, SISTEMA, TIPO,
    // D_C, SI_DB, SI_CR, MV_DB, MV_CR, SF_DB, SF_CR (credit columns positive).
    const core::Dataset& CdsRel() const { return m_CdsRel; }

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_CdsRel;
};

}  // namespace veror

#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Restos a pagar at 31 December: per budget unit, creditor and commitment, what the year
// leaves to pay and carries to the next. Anexo 10A lists the processed amounts
// (liquidated, not paid), Anexo 10B the non-processed ones (committed, not liquidated);
// both read the procedure SPX_MV_IN13_TC10, which takes the commitments as they stand at
// 31 December of the financial year whatever the reference month, and which in the last
// year of a mayoral term spreads the processed amounts over the bank accounts of their
// vínculo. The two statements differ only in the kind they ask of it and in their layout.
//
// The vínculo group and code go to the procedure as they are typed (without the blanks
// around them): it takes the commitments whose vínculo equals them, not by prefix.
class PayablesAtYearEnd : public AnnexForm {
public:
    // One row per commitment, or per bank account of a commitment split over several,
    // in print order: unit, creditor, commitment.
    const core::Dataset& QREMPENHOS() const { return m_qrEmpenhos; }
    void compute() override;

protected:
    // kind: "A" processed, "B" not processed.
    PayablesAtYearEnd(const StatementInfo& info, QString kind, StatementServices& services, const RunContext& context);

private:
    void bind(ReportBinding& report) override;

    QString m_kind;
    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

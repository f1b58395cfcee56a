#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// The restos a pagar of education left at 31 December (IN 14): each commitment of the
// slice not paid in full, with the bank accounts of its vínculo that cover it, as the
// installed procedure of the slice gives them (SPX_MV_IN14_TC06 own resources,
// SPX_MV_IN14_TC11 the fund). A commitment larger than what is left in an account goes
// on to the next one, each of its lines marked "*"; what no account covers prints
// without an account. The situation is that of 31 December whatever the reference month.
//
// The vínculo group and code go to the procedure as typed, without the blanks around
// them: it takes the commitments whose vínculo equals them, an empty one taking all.
class EducationPayablesAtYearEnd : public AnnexForm {
public:
    // One row per commitment, or per bank account of a commitment split over several,
    // by creditor and commitment.
    const core::Dataset& QREMPENHOS() const { return m_qrEmpenhos; }
    void compute() override;

protected:
    EducationPayablesAtYearEnd(const StatementInfo& info, QString procedure, StatementServices& services,
                               const RunContext& context);

private:
    void bind(ReportBinding& report) override;

    QString m_procedure;
    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

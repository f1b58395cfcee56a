#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// The restos a pagar of education paid in the month under the first education instruction
// (up to 2004): the payments of the period by payment order (VIEWVAPAG_ORDPG) of infant
// ("EI") and fundamental ("EF") commitments of earlier years (allocations whose balance
// account begins "3211"), each order placed by the account of its first cheque. Two
// annexes share the list: one takes the orders whose first cheque is drawn on a fund
// account ("FA"), the other those drawn on an education account ("EA").
// The main window's vínculo plays no part.
class EducationPayablesPaidByOrder : public AnnexForm {
public:
    // One row per payment of a commitment part by an order, in payment date order.
    const core::Dataset& QREMPENHOS() const { return m_qrEmpenhos; }
    void compute() override;

protected:
    // accountType: "FA" or "EA".
    EducationPayablesPaidByOrder(const StatementInfo& info, QString accountType, StatementServices& services,
                                 const RunContext& context);

private:
    void bind(ReportBinding& report) override;

    QString m_accountType;
    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

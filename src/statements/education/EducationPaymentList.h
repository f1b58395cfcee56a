#pragma once

#include "StatementCaptions.h"

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// The payments of the month of one slice of education spending, by process,
// project/activity, element, bank account and date, from the split of each payment by
// the account that paid it. Reserve commitments ("RD") are never expense. The members
// differ only in which budget lines and accounts they admit and in their captions.
class EducationPaymentList : public AnnexForm {
public:
    // One row per process, project/activity, element, account and date (exposed for the
    // tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

protected:
    // admission: an SQL condition over DESDIS (the budget line), DESPES (the commitment)
    // and DESCON (the paying account).
    EducationPaymentList(const StatementInfo& info, StatementCaptions captions, QString admission,
                         StatementServices& services, const RunContext& context);

    // The condition that the line's and the paying account's bindings exist, of the
    // binding type given (any type when empty).
    static QString bindingsOfType(const QString& type);

private:
    void bind(ReportBinding& report) override;

    const StatementCaptions m_captions;
    const QString m_admission;
    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

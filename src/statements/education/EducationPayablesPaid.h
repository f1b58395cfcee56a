#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// The restos a pagar of education paid in the month (IN 14): the payments of commitments
// of earlier years (allocations whose balance account begins "3211"), as the bank split of
// the payments (RATEIO_PAGAMENTO) gives them, one line per commitment part and account.
// Four annexes share the list and differ in the slice they take:
//   - the commitments: own-resource education ("EI" infant, "EF" fundamental) or the
//     fund's ("FM" teaching staff's pay, "FO" the rest);
//   - the paying account: one of the slice's own accounts ("EA" education, "FA" fund),
//     or any other, resources collected in the following year.
// An account without a type is not one of the slice's own: its payments go to the list
// of the other accounts, so that every payment of the slice is in one of the two.
// The main window's vínculo plays no part.
class EducationPayablesPaid : public AnnexForm {
public:
    enum class Commitments { OwnResources, Fund };
    enum class Accounts { OwnAccounts, OtherAccounts };

    // One row per payment of a commitment part from an account, in payment date order
    // (the fund's lists by resource first).
    const core::Dataset& QREMPENHOS() const { return m_qrEmpenhos; }
    void compute() override;

protected:
    EducationPayablesPaid(const StatementInfo& info, Commitments commitments, Accounts accounts,
                          StatementServices& services, const RunContext& context);

private:
    void bind(ReportBinding& report) override;
    QString sql() const;

    Commitments m_commitments;
    Accounts m_accounts;
    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

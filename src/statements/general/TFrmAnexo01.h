#pragma once

#include "TrialBalanceEntries.h"

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Which entries an account line of the trial balance sums: a class line only the
// entries of the class account itself ("1" → "100000"), a synthetic line its whole
// subtree ("11" → every code beginning with 11), an analytic line its own code.
struct AccountSelection {
    bool prefix = false;  // LIKE value%, otherwise = value
    QString value;

    bool matches(const QString& code) const { return prefix ? code.startsWith(value) : code == value; }
};

// Anexo 01 - Balancete do Razão, the monthly trial balance up to 2012: previous
// balance, the month's movement and the current balance of every account with entries
// and of every synthetic account, each balance on the side of the account's nature,
// with the total of each class taken from its second-level accounts.
class TFrmAnexo01 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo01(StatementServices& services, const RunContext& context);

    // The code a line prints: the account itself, or for a synthetic account (characters
    // 5 and 6 are "00") the prefix up to its last significant digit ("110000" → "11").
    static QString printedCode(const QString& balco);
    static AccountSelection selectionFor(const QString& printedCode);

    // The accounts list with its balances, as printed (exposed for the tests).
    const core::Dataset& qrAnalitico() const { return m_qrAnalitico; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;
    void readAccounts(const std::vector<std::pair<QString, core::Value>>& accountsWithEntries,
                      const std::vector<WorkingEntry>& computed);
    void fillBalances(const std::map<QString, AccountSums>& sums);

    core::Dataset m_qrAnalitico;
};

}  // namespace veror

#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"
#include "core/Decimal.h"

#include <optional>

namespace fb {
class Query;
}

namespace veror {

// How one fund revenue statement reads the books; the rest of the shape is common.
struct FundRevenueRules {
    // Every fund revenue code is listed, also one without a budget line (blank amounts);
    // otherwise only the codes that have a budget line.
    bool listsCodesWithoutBudgetLine = false;
    // The caption of the earnings row and which revenue budget lines it sums (a condition
    // on RECDIS).
    QString earningsCaption;
    QString earningsBudgetLines;
    // A line whose year-to-date amount is zero shows a share of 0,00 instead of a blank.
    bool zeroShareWhenNothingCollected = false;
    // The bank accounts that received the fund's money print above the revenues.
    bool listsBankAccounts = false;
    // Every posting of the database counts in the year's amount, whatever the month.
    bool wholeYear = false;
};

// The revenue of the education fund in the reference month (A) and from January to the
// month (B), with A as a percentage of B: one line per fund transfer code (1724...), a
// sub-total, the earnings on the fund's bank balances (1325...) and the total revenue.
//
// A code with several budget lines prints once, with the postings of all of them: a line
// per budget line would print the same amounts again and count them again in the
// sub-total.
class FundRevenue : public AnnexForm {
public:
    // `QREMPENHOS`: one row per fund transfer code, by code (exposed for the tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    // `Query1`: the single earnings row.
    const core::Dataset& query1() const { return m_query1; }
    // `QCONTA`: the bank accounts, empty when the statement does not list them.
    const core::Dataset& qConta() const { return m_qConta; }
    void compute() override;

protected:
    FundRevenue(const StatementInfo& info, FundRevenueRules rules, StatementServices& services,
                const RunContext& context);
    void bind(ReportBinding& report) override;

private:
    void readRevenueLines();
    void readEarnings();
    void readBankAccounts();
    std::optional<core::Decimal> lineShare(const core::Decimal& month, const core::Decimal& year) const;
    // The condition on a posting date `column` of the year's amounts; empty for the whole year.
    QString upToMonth(const QString& column) const;
    void bindDates(fb::Query& query) const;
    // The bank accounts, then the revenue lines: the rows the report walks, each printed
    // by the band of its section.
    void fillPrintedRows();

    const FundRevenueRules m_rules;
    core::Dataset m_qrEmpenhos;
    core::Dataset m_query1;
    core::Dataset m_qConta;
    core::Dataset m_printed;
};

}  // namespace veror

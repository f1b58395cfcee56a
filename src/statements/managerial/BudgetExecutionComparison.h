#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

#include <vector>

namespace veror {

// A key column of the comparison and the width it is kept at.
struct ComparisonKey {
    QString column;  // the DESDIS column: "ORGAO"
    int width;
};

// How one comparison groups the allocations: the installed procedure that sums them,
// the page's keys and name, and the line's key and name, as the procedure returns them.
struct ComparisonGrouping {
    QString procedure;                    // SPX_MV_GER_ANALISE_ORGAO
    std::vector<ComparisonKey> pageKeys;  // PODER, ORGAO
    QString pageName;                     // ORGAONOME
    ComparisonKey lineKey;                // PROGRAMA
    QString lineName;                     // PROGRAMANOME
};

// Quadro Comparativo para Análise da Execução Orçamentária: from 1 January to the end
// of the reference month, the budget fixed for each line of a grouping of the budgeted
// allocations, its alterations and updated value, what was committed, liquidated and
// paid, and the execution percentages. Each page of the grouping starts a new page.
//
// The figures come from the grouping's installed procedure: reserves (commitments of
// type "RD") and the commitments that adjust them are not expense and never count, nor
// do extra-budgetary allocations. No vínculo filter applies to the figures.
class BudgetExecutionComparison : public AnnexForm {
public:
    BudgetExecutionComparison(const StatementInfo& info, ComparisonGrouping grouping, StatementServices& services,
                              const RunContext& context);

    // One row per line, in page and line order (exposed for the tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    ComparisonGrouping m_grouping;
    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

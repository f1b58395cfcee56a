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

// How one comparison groups the allocations: the page's keys with the table naming
// them, and the line's key with its own.
struct ComparisonGrouping {
    std::vector<ComparisonKey> pageKeys;  // PODER, ORGAO
    QString pageNameTable;                // TABORGAO, keyed by the page keys
    QString pageName;                     // ORGAONOME
    ComparisonKey lineKey;                // PROGRAMA
    QString lineNameTable;                // TABPROGRAMA
    QString lineName;                     // PROGRAMANOME
};

// Quadro Comparativo para Análise da Execução Orçamentária: from 1 January to the end
// of the reference month, the budget fixed for each line of a grouping of the budgeted
// allocations, its alterations and updated value, what was committed, liquidated and
// paid, and the execution percentages. Each page of the grouping starts a new page.
//
// Reserves (commitments of type "RD") and the commitments that adjust them are not
// expense: they never count, nor do extra-budgetary allocations. No vínculo filter
// applies to the figures.
class BudgetExecutionComparison : public AnnexForm {
public:
    BudgetExecutionComparison(const StatementInfo& info, ComparisonGrouping grouping, StatementServices& services,
                              const RunContext& context);

    // One row per line, in page and line order (exposed for the tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;
    QString comparisonSql() const;

    ComparisonGrouping m_grouping;
    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

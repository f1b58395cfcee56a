#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

#include <span>
#include <utility>

namespace veror {

// A fixed line of an expense statement: its caption and the elements (a condition on
// DESPES.CATEC) it sums.
struct ElementLine {
    QString caption;
    QString elements;
};

// The fixed lines of the fund's 60 % share (the teaching staff's pay, budget lines 'FM')
// and of its 40 % share (other expenses of the schools, budget lines 'FO').
std::span<const ElementLine> teachingPayLines();
std::span<const ElementLine> otherExpenseLines();

// How one fund expense statement reads the books; the rest of the shape is common.
struct FundExpenseRules {
    QString share;                       // the budget lines' type: 'FM' (60 %) or 'FO' (40 %)
    std::span<const ElementLine> lines;  // the fixed lines, numbered from 1
    bool withLiquidations = false;       // the liquidated amounts have columns of their own
    // The annex of the line definitions and typed values ("8", "9"); empty when the lines
    // always come from the elements and the user is not asked.
    QString annex;
};

// Where the lines of a statement come from, as the user answers "Calcular por ?".
enum class LineSource { Elements, LineDefinitions, TypedValues };

// The fund's expense line by line, committed, (liquidated) and paid in the reference
// month and from January to it: the fixed element lines of the share and one line for
// every other element the share's budget lines committed; or one line per line
// definition of the annex (table MVE1); or the values typed for the annex and month.
//
// A reserve of appropriation ("RD") and the commitments that adjust one are left out of
// the committed amounts; their liquidations and payments count.
class FundExpenseByElement : public AnnexForm {
public:
    struct AmountKind;

    // `QREMPENHOS`: the lines in print order (exposed for the tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() override;

protected:
    FundExpenseByElement(const StatementInfo& info, FundExpenseRules rules, StatementServices& services,
                         const RunContext& context);

private:
    void bind(ReportBinding& report) override;
    // The user's answer to "Calcular por ?".
    LineSource CALCULAR_POR();
    // `INSERE`: appends a line whose amounts are the postings meeting `condition`, a
    // condition on DESPES and DESDIS.
    void INSERE(int linha, const QString& nome, const QString& condition);
    void insertElementLines();
    void insertLineDefinitions();
    void copyTypedValues();
    // The committed, liquidated or paid amount of the month and up to it.
    std::pair<core::Value, core::Value> amounts(const AmountKind& kind, const QString& condition);
    void startProgress(int lines);

    const FundExpenseRules m_rules;
    core::Dataset m_qrEmpenhos;
    int m_inserted = 0;
};

}  // namespace veror

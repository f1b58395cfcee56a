#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"
#include "core/Decimal.h"

#include <optional>

namespace veror {

// The revenue base of a minimum application (health or education): one line per row of a
// line-definition table of the accounting database (`anexo` '1'), in the order the
// database returns them, with what the line's revenues collected in the reference month
// (A), from January to that month (B), and A as a percentage of B. Which lines exist and
// which revenues each one sums are the accounting system's set-up, not this program's:
// a row's `FILTRO` is an SQL condition over RECEIT joined to RECDIS, empty for a heading.
class RevenueBase : public AnnexForm {
public:
    // The share of a month in its year-to-date amount, in percent with two decimals;
    // none when the year-to-date amount is zero (the cell prints blank).
    static std::optional<core::Decimal> share(const core::Decimal& month, const core::Decimal& year);

    // One row per line definition (exposed for the tests).
    const core::Dataset& qrReceitas() const { return m_qrReceitas; }
    void compute() override;

protected:
    // lineTable: the line-definition table ("MVS1", "MVE1").
    RevenueBase(const StatementInfo& info, QString lineTable, StatementServices& services, const RunContext& context);

private:
    void bind(ReportBinding& report) override;
    // `ADICIONA`: appends the line of one definition row.
    void ADICIONA(int ordem, const QString& nome, const QString& filtro);
    core::Decimal collected(const QString& monthComparison, const QString& filtro);

    const QString m_lineTable;
    core::Dataset m_qrReceitas;
};

}  // namespace veror

#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo XI B: the fund's (FUNDEB) budget lines of the whole year, by sub-function and
// project/activity, with what was authorised, committed, liquidated and paid on each.
// Annual: the year in the database, whatever the reference month; the vínculo chosen in
// the main window does not apply.
class TFrmEnsino11B : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmEnsino11B(StatementServices& services, const RunContext& context);

    // One row per fund budget line, in print order (exposed for the tests).
    const core::Dataset& QREMPENHOS() const { return m_QREMPENHOS; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_QREMPENHOS;
};

}  // namespace veror

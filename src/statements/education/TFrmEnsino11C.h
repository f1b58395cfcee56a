#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo XI C: the fund's (FUNDEB) money over the whole year, in three sections: the
// financial movement (opening balance, receipts, transfers from own resources,
// payments, expected and actual closing balance), the split between the teaching
// staff's pay and other expenses, and youth and adult education. The figures come from
// the installed procedure SPX_MV_IN22_TC11C, one call per section; the vínculo chosen in
// the main window does not apply.
class TFrmEnsino11C : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmEnsino11C(StatementServices& services, const RunContext& context);

    // The rows of the three sections one after the other, each with its section number
    // (`SECAO`) and title (`TITULO`) (exposed for the tests).
    const core::Dataset& sections() const { return m_sections; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;
    void appendSection(int section, const QString& title);

    core::Dataset m_sections;
};

}  // namespace veror

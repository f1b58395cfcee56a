#pragma once

#include "FundRevenue.h"

namespace veror {

// Anexo XI A (annual): the fund's revenue of the whole year in the database, with the
// bank accounts it arrived on, and the collection compared with the forecast of the
// fund's transfers, its complement and its earnings.
class TFrmEnsino11A : public FundRevenue {
public:
    static const StatementInfo Info;

    TFrmEnsino11A(StatementServices& services, const RunContext& context);

    // `QryComparativo`: the three comparison rows in SEQ order (exposed for the tests).
    const core::Dataset& qryComparativo() const { return m_qryComparativo; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_qryComparativo;
};

}  // namespace veror

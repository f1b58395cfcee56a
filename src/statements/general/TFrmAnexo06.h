#pragma once

#include "ContractsAndTenders.h"

namespace veror {

// Anexo 06 up to 2008: the roll of contracts and tenders read from the commitments of
// the month. Listed are the commitments of budget lines (not extra-budgetary) of a
// positive value that carry a tender text other than a bare "DISPENSA", are not reserve
// commitments ('RD') and do not adjust one; each is printed on its date as tender and
// contract date, with the modality code of its tender text (tenderModality).
class TFrmAnexo06 : public ContractsAndTenders {
public:
    static const StatementInfo Info;

    TFrmAnexo06(StatementServices& services, const RunContext& context);

    // `qrLicitacoes`: the lines, ordered by date and process.
    const core::Dataset& qrLicitacoes() const { return lines(); }
    void compute() override;

private:
    QString licitacoesSql(const QString& vinculoCondition) const;
};

}  // namespace veror

#pragma once

#include "Amendment29Statement.h"

namespace veror {

// Anexo 04 SD - Especificação das Despesas Realizadas - Saúde: the health commitments of
// the month (allocations classified in function 10), by date and number, with the
// agreement whose binding they spend, if any. An annulment is a commitment of its own
// with a negative value and prints as such.
//
// Left out: reserves of appropriation ("RD") and the commitments that adjust one, which
// are no expense, and commitments whose binding is of restos a pagar ("RP").
class TFrmAnexo04SD : public Amendment29Statement {
public:
    static const StatementInfo Info;

    TFrmAnexo04SD(StatementServices& services, const RunContext& context);

private:
    QString sql() const override;
    void bindPeriod(fb::Query& query) const override;
};

}  // namespace veror

#pragma once

#include "Amendment29Statement.h"

namespace veror {

// The payments of the month on the amendment-29 page (Anexos 02 and 03 SD): one line per
// payment of a commitment, or of one of its parts, within a paid order, by day and
// commitment number, with the bank account of the order's first cheque as the source
// of funds. The two statements differ only in the allocations whose payments they list.
class Amendment29Payments : public Amendment29Statement {
protected:
    // allocations: the SQL condition on DESDIS that picks the allocations listed.
    Amendment29Payments(const StatementInfo& info, QString allocations, StatementServices& services,
                        const RunContext& context);

private:
    QString sql() const override;
    void bindPeriod(fb::Query& query) const override;
    void bindLines(ReportBinding& report) const override;

    const QString m_allocations;
};

}  // namespace veror

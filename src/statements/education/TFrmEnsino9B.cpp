/*
 * Describes Anexo 09.B on PhysicalFinancialForm using the paid basis. It shares the layout
 * ensino9.json with Anexo 09.A, which differs from it only in taking the committed basis.
 */
#include "TFrmEnsino9B.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino9B::Info = {.form = u"TFrmEnsino9B"_s,
                                          .layout = u":/layouts/ensino9.json"_s,
                                          .name = u"Ensino Anexo 09.B"_s,
                                          .period = PeriodRule::Calendar,
                                          .groupNameAsEntity = false};

TFrmEnsino9B::TFrmEnsino9B(StatementServices& services, const RunContext& context)
    : PhysicalFinancialForm(Info, PhysicalFinancialBasis::Paid, services, context)
{}

}  // namespace veror

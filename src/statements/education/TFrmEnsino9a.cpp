/*
 * Describes Anexo 09.A on PhysicalFinancialForm using the committed basis. Only the basis, form
 * key and name set it apart from Anexo 09.B, which shares its layout.
 */
#include "TFrmEnsino9a.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmEnsino9a::Info = {.form = u"TFrmEnsino9a"_s,
                                          .layout = u":/layouts/ensino9.json"_s,
                                          .name = u"Ensino Anexo 09.A"_s,
                                          .period = PeriodRule::Calendar,
                                          .groupNameAsEntity = false};

TFrmEnsino9a::TFrmEnsino9a(StatementServices& services, const RunContext& context)
    : PhysicalFinancialForm(Info, PhysicalFinancialBasis::Committed, services, context)
{}

}  // namespace veror

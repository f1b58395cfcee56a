#include "TFrmSaude16_2005.h"

#include "HiddenColumns.h"
#include "statements/base/PayablesSplitFields.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

// The lines of a commitment spread over several accounts share creditor and commitment:
// they print in the order the procedure took the accounts, the part no account covers last.
const QString EmpenhosSql = u"SELECT * FROM SPX_MV_IN14_TC16(:VINGRUPO, :VINCODIGO) "
                            u"ORDER BY OUT_FORNECEDOR, OUT_EMPENHO, NULLIF(OUT_CONTA, '') NULLS LAST"_s;

}  // namespace

const StatementInfo TFrmSaude16_2005::Info = {.form = u"TFrmSaude16_2005"_s,
                                              .layout = u":/layouts/saude16.json"_s,
                                              .name = u"Saúde Anexo 16"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmSaude16_2005::TFrmSaude16_2005(StatementServices& services, const RunContext& context)
    : HealthExpenseForm(Info, EmpenhosSql, payablesSplitFields(), services, context)
{}

void TFrmSaude16_2005::shapeLayout(report::ReportLayout& layout) const
{
    if (hidesResourceColumns())
        closeUpColumns(layout, {u"OUT_FONTERECURSO"_s, u"OUT_DATA"_s});
}

}  // namespace veror

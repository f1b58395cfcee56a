#include "TFrmSaude16_2005.h"

#include "HiddenColumns.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// The lines of a commitment spread over several accounts share creditor and commitment:
// they print in the order the procedure took the accounts, the part no account covers last.
const QString EmpenhosSql = u"SELECT * FROM SPX_MV_IN14_TC16(:VINGRUPO, :VINCODIGO) "
                            u"ORDER BY OUT_FORNECEDOR, OUT_EMPENHO, NULLIF(OUT_CONTA, '') NULLS LAST"_s;

std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"OUT_CNPJ"_s, FieldType::String, 18},
        {u"OUT_FORNECEDOR"_s, FieldType::String, 50},
        {u"OUT_PROCESSO"_s, FieldType::String, 20},
        {u"OUT_EMPENHO"_s, FieldType::String, 20},
        {u"OUT_DATA"_s, FieldType::Date},
        {u"OUT_FUNCIONAL"_s, FieldType::String, 21},
        {u"OUT_FONTERECURSO"_s, FieldType::String, 40},
        {u"OUT_UNIDADE"_s, FieldType::String, 70},
        {u"OUT_VLINSCRITO"_s, FieldType::Decimal, 15, 2},
        {u"OUT_BANCO"_s, FieldType::String, 3},
        {u"OUT_AGENCIA"_s, FieldType::String, 6},
        {u"OUT_CONTA"_s, FieldType::String, 12},
    };
}

}  // namespace

const StatementInfo TFrmSaude16_2005::Info = {.form = u"TFrmSaude16_2005"_s,
                                              .layout = u":/layouts/saude16.json"_s,
                                              .name = u"Saúde Anexo 16"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmSaude16_2005::TFrmSaude16_2005(StatementServices& services, const RunContext& context)
    : HealthExpenseForm(Info, EmpenhosSql, empenhosFields(), services, context)
{}

void TFrmSaude16_2005::bind(ReportBinding& report)
{
    if (hidesResourceColumns())
        hideColumns(report, {u"OUT_FONTERECURSO"_s, u"OUT_DATA"_s});
    HealthExpenseForm::bind(report);
}

}  // namespace veror

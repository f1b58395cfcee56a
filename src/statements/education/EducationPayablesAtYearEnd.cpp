#include "EducationPayablesAtYearEnd.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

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
        {u"OUT_UNIDADE"_s, FieldType::String, 60},
        {u"OUT_VLINSCRITO"_s, FieldType::Decimal, 15, 2},
        {u"OUT_BANCO"_s, FieldType::String, 3},
        {u"OUT_AGENCIA"_s, FieldType::String, 6},
        {u"OUT_CONTA"_s, FieldType::String, 12},
    };
}

}  // namespace

EducationPayablesAtYearEnd::EducationPayablesAtYearEnd(const StatementInfo& info, QString procedure,
                                                       StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_procedure(std::move(procedure)),
      m_qrEmpenhos(u"QREMPENHOS"_s, empenhosFields())
{}

// The lines of a commitment split over several accounts share creditor and commitment:
// they print in the order the procedure took the accounts (by account, the part no
// account covers last).
void EducationPayablesAtYearEnd::compute()
{
    fb::Query query(services().dm.Conexao(),
                    u"SELECT * FROM "_s + m_procedure
                        + u"(:VINGRUPO, :VINCODIGO) "
                          u"ORDER BY OUT_FORNECEDOR, OUT_EMPENHO, NULLIF(OUT_CONTA, '') NULLS LAST"_s);
    query.bind(u"VINGRUPO"_s, context().vinculo.grupo.trimmed())
        .bind(u"VINCODIGO"_s, context().vinculo.codigo.trimmed())
        .execute();
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
}

void EducationPayablesAtYearEnd::bind(ReportBinding& report)
{
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

/*
 * Fills the QREMPENHOS table of the year-end payables statements from the procedure
 * SPX_MV_IN13_TC10, passing it the statement's kind and the run's vínculo group and code.
 * compute() replaces the table's rows with the procedure's result, sorted by unit, creditor,
 * commitment and bank account, and leaves the cursor on the first row; bind() hands that same
 * table to the report.
 */
#include "PayablesAtYearEnd.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// The lines of a commitment spread over several bank accounts share unit, creditor and
// commitment: they print in the order the procedure took the accounts (by account, the
// part no account covers last).
const QString EmpenhosSql = u"SELECT * FROM SPX_MV_IN13_TC10(:ANEXO, :VINGRUPO, :VINCODIGO) "
                            u"ORDER BY OUT_UNIDADE, OUT_FORNECEDOR, OUT_EMPENHO, NULLIF(OUT_CONTA, '') NULLS LAST"_s;

// The table's columns: OUT_VLINSCRITO is the only amount, kept at two decimals; the rest are text.
std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"OUT_CNPJ"_s, FieldType::String, 18},           {u"OUT_FORNECEDOR"_s, FieldType::String, 50},
        {u"OUT_PROCESSO"_s, FieldType::String, 20},       {u"OUT_EMPENHO"_s, FieldType::String, 20},
        {u"OUT_FONTERECURSO"_s, FieldType::String, 40},   {u"OUT_UNIDADE"_s, FieldType::String, 70},
        {u"OUT_VLINSCRITO"_s, FieldType::Decimal, 15, 2}, {u"OUT_BANCO"_s, FieldType::String, 3},
        {u"OUT_AGENCIA"_s, FieldType::String, 6},         {u"OUT_CONTA"_s, FieldType::String, 12},
    };
}

}  // namespace

PayablesAtYearEnd::PayablesAtYearEnd(const StatementInfo& info, QString kind, StatementServices& services,
                                     const RunContext& context)
    : AnnexForm(info, services, context), m_kind(std::move(kind)), m_qrEmpenhos(u"QREMPENHOS"_s, empenhosFields())
{}

void PayablesAtYearEnd::compute()
{
    fb::Query query(services().dm.Conexao(), EmpenhosSql);
    query.bind(u"ANEXO"_s, m_kind)
        .bind(u"VINGRUPO"_s, context().vinculo.grupo.trimmed())
        .bind(u"VINCODIGO"_s, context().vinculo.codigo.trimmed())
        .execute();
    // Emptying first makes a second compute() replace the earlier rows instead of adding to them.
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    // Back on the first row, so whoever reads the table next starts at the top.
    m_qrEmpenhos.first();
}

void PayablesAtYearEnd::bind(ReportBinding& report)
{
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

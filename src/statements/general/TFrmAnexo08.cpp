/*
 * Runs SPX_MV_IN13_TC08 for the vínculo group and code and the period's last day, and copies its
 * rows into qrEmpenhos. bind only registers that table, so what prints is whatever compute last
 * loaded.
 */
#include "TFrmAnexo08.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// There is no ORDER BY here, so the rows keep the order in which the procedure returns them.
const QString EmpenhosSql = u"SELECT * FROM SPX_MV_IN13_TC08(:VINGRUPO, :VINCODIGO, :DTFINAL)"_s;

std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"OUT_RESPONSAVEL"_s, FieldType::String, 50},     {u"OUT_PROCESSO"_s, FieldType::String, 20},
        {u"OUT_DTRESPONSABILIDADE"_s, FieldType::Date},    {u"OUT_NTRESPONSABILIDADE"_s, FieldType::String, 50},
        {u"OUT_CONCEDIDO"_s, FieldType::Decimal, 15, 2},   {u"OUT_PRESTADO"_s, FieldType::Decimal, 15, 2},
        {u"OUT_INSCRITO"_s, FieldType::Decimal, 15, 2},    {u"OUT_DTRESSARCIMENTO"_s, FieldType::Date},
        {u"OUT_NTRESSARCIMENTO"_s, FieldType::String, 30},
    };
}

}  // namespace

const StatementInfo TFrmAnexo08::Info = {
    .form = u"TFrmAnexo08"_s, .layout = u":/layouts/anexo08.json"_s, .name = u"Anexo 08"_s};

TFrmAnexo08::TFrmAnexo08(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrEmpenhos(u"qrEmpenhos"_s, empenhosFields())
{}

void TFrmAnexo08::compute()
{
    fb::Query query(services().dm.Conexao(), EmpenhosSql);
    query.bind(u"VINGRUPO"_s, context().vinculo.grupo.trimmed())
        .bind(u"VINCODIGO"_s, context().vinculo.codigo.trimmed())
        .bind(u"DTFINAL"_s, period().last)
        .execute();
    // Emptied so a repeated compute replaces the rows; each run calls the procedure again.
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    // Moves the cursor back to the first row for the report.
    m_qrEmpenhos.first();
}

void TFrmAnexo08::bind(ReportBinding& report)
{
    report.addTable(u"qrEmpenhos"_s, m_qrEmpenhos);
}

}  // namespace veror

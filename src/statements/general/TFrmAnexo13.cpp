/*
 * Reads the warehouse inventory from SPX_MV_IN13_TC13 into qrAnalitico, for the vínculo's
 * destination and the period's first and last days, sorted by description. It then hands that
 * table to the report. destino turns the typed group into the procedure's destination parameter.
 */
#include "TFrmAnexo13.h"

#include "core/DataModule.h"
#include "core/Funcoes.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// The ORDER BY applies to the procedure's rows and gives the description order the table keeps.
const QString AnaliticoSql = u"SELECT * FROM SPX_MV_IN13_TC13(:DESTINO, :INICIO, :FIM)\nORDER BY OUT_DESCRICAO"_s;

std::vector<core::FieldDef> analiticoFields()
{
    return {
        {u"OUT_CODIGO"_s, FieldType::String, 11},         {u"OUT_DESCRICAO"_s, FieldType::String, 50},
        {u"OUT_UNIDMEDIDA"_s, FieldType::String, 5},      {u"OUT_QTSALDOATUAL"_s, FieldType::Decimal, 18, 3},
        {u"OUT_VLUNITARIO"_s, FieldType::Decimal, 18, 4}, {u"OUT_VLSALDOATUAL"_s, FieldType::Decimal, 15, 2},
    };
}

}  // namespace

const StatementInfo TFrmAnexo13::Info = {.form = u"TFrmAnexo13"_s,
                                         .layout = u":/layouts/anexo13.json"_s,
                                         .name = u"Anexo 13"_s,
                                         .period = PeriodRule::YearToDate,
                                         .groupNameAsEntity = false};

TFrmAnexo13::TFrmAnexo13(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrAnalitico(u"qrAnalitico"_s, analiticoFields())
{}

QString TFrmAnexo13::destino(const QString& vinculoGroup)
{
    // A blank or whitespace-only group gives a null string; any other group goes to ZEROS_ESQUERDA
    // as typed, untrimmed.
    return vinculoGroup.trimmed().isEmpty() ? QString() : core::ZEROS_ESQUERDA(vinculoGroup, 9);
}

void TFrmAnexo13::compute()
{
    fb::Query query(services().dm.Conexao(), AnaliticoSql);
    query.bind(u"DESTINO"_s, destino(context().vinculo.grupo))
        .bind(u"INICIO"_s, period().first)
        .bind(u"FIM"_s, period().last)
        .execute();
    // Emptied so a repeated compute replaces the rows.
    m_qrAnalitico.emptyTable();
    fb::appendRows(query, m_qrAnalitico);
    m_qrAnalitico.first();
}

void TFrmAnexo13::bind(ReportBinding& report)
{
    report.addTable(u"qrAnalitico"_s, m_qrAnalitico);
}

}  // namespace veror

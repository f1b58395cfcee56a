/*
 * Lists into QREMPENHOS the credit decrees SPX_MV_IN13_TC18 returns for the vínculo, optionally
 * only the rows whose OUT_REMANEJAMENTO reads 'Não'. bind sets the report's reference and date
 * frame texts from the year and the period's last day.
 */
#include "TFrmAnexo18.h"

#include "core/DataModule.h"
#include "core/DateText.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/FrameRoles.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

core::FieldDef money(const QString& name)
{
    return {name, FieldType::Decimal, 18, 2};
}

std::vector<core::FieldDef> decreeFields()
{
    return {
        {u"OUT_NRDECRETO"_s, FieldType::Integer},
        {u"OUT_DTDECRETO"_s, FieldType::Date},
        {u"OUT_NRLEI"_s, FieldType::Integer},
        {u"OUT_DTLEI"_s, FieldType::Date},
        money(u"OUT_DESTINO_SUPLEMENTAR"_s),
        money(u"OUT_DESTINO_ESPECIAL"_s),
        money(u"OUT_DESTINO_EXTRAORDINARIO"_s),
        money(u"OUT_ORIGEM_SUPERAVIT"_s),
        money(u"OUT_ORIGEM_EXCESSO"_s),
        money(u"OUT_ORIGEM_ANULACAO"_s),
        money(u"OUT_ORIGEM_OPERACAO"_s),
        money(u"OUT_ORIGEM_VINCULADO"_s),
        {u"OUT_REMANEJAMENTO"_s, FieldType::String, 3},
    };
}

}  // namespace

// The date printed under the city is the reference month's last day.
const StatementInfo TFrmAnexo18::Info = {.form = u"TFrmAnexo18"_s,
                                         .layout = u":/layouts/anexo18.json"_s,
                                         .name = u"Anexo 18"_s,
                                         .period = PeriodRule::Calendar};

// The dataset is named QREMPENHOS in capitals, the same name bind registers it under.
TFrmAnexo18::TFrmAnexo18(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_QREMPENHOS(u"QREMPENHOS"_s, decreeFields())
{}

void TFrmAnexo18::compute()
{
    // The procedure takes the vínculo as typed, without blanks, and matches it exactly.
    QString sql = u"SELECT * FROM SPX_MV_IN13_TC18(:GRUPO, :CODIGO)"_s;
    // Only the exact option text "Não" narrows the list, to rows whose OUT_REMANEJAMENTO is 'Não';
    // any other option, empty included, keeps every row.
    if (context().option == u"Não"_s)
        sql += u" WHERE OUT_REMANEJAMENTO = 'Não'"_s;
    fb::Query query(services().dm.Conexao(), sql);
    query.bind(u"GRUPO"_s, context().vinculo.grupo.trimmed())
        .bind(u"CODIGO"_s, context().vinculo.codigo.trimmed())
        .execute();
    // Emptied so a repeated compute replaces the rows.
    m_QREMPENHOS.emptyTable();
    fb::appendRows(query, m_QREMPENHOS);
    // Moves the cursor back to the first row before the report reads it.
    m_QREMPENHOS.first();
}

void TFrmAnexo18::bind(ReportBinding& report)
{
    // The reference frame shows only the year, prefixed by EXERCICIO DE, not the month.
    report.setRoleText(FrameRole::Reference, u"EXERCICIO DE "_s + QString::number(year()));
    report.setRoleText(FrameRole::Date, core::longDateText(period().last));
    report.addTable(u"QREMPENHOS"_s, m_QREMPENHOS);
}

}  // namespace veror

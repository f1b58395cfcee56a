#include "TFrmAnexo17.h"

#include "core/DataModule.h"
#include "core/NumberMask.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// A restos a pagar payment takes the classification of its commitment's year of origin:
// the element, and the project/activity held in characters 13 to 16 of the functional
// classification. The bank account is the one of the order's first cheque. The
// liquidation date is that of the paid part's first liquidation: a part liquidated in
// steps, or whose liquidation was partly annulled, still prints its payment once. A
// payment whose allocation is missing from the register keeps its line, as it keeps
// its place in the summary.
const QString EmpenhosSql =
    u"SELECT EXTRACT(DAY FROM A.DTPAG) AS DIA, DESPES.PROC AS PROCESSO, A.NEMPG, A.NUMSUB, DESPES.DATAE, "
    u"CASE WHEN DESDIS.BALCO LIKE '3211%' THEN 'RP' ELSE DESPES.TPEM END AS TPEM, "
    u"CASE WHEN DESDIS.BALCO LIKE '3211%' THEN DESPES.CATEC_ANT ELSE DESPES.CATEC END AS CATEC, "
    u"CASE WHEN DESDIS.BALCO LIKE '3211%' THEN SUBSTRING(DESPES.CFPRO_ANT FROM 13 FOR 4) "
    u"ELSE DESDIS.PROJATIV END AS PROJATIV, "
    u"(SELECT FIRST 1 CHEQORD.CONTA FROM CHEQORD WHERE CHEQORD.ORDPG = A.ORDPG) AS CONTA, "
    u"(SELECT MIN(VIEWLIQ.DATAE) FROM VIEWLIQ WHERE VIEWLIQ.PKEMP = A.PKEMP AND VIEWLIQ.NUMSUB = A.NUMSUB) "
    u"AS VENCI, "
    u"A.DTPAG, DESPES.CODIF, DESFOR.NOME, A.VAPAG, DESPES.SUBEM FROM "_s
    + MonthPayments::source() + u" LEFT JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA"_s;

std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"DIA"_s, FieldType::Integer},      {u"PROCESSO"_s, FieldType::String, 20},
        {u"NEMPG"_s, FieldType::Integer},    {u"NUMSUB"_s, FieldType::Integer},
        {u"DATAE"_s, FieldType::Date},       {u"TPEM"_s, FieldType::String, 2},
        {u"CATEC"_s, FieldType::String, 12}, {u"PROJATIV"_s, FieldType::String, 4},
        {u"CONTA"_s, FieldType::String, 12}, {u"VENCI"_s, FieldType::Date},
        {u"DTPAG"_s, FieldType::Date},       {u"CODIF"_s, FieldType::Integer},
        {u"NOME"_s, FieldType::String, 50},  {u"VAPAG"_s, FieldType::Decimal, 15, 2},
        {u"SUBEM"_s, FieldType::Integer},
    };
}

// "OR - 15" for a payment of the commitment itself, "OR - 15/2" for one of its part 2.
QString commitmentText(const report::Row& row)
{
    const QString text = row.value(u"TPEM").toString() + u" - "_s + row.value(u"NEMPG").toString();
    const std::int64_t part = row.value(u"NUMSUB").isNull() ? 0 : row.value(u"NUMSUB").toInt();
    return part <= 0 ? text : text + u'/' + QString::number(part);
}

}  // namespace

const StatementInfo TFrmAnexo17::Info = {.form = u"TFrmAnexo17"_s,
                                         .layout = u":/layouts/anexo17.json"_s,
                                         .name = u"Anexo 17"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo17::TFrmAnexo17(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrEmpenhos(u"qrEmpenhos"_s, empenhosFields())
{}

void TFrmAnexo17::compute()
{
    const SqlCondition vinculo = context().vinculo.RETORNA_FILTRO(u"DESPES"_s);
    fb::Query query(services().dm.Conexao(), EmpenhosSql + vinculo.text + u" ORDER BY 1, 2, 3, 4"_s);
    MonthPayments::bindPeriod(query, period());
    query.bind(vinculo).execute();
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
    m_resumo = PaymentsByKind::read(services().dm.Conexao(), period(), context().vinculo);
}

void TFrmAnexo17::bind(ReportBinding& report)
{
    report.onBeforePrint(u"NEMPG"_s, [](report::ElementPrint& print) { print.text = commitmentText(print.row); });
    const core::NumberMask money = core::NumberMask::compile(u"#,##0.00"_s);
    report.setText(u"PPOR"_s, money.format(m_resumo.budgetary));
    report.setText(u"PPEX"_s, money.format(m_resumo.extraBudgetary));
    report.setText(u"PPRP"_s, money.format(m_resumo.restosAPagar));
    report.addTable(u"qrEmpenhos"_s, m_qrEmpenhos);
}

}  // namespace veror

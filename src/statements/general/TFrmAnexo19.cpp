#include "TFrmAnexo19.h"

#include "MonthPayments.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// Every cheque of an order, once for each commitment the order paid.
const QString ChequesSql = u"SELECT A.DTPAG, CHEQORD.CONTA, CHEQORD.CHEQN, CHEQORD.VALOR, CHEQORD.ORDPG, "
                           u"DESPES.PRODU, DESFOR.NOME, DESPES.PROC AS PROCESSO FROM "_s
    + MonthPayments::source() + u" INNER JOIN CHEQORD ON CHEQORD.ORDPG = A.ORDPG"_s;

std::vector<core::FieldDef> chequesFields()
{
    return {
        {u"PRODU"_s, FieldType::String},
        {u"DTPAG"_s, FieldType::Date},
        {u"CONTA"_s, FieldType::String, 12, 0, true},
        {u"CHEQN"_s, FieldType::String, 6},
        {u"VALOR"_s, FieldType::Decimal, 15, 2},
        {u"ORDPG"_s, FieldType::Integer, 0, 0, true},
        {u"NOME"_s, FieldType::String, 50},
        {u"PROCESSO"_s, FieldType::String, 20},
    };
}

}  // namespace

const StatementInfo TFrmAnexo19::Info = {.form = u"TFrmAnexo19"_s,
                                         .layout = u":/layouts/anexo19.json"_s,
                                         .name = u"Anexo 19"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo19::TFrmAnexo19(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrEmpenhos(u"QREMPENHOS"_s, chequesFields())
{}

void TFrmAnexo19::compute()
{
    // The vínculo restricts the last join.
    const SqlCondition vinculo = context().vinculo.DEVOLVE_FILTRO(u"DESPES"_s);
    fb::Query query(services().dm.Conexao(), ChequesSql + vinculo.text + u" ORDER BY DESPES.DTPAG"_s);
    MonthPayments::bindPeriod(query, period());
    query.bind(vinculo).execute();
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    // Equal payment dates in cheque number order, the number read as text.
    m_qrEmpenhos.sortBy(u"DTPAG;CHEQN");
    m_qrEmpenhos.first();
}

void TFrmAnexo19::bind(ReportBinding& report)
{
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

#include "EducationPayablesPaidByOrder.h"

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
        {u"NEMPG"_s, FieldType::Integer},       {u"NUMSUB"_s, FieldType::Integer},
        {u"EMPENHO"_s, FieldType::String, 24},  {u"DTPAG"_s, FieldType::Date},
        {u"CONTA"_s, FieldType::String, 12},    {u"VAPAG"_s, FieldType::Decimal, 15, 2},
        {u"ORDPG"_s, FieldType::Integer},       {u"NOME"_s, FieldType::String, 50},
        {u"PROCESSO"_s, FieldType::String, 12}, {u"CATEC"_s, FieldType::String, 12},
        {u"PROJATIV"_s, FieldType::String, 4},
    };
}

// The account of an order's first cheque, by cheque number.
const QString FirstChequeAccount =
    u"(SELECT FIRST 1 C.CONTA FROM CHEQORD C WHERE C.ORDPG = A.ORDPG ORDER BY C.CHEQN, C.CONTA)"_s;

// The commitment number carries its part ("/2") when the payment is of a part; the
// payments are taken to the cent before they print and sum. A creditor missing from
// DESFOR prints without a name rather than taking the payment out of the list.
const QString EmpenhosSql =
    u"SELECT A.NEMPG, A.NUMSUB, COALESCE(A.NEMPG || IIF(A.NUMSUB = 0, '', '/' || A.NUMSUB), '') AS EMPENHO, "
    u"A.DTPAG, "_s
    + FirstChequeAccount
    + u" AS CONTA, CAST(A.VAPAG AS NUMERIC(15,2)) AS VAPAG, A.ORDPG, DESFOR.NOME, DESPES.PROC AS PROCESSO, "
      u"DESPES.CATEC, DESDIS.PROJATIV "
      u"FROM VIEWVAPAG_ORDPG(:INICIO, :FIM) A "
      u"INNER JOIN DESPES ON DESPES.PKEMP = A.PKEMP "
      u"INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
      u"LEFT JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
      u"WHERE DESDIS.BALCO LIKE '3211%' AND DESPES.TIPO IN ('EI', 'EF') AND "_s
    + FirstChequeAccount
    + u" IN (SELECT D.CONTA FROM DESCON D WHERE D.TIPO = :TIPOCONTA) "
      u"ORDER BY A.DTPAG, A.ORDPG, A.NEMPG, A.NUMSUB"_s;

}  // namespace

EducationPayablesPaidByOrder::EducationPayablesPaidByOrder(const StatementInfo& info, QString accountType,
                                                           StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_accountType(std::move(accountType)),
      m_qrEmpenhos(u"QREMPENHOS"_s, empenhosFields())
{}

void EducationPayablesPaidByOrder::compute()
{
    fb::Query query(services().dm.Conexao(), EmpenhosSql);
    query.bind(u"INICIO"_s, period().first).bind(u"FIM"_s, period().last).bind(u"TIPOCONTA"_s, m_accountType).execute();
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
}

void EducationPayablesPaidByOrder::bind(ReportBinding& report)
{
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

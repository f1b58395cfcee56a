/*
 * Lists the payments made in the period to commitments of earlier years, read from the bank split
 * of each payment, for one of four slices fixed at construction by the kind of commitment and the
 * kind of paying account. sql() builds the whole statement from those two choices, compute() runs
 * it with the period's bounds and loads the rows into QREMPENHOS, and bind() hands that table to
 * the report, so compute() has to run before the report prints. The fund's slices order by
 * resource type first and then by date; the own-resource slices order by date alone.
 */
#include "EducationPayablesPaid.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// The result table's columns. VAPAG and VADEM keep two decimals, as the casts in sql() deliver
// them.
std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"NEMPG"_s, FieldType::Integer},        {u"NUMSUB"_s, FieldType::Integer},
        {u"EMPENHO"_s, FieldType::String, 24},   {u"PROCESSO"_s, FieldType::String, 12},
        {u"DTPAG"_s, FieldType::Date},           {u"CONTA"_s, FieldType::String, 12},
        {u"VAPAG"_s, FieldType::Decimal, 15, 2}, {u"VADEM"_s, FieldType::Decimal, 15, 2},
        {u"ORDPG"_s, FieldType::Integer},        {u"NOME"_s, FieldType::String, 50},
        {u"CATEC"_s, FieldType::String, 12},     {u"CFPRO"_s, FieldType::String, 21},
        {u"RECUR"_s, FieldType::String, 25},
    };
}

// The resource text of a commitment by its type (trimmed: the texts are of unequal length).
const QString OwnResource = u"TRIM(CASE DESPES.TIPO WHEN 'EI' THEN 'EI - ENS. INFANTIL' "
                            u"WHEN 'EF' THEN 'EF - ENS. FUNDAMENTAL' ELSE 'EO - ENS. OUTROS' END)"_s;
// A type other than FM or FO would give an empty text, but the fund's WHERE admits only those two
// types, so every fund row gets one of the two texts.
const QString FundResource = u"TRIM(CASE DESPES.TIPO WHEN 'FM' THEN 'FM - FUNDEB (60%)' "
                             u"WHEN 'FO' THEN 'FO - FUNDEB (40%)' ELSE '' END)"_s;

}  // namespace

EducationPayablesPaid::EducationPayablesPaid(const StatementInfo& info, Commitments commitments, Accounts accounts,
                                             StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_commitments(commitments), m_accounts(accounts),
      m_qrEmpenhos(u"QREMPENHOS"_s, empenhosFields())
{}

// The commitment number carries its part ("/2") when the payment is of a part. The
// payments are taken to the cent before they print and sum. A creditor missing from
// DESFOR prints without a name rather than taking the payment out of the list.
QString EducationPayablesPaid::sql() const
{
    // The two choices decide the account condition. For example, the fund's own accounts give
    // "DESCON.TIPO = 'FA'", and the fund's other accounts give core::sql::notEqual over the same
    // column and 'FA'.
    const bool fund = m_commitments == Commitments::Fund;
    const QString ownAccount = fund ? u"'FA'"_s : u"'EA'"_s;
    const QString account = m_accounts == Accounts::OwnAccounts ? u"DESCON.TIPO = "_s + ownAccount
                                                                : core::sql::notEqual(u"DESCON.TIPO"_s, ownAccount);
    // EMPENHO example: NEMPG 123 with NUMSUB 2 gives "123/2", and with NUMSUB 0 gives "123". The
    // INNER JOIN on DESCON drops any payment whose account is not in DESCON. The date range is
    // half-open, from :INICIO up to the day after the period.
    return u"SELECT A.NEMPG, A.NUMSUB, "
           u"COALESCE(A.NEMPG || IIF(A.NUMSUB = 0, '', '/' || A.NUMSUB), '') AS EMPENHO, "
           u"DESPES.PROC AS PROCESSO, A.DTLAN AS DTPAG, A.CONTA, CAST(A.VALOR AS NUMERIC(15,2)) AS VAPAG, "
           u"CAST(DESPES.VADEM AS NUMERIC(15,2)) AS VADEM, A.ORDPG, DESFOR.NOME, DESPES.CATEC_ANT AS CATEC, "
           u"DESPES.CFPRO_ANT AS CFPRO, "_s
        + (fund ? FundResource : OwnResource)
        + u" AS RECUR "
          u"FROM RATEIO_PAGAMENTO A "
          u"INNER JOIN DESPES ON DESPES.PKEMP = A.PKEMP "
          u"INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
          u"LEFT JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
          u"INNER JOIN DESCON ON DESCON.CONTA = A.CONTA "
          u"WHERE A.DTLAN >= :INICIO AND "_s
        + core::sql::before(u"A.DTLAN"_s, u"DIA_SEGUINTE"_s) + u" AND DESDIS.BALCO LIKE '3211%' AND DESPES.TIPO IN "_s
        + (fund ? u"('FM', 'FO')"_s : u"('EI', 'EF')"_s) + u" AND "_s + account + u" ORDER BY "_s
        + (fund ? u"DESPES.TIPO, A.DTLAN"_s : u"A.DTLAN"_s) + u", A.NEMPG, A.NUMSUB, A.CONTA"_s;
}

void EducationPayablesPaid::compute()
{
    fb::Query query(services().dm.Conexao(), sql());
    // The upper bound is the day after the last day. For a period ending 31 March it is 1 April,
    // so a payment stamped at any time on 31 March still counts.
    query.bind(u"INICIO"_s, period().first).bind(u"DIA_SEGUINTE"_s, core::sql::dayAfter(period().last)).execute();
    // Emptying first keeps a second compute() from adding to the earlier run's rows. first() then
    // leaves the cursor on the first row for the report.
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
}

void EducationPayablesPaid::bind(ReportBinding& report)
{
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

/*
 * Lists the month's payments of one slice of education spending, summed from the bank split of
 * each payment by process, project/activity, element, account and date. The admission condition
 * given at construction is placed into the statement built by paymentsSql. bindingsOfType gives
 * subclasses one ready-made form of that condition. compute() runs the statement for the period
 * and fills QREMPENHOS, and bind() prints the captions and then the table.
 */
#include "EducationPaymentList.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// PROJATIV is 67 wide because it holds the code, " - " and the project/activity's name.
std::vector<core::FieldDef> paymentFields()
{
    return {
        {u"PROC"_s, FieldType::String, 12},  {u"PROJATIV"_s, FieldType::String, 67},
        {u"CATEC"_s, FieldType::String, 12}, {u"CONTA"_s, FieldType::String, 12},
        {u"DTLAN"_s, FieldType::Date},       {u"SUM"_s, FieldType::Decimal, 15, 2},
    };
}

// The budget line's project/activity is named from TABPROJATIV when it is known there;
// a payment of a line whose project/activity is not known is listed all the same, with
// no name, so that the list adds up to what the lines paid. Employer contributions
// (balance accounts 3236) have a name of their own.
QString paymentsSql(const QString& admission)
{
    // The admission condition goes in parenthesised, so an OR inside it stays within the other
    // filters. Rows are grouped and ordered by the first five columns, so each SUM is one process,
    // project/activity, element, account and date. When the name is missing, concatenating it with
    // NULL makes the whole PROJATIV null. A payment from an account absent from DESCON drops out
    // through the inner join.
    return u"SELECT DESPES.PROC, "
           u"CASE WHEN DESDIS.BALCO LIKE '3236%' THEN 'EXTRA - Desp. Patr. Previdenciárias' "
           u"ELSE DESDIS.PROJATIV || ' - ' || TABPROJATIV.NOME END AS PROJATIV, "
           u"DESDIS.CATEC, RATEIO_PAGAMENTO.CONTA, RATEIO_PAGAMENTO.DTLAN, "
           u"CAST(SUM(RATEIO_PAGAMENTO.VALOR) AS NUMERIC(15,2)) AS \"SUM\" "
           u"FROM RATEIO_PAGAMENTO "
           u"JOIN DESPES ON DESPES.PKEMP = RATEIO_PAGAMENTO.PKEMP "
           u"JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
           u"LEFT JOIN TABPROJATIV ON TABPROJATIV.PROJATIV = DESDIS.PROJATIV "
           u"JOIN DESCON ON DESCON.CONTA = RATEIO_PAGAMENTO.CONTA "
           u"WHERE RATEIO_PAGAMENTO.DTLAN >= :INICIO AND "_s
        + core::sql::before(u"RATEIO_PAGAMENTO.DTLAN"_s, u"DIAAPOS"_s) + u" AND "_s
        + core::sql::notEqual(u"DESPES.TPEM"_s, u"'RD'"_s) + u" AND ("_s + admission
        + u") GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5"_s;
}

}  // namespace

EducationPaymentList::EducationPaymentList(const StatementInfo& info, StatementCaptions captions, QString admission,
                                           StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_captions(std::move(captions)), m_admission(std::move(admission)),
      m_qrEmpenhos(u"QREMPENHOS"_s, paymentFields())
{}

// For an empty type no type test is added, so any existing binding counts. Otherwise the same "
// AND V.TIPO = '<type>'" is appended to both EXISTS clauses, so the budget line's binding and the
// paying account's binding must both be of that type.
QString EducationPaymentList::bindingsOfType(const QString& type)
{
    const QString ofType = type.isEmpty() ? QString() : u" AND V.TIPO = '"_s + type + u'\'';
    return u"EXISTS (SELECT 1 FROM VINCODIGO V WHERE V.VINGRUPO = DESDIS.VINGRUPO "
           u"AND V.VINCODIGO = DESDIS.VINCODIGO"_s
        + ofType
        + u") AND EXISTS (SELECT 1 FROM VINCODIGO V WHERE V.VINGRUPO = DESCON.VINGRUPO "
          u"AND V.VINCODIGO = DESCON.VINCODIGO"_s
        + ofType + u')';
}

void EducationPaymentList::compute()
{
    fb::Query query(services().dm.Conexao(), paymentsSql(m_admission));
    // DIAAPOS is the day after the period's last day, which makes the date range half-open and
    // covers the whole last day.
    query.bind(u"INICIO"_s, period().first).bind(u"DIAAPOS"_s, core::sql::dayAfter(period().last)).execute();
    // Emptying first keeps a repeated compute() from appending to the previous run's rows.
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
}

void EducationPaymentList::bind(ReportBinding& report)
{
    // The captions are printed before the table is added.
    m_captions.print(report);
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

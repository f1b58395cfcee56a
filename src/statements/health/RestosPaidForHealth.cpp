#include "RestosPaidForHealth.h"

#include "HiddenColumns.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// A payment whose creditor or bank account is missing from its register keeps its
// line, with an empty name or resource; an account not in the register is no health
// account.
QString paymentsSql(const QString& join, const QString& conditions)
{
    return u"SELECT A.NEMPG, A.NUMSUB, DESPES.PROC AS PROCESSO, A.DTLAN AS DTPAG, A.CONTA, "
           u"CAST(A.VALOR AS NUMERIC(15,2)) AS VAPAG, CAST(DESPES.VADEM AS NUMERIC(15,2)) AS VADEM, A.ORDPG, "
           u"DESFOR.NOME, DESPES.CATEC_ANT AS CATEC, DESPES.CFPRO_ANT AS CFPRO, DESCON.RECUR "
           u"FROM RATEIO_PAGAMENTO A "
           u"JOIN DESPES ON DESPES.PKEMP = A.PKEMP "
           u"LEFT JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
           u"JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
           u"LEFT JOIN DESCON ON DESCON.CONTA = A.CONTA"_s
        + join + u" WHERE A.DTLAN >= :INICIO AND A.DTLAN < :DIASEGUINTE AND DESDIS.BALCO LIKE '3211%'"_s + conditions
        + u" ORDER BY A.DTLAN, A.NEMPG, A.NUMSUB, A.ORDPG, A.CONTA"_s;
}

// `recur` is the resource text of the bank account paid from.
std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"NEMPG"_s, FieldType::Integer},        {u"NUMSUB"_s, FieldType::Integer},
        {u"PROCESSO"_s, FieldType::String, 12},  {u"DTPAG"_s, FieldType::Date},
        {u"CONTA"_s, FieldType::String, 12},     {u"VAPAG"_s, FieldType::Decimal, 15, 2},
        {u"VADEM"_s, FieldType::Decimal, 15, 2}, {u"ORDPG"_s, FieldType::Integer},
        {u"NOME"_s, FieldType::String, 50},      {u"CATEC"_s, FieldType::String, 12},
        {u"recur"_s, FieldType::String, 30},     {u"CFPRO"_s, FieldType::String, 21},
        {u"EMPENHO"_s, FieldType::String, 23},
    };
}

}  // namespace

RestosPaidForHealth::RestosPaidForHealth(const StatementInfo& info, const AccountRule& rule,
                                         StatementServices& services, const RunContext& context)
    : HealthExpenseForm(info, paymentsSql(rule.join, rule.conditions), empenhosFields(), services, context)
{}

void RestosPaidForHealth::compute()
{
    HealthExpenseForm::compute();
    // The commitment as the court reads it: its number, and "/" and the sub-commitment
    // when the payment is of one.
    core::Dataset& table = qrEmpenhos();
    for (table.first(); !table.eof(); table.next()) {
        const std::int64_t numsub = table.value(u"NUMSUB").toInt();
        const QString nempg = QString::number(table.value(u"NEMPG").toInt());
        table.setValue(u"EMPENHO", numsub == 0 ? nempg : nempg + u'/' + QString::number(numsub));
    }
    table.first();
}

void RestosPaidForHealth::shapeLayout(report::ReportLayout& layout) const
{
    if (hidesResourceColumns())
        closeUpColumns(layout, {u"recur"_s});
}

}  // namespace veror

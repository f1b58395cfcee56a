#include "Amendment29Payments.h"

#include "main/ReportBinding.h"
#include "statements/general/MonthPayments.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

std::vector<core::FieldDef> paymentFields()
{
    return {
        {u"Dia"_s, FieldType::Integer},         {u"NEMPG"_s, FieldType::Integer},
        {u"NUMSUB"_s, FieldType::Integer},      {u"DTPAG"_s, FieldType::Date},
        {u"CONTA"_s, FieldType::String, 12},    {u"VENCI"_s, FieldType::Date},
        {u"DATAE"_s, FieldType::Date},          {u"VAPAG"_s, FieldType::Decimal, 15, 2},
        {u"ORDPG"_s, FieldType::Integer},       {u"NOME"_s, FieldType::String, 50},
        {u"PROCESSO"_s, FieldType::String, 12}, {u"CATEC"_s, FieldType::String, 12},
        {u"PROJATIV"_s, FieldType::String, 4},
    };
}

// "15" for a payment of the commitment itself, "15/2" for one of its part 2.
QString commitmentText(const report::Row& row)
{
    const QString number = row.value(u"NEMPG").toString();
    const std::int64_t part = row.value(u"NUMSUB").isNull() ? 0 : row.value(u"NUMSUB").toInt();
    return part == 0 ? number : number + u'/' + QString::number(part);
}

}  // namespace

Amendment29Payments::Amendment29Payments(const StatementInfo& info, QString allocations, StatementServices& services,
                                         const RunContext& context)
    : Amendment29Statement(info, paymentFields(), services, context), m_allocations(std::move(allocations))
{}

// Payments on the same day to the same commitment follow their parts and orders, so
// that the list prints the same way at every run. A restos a pagar payment (balance
// account "3211") prints the element of its commitment's year of origin (this year's
// element is empty for a commitment of an earlier year), or the one it carries when
// the year of origin left none.
QString Amendment29Payments::sql() const
{
    return u"SELECT EXTRACT(DAY FROM A.DTPAG) AS Dia, A.NEMPG, A.NUMSUB, A.DTPAG, "
           u"(SELECT FIRST 1 CHEQORD.CONTA FROM CHEQORD WHERE CHEQORD.ORDPG = A.ORDPG) AS CONTA, "
           u"DESPES.VENCI, DESPES.DATAE, A.VAPAG, A.ORDPG, DESFOR.NOME, DESPES.PROC AS PROCESSO, "
           u"CASE WHEN DESDIS.BALCO LIKE '3211%' THEN COALESCE(NULLIF(DESPES.CATEC_ANT, ''), DESPES.CATEC) "
           u"ELSE DESPES.CATEC END AS CATEC, "
           u"DESDIS.PROJATIV FROM "_s
        + MonthPayments::source() + u" INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA WHERE "_s + m_allocations
        + u" ORDER BY 1, 2, A.NUMSUB, A.ORDPG"_s;
}

void Amendment29Payments::bindPeriod(fb::Query& query) const
{
    MonthPayments::bindPeriod(query, period());
}

void Amendment29Payments::bindLines(ReportBinding& report) const
{
    report.onBeforePrint(u"NEMPG"_s, [](report::ElementPrint& print) { print.text = commitmentText(print.row); });
}

}  // namespace veror

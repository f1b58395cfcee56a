#include "MonthPayments.h"

#include "core/SqlConditions.h"
#include "core/fb/Query.h"

using namespace Qt::StringLiterals;

namespace veror {

namespace MonthPayments {

QString source()
{
    return u"VIEWVAPAG_ORDPG(:INICIO, :FIM) A "
           u"INNER JOIN DESPES ON DESPES.PKEMP = A.PKEMP "
           u"LEFT JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF"_s;
}

void bindPeriod(fb::Query& query, const Period& period)
{
    query.bind(u"INICIO"_s, period.first).bind(u"FIM"_s, period.last);
}

}  // namespace MonthPayments

namespace {

// The payments of one kind. The view and the allocations both have a column EXTRA:
// every column is named with its table. Each payment is rounded to the cent before
// the sum, as the lists print it; the period ends before the day after its last day,
// so a payment stamped with a time on that day still counts. A payment whose allocation
// is missing from the register counts by its own mark (budgetary unless marked
// extra-budgetary), as its line in the list does.
core::Decimal paidOfKind(fb::Connection& connection, const Period& period, const SqlCondition& vinculo,
                         const QString& kind)
{
    fb::Query query(connection,
                    u"SELECT SUM(CAST(A.VAPAG AS NUMERIC(15,2))) AS PAGO FROM VIEWVAPAG A "
                    u"LEFT JOIN DESDIS ON DESDIS.FICHA = A.FICHA "
                    u"WHERE A.DTPAG >= :INICIO AND "_s
                        + core::sql::before(u"A.DTPAG"_s, u"DIA_SEGUINTE"_s) + u" AND "_s + kind + vinculo.text);
    query.bind(u"INICIO"_s, period.first).bind(u"DIA_SEGUINTE"_s, core::sql::dayAfter(period.last)).bind(vinculo);
    const core::Value paid = query.scalar();
    return paid.isNull() ? core::Decimal(0, 2) : paid.toDecimal().rescaled(2);
}

}  // namespace

PaymentsByKind PaymentsByKind::read(fb::Connection& connection, const Period& period, const Vinculo& vinculo)
{
    const SqlCondition filter = vinculo.DEVOLVE_FILTRO(u"A"_s);
    return {
        .budgetary = paidOfKind(connection, period, filter, core::sql::notEqual(u"A.EXTRA"_s, u"'S'"_s)),
        .extraBudgetary = paidOfKind(connection, period, filter,
                                     u"A.EXTRA = 'S' AND "_s + core::sql::notLike(u"DESDIS.BALCO"_s, u"'3211%'"_s)),
        .restosAPagar = paidOfKind(connection, period, filter, u"A.EXTRA = 'S' AND DESDIS.BALCO LIKE '3211%'"_s),
    };
}

}  // namespace veror

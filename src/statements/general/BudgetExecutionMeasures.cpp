/*
 * Builds one grouped SQL sum per budget-execution figure, runs them all at construction for one
 * month and vínculo, and keeps each result per allocation number. measures() assembles sixteen
 * queries from helpers that share the month test, the vínculo filter and the split between reserve
 * and other commitments. The constructor executes them in that order, binding :MES and each
 * filter's parameters, and stores every figure under its upper-cased field name. value() then
 * answers lookups by field and FICHA from those stored maps, with no further query.
 */
#include "BudgetExecutionMeasures.h"

#include "core/Error.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

// How a measure's dates relate to the reference month :MES.
const QString Before = u"<"_s;
// With :MES 3, Before keeps months 1 and 2, InMonth keeps only month 3, and UpToMonth keeps months
// 1 to 3.
const QString InMonth = u"="_s;
const QString UpToMonth = u"<="_s;

// The commitments of type "RD" and those made under one of them.
const QString ReserveType = u" AND (A.TPEM = 'RD' OR A.PKEMPA IN (SELECT PKEMP FROM DESPES WHERE TPEM='RD'))"_s;

// Every other commitment of `table`: the committed expense and the annulments. A
// commitment without type is not of type "RD", and one without parent has no "RD"
// parent, so each commitment falls on exactly one side and none is lost.
QString notReserveType(const QString& table)
{
    // `table` must be the alias that the surrounding query gives DESPES: DESPES itself in
    // commitments, A in annulments. The subquery uses its own alias R so it cannot clash with that
    // alias.
    return u" AND "_s + core::sql::notEqual(table + u".TPEM"_s, u"'RD'"_s) + u" AND "_s
        + core::sql::notIn(table + u".PKEMPA"_s, u"R.PKEMP"_s, u"DESPES R"_s, u"R.TPEM = 'RD'"_s);
}

QString monthOf(const QString& dateColumn, const QString& comparison)
{
    // Produces text such as "EXTRACT(MONTH FROM despes.datae) <= :MES". Only the month is
    // compared, so every query depends on :MES being bound to a month from 1 to 12.
    return u"EXTRACT(MONTH FROM "_s + dateColumn + u") "_s + comparison + u" :MES"_s;
}

SqlCondition withFilter(const QString& sql, const SqlCondition& filter)
{
    // Carries the vínculo filter's parameters with the finished SQL, so that the placeholders put
    // in by filter.text get bound when the query runs.
    return {sql, filter.params};
}

// Budget alterations: supplements are positive values, reductions negative. With a
// vínculo the allocation joins in and the vínculo becomes part of the join condition.
SqlCondition alterations(const Vinculo& vinculo, const QString& column, const QString& sign, const QString& comparison)
{
    const SqlCondition filter = vinculo.DEVOLVE_FILTRO(u"DESDIS"_s);
    // filter.text is appended with no connector, both here and in every helper below, so it has to
    // begin with its own AND or be empty. With an empty vínculo no join is added and the text is
    // unused, though its params are still carried.
    const QString join =
        vinculo.isEmpty() ? QString() : u" INNER JOIN DESDIS ON DESDIS.FICHA=DESALD.FICHA "_s + filter.text;
    // `sign` picks supplements (>0) or reductions (<0); zero values fall in neither. Example: a
    // FICHA with +100 in February and -30 in March gives, for :MES 3, SuplePosAnt 100 and
    // SupleNegMes -30.
    return withFilter(u"select DESALD.FICHA, sum(valor) as "_s + column + u" from desald"_s + join + u" where VALOR"_s
                          + sign + u"0 and "_s + monthOf(u"DESALD.DTLAN"_s, comparison) + u" group by DESALD.FICHA"_s,
                      filter);
}

SqlCondition commitments(const Vinculo& vinculo, const QString& column, const QString& comparison)
{
    const SqlCondition filter = vinculo.DEVOLVE_FILTRO(u"DESPES"_s);
    // Only positive VADEM counts here. Example: 500 committed in March plus a -200 annulment in
    // March gives EmpMes 500 for :MES 3; the -200 shows up only in ANUMes.
    return withFilter(u"select DESPES.FICHA, sum(vadem) as "_s + column + u" from despes where despes.vadem>0 and "_s
                          + monthOf(u"despes.datae"_s, comparison) + filter.text + notReserveType(u"DESPES"_s)
                          + u" group by DESPES.FICHA"_s,
                      filter);
}

SqlCondition payments(const Vinculo& vinculo, const QString& column, const QString& comparison)
{
    const SqlCondition filter = vinculo.DEVOLVE_FILTRO(u"VIEWVAPAG"_s);
    // The vínculo filter is built on VIEWVAPAG itself. DESDIS joins in only to drop allocations
    // flagged as extra.
    return withFilter(u"select VIEWVAPAG.FICHA, sum(VIEWVAPAG.VAPAG) as "_s + column
                          + u" from VIEWVAPAG inner join DESDIS on DESDIS.FICHA = VIEWVAPAG.FICHA where "_s
                          + monthOf(u"VIEWVAPAG.DTPAG"_s, comparison) + filter.text
                          + u" AND DESDIS.EXTRA = 'N' group by VIEWVAPAG.FICHA"_s,
                      filter);
}

SqlCondition liquidations(const Vinculo& vinculo, const QString& column, const QString& comparison)
{
    const SqlCondition filter = vinculo.DEVOLVE_FILTRO(u"DESDIS"_s);
    // Each liquidation gets its allocation through the join to DESPES on PKEMP, which is why the
    // grouping is by DESPES.FICHA. The vínculo filter is applied to DESDIS.
    return withFilter(u"select DESPES.FICHA, sum(A.VADEM) as "_s + column
                          + u" from VIEWLIQ A inner join DESPES on DESPES.PKEMP = A.PKEMP "
                            u"inner join DESDIS on DESDIS.FICHA = DESPES.FICHA where "_s
                          + monthOf(u"A.DATAE"_s, comparison) + filter.text
                          + u" AND DESDIS.EXTRA = 'N' group by DESPES.FICHA"_s,
                      filter);
}

// The commitments of one allocation that a type condition selects, with "A" the
// commitment and the allocation joined for its budget mark.
SqlCondition typedCommitments(const Vinculo& vinculo, const QString& column, const QString& comparison,
                              const QString& valueCondition, const QString& typeCondition)
{
    const SqlCondition filter = vinculo.DEVOLVE_FILTRO(u"A"_s);
    // valueCondition must end in "and " or be empty, because the month test follows it directly.
    // Here A is the commitment, so the vínculo filter applies to DESPES.
    return withFilter(u"select A.FICHA, sum(A.VADEM) as "_s + column
                          + u" from DESPES A inner join DESDIS on DESDIS.FICHA = A.FICHA where "_s + valueCondition
                          + monthOf(u"A.DATAE"_s, comparison) + filter.text + typeCondition
                          + u" AND DESDIS.EXTRA = 'N' group by A.FICHA"_s,
                      filter);
}

SqlCondition reserveCommitments(const Vinculo& vinculo, const QString& column, const QString& comparison)
{
    // There is no value condition, so reserve-type commitments count with their sign, and a
    // negative one lowers the reserved sum.
    return typedCommitments(vinculo, column, comparison, {}, ReserveType);
}

SqlCondition annulments(const Vinculo& vinculo, const QString& column, const QString& comparison)
{
    // Only negative values that are not reserve-type are taken. Each negative commitment therefore
    // lands in exactly one of ANU* or RESERVAEMP*.
    return typedCommitments(vinculo, column, comparison, u"A.VADEM<0 and "_s, notReserveType(u"A"_s));
}

// The reserves of appropriation still open: the reserves made less the commitments
// made against a reserve, one row per ordinary allocation.
SqlCondition netReserves(const Vinculo& vinculo, const QString& column, const QString& comparison,
                         const QString& reserved, const QString& committed)
{
    const SqlCondition filter = vinculo.DEVOLVE_FILTRO(u"A"_s);
    // Here A names DESDIS. Both sums are COALESCEd to 0, so every ordinary allocation gets a
    // number: 300 reserved and 120 committed against a reserve gives 180, and an allocation with
    // neither gives 0, not null. The difference is the last column, which the constructor reads.
    return withFilter(u"select FICHA, "_s + reserved + u", "_s + committed + u", "_s + reserved + u" - "_s + committed
                          + u" as "_s + column
                          + u" from (select A.FICHA, "
                            u"COALESCE((select sum(R.VALOR) from RESERVA R where R.FICHA = A.FICHA and "_s
                          + monthOf(u"R.DATA"_s, comparison) + u"), 0) as "_s + reserved
                          + u", COALESCE((select sum(E.VADEM) from DESPES E where E.FICHA = A.FICHA "
                            u"and E.RESERVA is not null and "_s
                          + monthOf(u"E.DATAE"_s, comparison) + u"), 0) as "_s + committed
                          + u" from DESDIS A where A.EXTRA = 'N'"_s + filter.text + u")"_s,
                      filter);
}

}  // namespace

std::vector<BudgetExecutionMeasures::Measure> BudgetExecutionMeasures::measures(const Vinculo& v)
{
    // The SQL column alias never reaches the stored map, because the constructor reads the sum by
    // position and keys it by field. For example, QRANUANO's alias ANUANO is stored under ANUACU.
    return {
        {u"qrSuplePosAnt"_s, u"SuplePosAnt"_s, alterations(v, u"SuplePosAnt"_s, u">"_s, Before)},
        {u"qrSupleNegAnt"_s, u"SupleNegAnt"_s, alterations(v, u"SupleNegAnt"_s, u"<"_s, Before)},
        {u"qrSuplePosMes"_s, u"SuplePosMes"_s, alterations(v, u"SuplePosMes"_s, u">"_s, InMonth)},
        {u"qrSupleNegMes"_s, u"SupleNegMes"_s, alterations(v, u"SupleNegMes"_s, u"<"_s, InMonth)},
        {u"qrEmpMes"_s, u"EmpMes"_s, commitments(v, u"EmpMes"_s, InMonth)},
        {u"qrEmpAcu"_s, u"EmpAcu"_s, commitments(v, u"EmpAcu"_s, UpToMonth)},
        {u"QRPAGOMES"_s, u"PAGOMES"_s, payments(v, u"PAGOMes"_s, InMonth)},
        {u"QRPAGOACU"_s, u"PAGOACU"_s, payments(v, u"PAGOACU"_s, UpToMonth)},
        {u"qrliqmes"_s, u"LIQMES"_s, liquidations(v, u"LIQMes"_s, InMonth)},
        {u"qrliqAcu"_s, u"LIQACU"_s, liquidations(v, u"LIQACU"_s, UpToMonth)},
        {u"QRRESERVAEMPMES"_s, u"RESERVAEMPMES"_s, reserveCommitments(v, u"RESERVAEMPMes"_s, InMonth)},
        {u"QRRESERVAEMPANO"_s, u"RESERVAEMPANO"_s, reserveCommitments(v, u"RESERVAEMPANO"_s, UpToMonth)},
        {u"QRANUMES"_s, u"ANUMES"_s, annulments(v, u"ANUMes"_s, InMonth)},
        {u"QRANUANO"_s, u"ANUACU"_s, annulments(v, u"ANUANO"_s, UpToMonth)},
        {u"QrReservaMes"_s, u"RESERVALIQMES"_s,
         netReserves(v, u"RESERVALIQMES"_s, InMonth, u"RESERVAMES"_s, u"EMPENHADORESMES"_s)},
        {u"QrReservaAno"_s, u"RESERVALIQANO"_s,
         netReserves(v, u"RESERVALIQANO"_s, UpToMonth, u"RESERVAANO"_s, u"EMPENHADORESANO"_s)},
    };
}

BudgetExecutionMeasures::BudgetExecutionMeasures(fb::Connection& connection, int month, const Vinculo& vinculo)
{
    // Runs the queries one after another on the same connection. Each one binds :MES first, then
    // the vínculo parameters that travel with that measure.
    for (const Measure& measure : measures(vinculo)) {
        fb::Query query(connection, measure.sql.text);
        query.bind(u"MES"_s, month);
        for (const auto& [name, value] : measure.sql.params)
            query.bind(name, value);
        query.execute();
        // The sum is the query's last column; the reserve tables show their parts before it.
        const int sum = query.columnCount() - 1;
        // operator[] creates the field's map even when the query returns no rows. A field with no
        // data therefore yields null from value() instead of the fault.
        std::map<int, core::Value>& byFicha = m_byField[measure.field.toUpper()];
        while (query.next())
            byFicha.emplace(static_cast<int>(query.value(0).toInt()),
                            core::Value(query.value(sum).toDecimal().rescaled(4)));
    }
}

core::Value BudgetExecutionMeasures::value(const QString& field, int ficha) const
{
    // The field is upper-cased as in the constructor, so "EmpMes" and "EMPMES" find the same
    // measure.
    const auto measure = m_byField.find(field.toUpper());
    if (measure == m_byField.end())
        throw core::InternalFault(u"Anexo 05: no measure fills "_s + field);
    const auto found = measure->second.find(ficha);
    // A missing FICHA means its query produced no row, for example no payment in the month. The
    // result is a null Value, which callers can tell apart from a zero amount.
    return found == measure->second.end() ? core::Value() : found->second;
}

}  // namespace veror

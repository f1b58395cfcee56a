/*
 * Fills MVIN13TC24 from CONDIA entries of accounts starting with "333", in two passes that must
 * run in this order. The first adds one row per opening balance. The second finds those rows by
 * vínculo, vínculo code and account label and writes the year's movements into them. setSecurity
 * computes the current balance from values already on the current row.
 */
#include "Anexo24Preparation.h"

#include "core/SqlConditions.h"
#include "core/fb/Query.h"

using namespace Qt::StringLiterals;

namespace typed {
namespace {

// An opening line written on one side only leaves the other empty: that side counts as 0.
const QString OpeningBalances = u"SELECT VINGRUPO, VINCODIGO, BALCO || ' - ' || TITCO AS CONTA, SUM("_s
    + core::sql::difference(u"DEBIT"_s, u"CREDI"_s) + uR"() AS VALOR
FROM CONDIA
WHERE BALCO LIKE '333%'
  AND EXTRACT(MONTH FROM DATAE) = 1 AND EXTRACT(DAY FROM DATAE) = 1
GROUP BY 1, 2, 3)"_s;

// Takes every date except 1 January; the query has no year condition.
const QString MovementsOfTheYear =
    uR"(SELECT VINGRUPO, VINCODIGO, BALCO || ' - ' || TITCO AS CONTA, SUM(DEBIT) AS DEBIT, SUM(CREDI) AS CREDI
FROM CONDIA
WHERE BALCO LIKE '333%'
  AND ((EXTRACT(MONTH FROM DATAE) = 1 AND EXTRACT(DAY FROM DATAE) <> 1) or (EXTRACT(MONTH FROM DATAE) <> 1))
GROUP BY 1, 2, 3)"_s;

// A decimal zero at scale 2, used for missing entries, write-offs and previous balances.
const core::Value Zero = core::Decimal(0, 2);

// Reads back VLSALDOANTERIOR, so it must follow appendAccount or a located row. For example,
// previous 1000 plus entries 200 minus write-offs 50 gives 1150.
void setSecurity(core::Dataset& table, const core::Value& nominal, const core::Value& inscricao,
                 const core::Value& baixa)
{
    table.setValue(u"NRTITULO", core::Value());
    table.setValue(u"QTACOES", 1);
    table.setValue(u"VLNOMINAL", nominal);
    table.setValue(u"VLINSCRICAO", inscricao);
    table.setValue(u"VLBAIXA", baixa);
    table.setValue(u"VLSALDOATUAL",
                   table.value(u"VLSALDOANTERIOR").toDecimal() + table.value(u"VLINSCRICAO").toDecimal()
                       - table.value(u"VLBAIXA").toDecimal());
}

// Appends a new row, which becomes the row the following setValue calls write to.
void appendAccount(core::Dataset& table, const fb::Query& group, const core::Value& saldoAnterior)
{
    table.appendRow();
    table.setValue(u"VINGRUPO", group.value(u"VINGRUPO"_s));
    table.setValue(u"VINCODIGO", group.value(u"VINCODIGO"_s));
    table.setValue(u"NMEMPRESA", group.value(u"CONTA"_s));
    table.setValue(u"VLSALDOANTERIOR", saldoAnterior);
}

}  // namespace

void prepararAnexo24(fb::Connection& connection, core::Dataset& mvin13tc24)
{
    fb::Query opening(connection, OpeningBalances);
    opening.execute();
    while (opening.next()) {
        // An opening balance is both the previous balance and the nominal value; entries and
        // write-offs start at zero.
        appendAccount(mvin13tc24, opening, opening.value(u"VALOR"_s));
        setSecurity(mvin13tc24, opening.value(u"VALOR"_s), Zero, Zero);
    }

    fb::Query movements(connection, MovementsOfTheYear);
    movements.execute();
    while (movements.next()) {
        const std::vector<core::Value> key{movements.value(u"VINGRUPO"_s), movements.value(u"VINCODIGO"_s),
                                           movements.value(u"CONTA"_s)};
        // When no opening row has this key, a new row is appended with previous balance zero
        // before setSecurity writes the movement.
        if (!mvin13tc24.locate(u"VINGRUPO;VINCODIGO;NMEMPRESA", key))
            appendAccount(mvin13tc24, movements, Zero);
        // For example, opening 1000 with DEBIT 300 and CREDI 100 gives nominal 300 and current
        // balance 1200.
        setSecurity(mvin13tc24, movements.value(u"DEBIT"_s), movements.value(u"DEBIT"_s), movements.value(u"CREDI"_s));
    }
}

}  // namespace typed

/*
 * Builds and closes the monthly blocks of rows in the MVIN14 dataset. appendLine adds one row with
 * the period keys and every amount at zero. appendLineDefinitions feeds it from the MVE1 query,
 * and carryPreviousMonth feeds it from the previous month's rows. Later, accumulateVisibleRows
 * adds each row's previous and month amounts into its accumulated one. All three functions walk
 * kAmountKinds, so a new kind of amount needs only a new entry there.
 */
#include "In14Block.h"

#include "core/fb/Query.h"

#include <array>

using namespace Qt::StringLiterals;

namespace typed {
namespace {

// The three amounts of each kind: up to the previous month, in the month, up to and
// including the month.
struct AmountKind {
    QStringView previous;
    QStringView month;
    QStringView accumulated;
};

// One entry per kind of amount, EMP, LIQ and PAG, giving the field names of its three amounts.
constexpr std::array kAmountKinds = {
    AmountKind{u"EMPANT", u"EMPMES", u"EMPANO"},
    AmountKind{u"LIQANT", u"LIQMES", u"LIQANO"},
    AmountKind{u"PAGANT", u"PAGMES", u"PAGANO"},
};

// Written into every amount of a new row.
const core::Value Zero = core::Decimal(0, 2);

void appendLine(core::Dataset& mvin14, const In14Period& period, const core::Value& grupo, const core::Value& item,
                const core::Value& especificacao)
{
    // The setValue calls by name write the row just appended, which is the current one.
    mvin14.appendRow();
    mvin14.setValue(u"ANEXO", period.anexo);
    mvin14.setValue(u"ANO", period.ano);
    mvin14.setValue(u"MES", period.mes);
    mvin14.setValue(u"GRUPO", grupo);
    mvin14.setValue(u"ITEM", item);
    mvin14.setValue(u"ESPECIFICACAO", especificacao);
    for (const AmountKind& kind : kAmountKinds) {
        mvin14.setValue(kind.previous, Zero);
        mvin14.setValue(kind.month, Zero);
        mvin14.setValue(kind.accumulated, Zero);
    }
}

}  // namespace

bool In14Period::contains(const core::Dataset& mvin14, int row) const
{
    return mvin14.value(row, mvin14.fieldIndex(u"ANEXO")).toString() == anexo
        && mvin14.value(row, mvin14.fieldIndex(u"ANO")).toString() == ano
        && mvin14.value(row, mvin14.fieldIndex(u"MES")).toString() == mes;
}

void appendLineDefinitions(fb::Connection& connection, core::Dataset& mvin14, const In14Period& period)
{
    fb::Query definitions(connection, u"SELECT * FROM MVE1 WHERE ANEXO = :ANEXO"_s);
    definitions.bind(u"ANEXO"_s, period.anexo);
    definitions.execute();
    const int grupo = definitions.columnIndex(u"GRUPO"_s);
    const int ordem = definitions.columnIndex(u"ORDEM"_s);
    const int nome = definitions.columnIndex(u"NOME"_s);
    while (definitions.next())
        appendLine(mvin14, period, definitions.value(grupo), definitions.value(ordem), definitions.value(nome));
}

void carryPreviousMonth(core::Dataset& mvin14, const In14Period& period)
{
    // The caller uses this only after January. For mes "3" the key is "2", compared as text like
    // the stored MES.
    const In14Period previous{period.anexo, period.ano, QString::number(period.mes.toInt() - 1)};
    std::vector<int> previousRows;
    // Scans every stored row, not the visible ones, because the caller's filter shows only the new
    // period and the previous month lies outside it.
    for (int row = 0; row < mvin14.totalRowCount(); ++row) {
        if (previous.contains(mvin14, row))
            previousRows.push_back(row);
    }
    const int grupo = mvin14.fieldIndex(u"GRUPO");
    const int item = mvin14.fieldIndex(u"ITEM");
    const int especificacao = mvin14.fieldIndex(u"ESPECIFICACAO");
    // Appending does not move the rows already there, so the indexes stay valid.
    for (const int row : previousRows) {
        appendLine(mvin14, period, mvin14.value(row, grupo), mvin14.value(row, item), mvin14.value(row, especificacao));
        for (const AmountKind& kind : kAmountKinds)
            mvin14.setValue(kind.previous, mvin14.value(row, mvin14.fieldIndex(kind.accumulated)).toDecimal());
    }
}

void accumulateVisibleRows(core::Dataset& mvin14)
{
    // Walks only the rows the filter shows, so other periods keep their totals. For example,
    // LIQANT 100 plus LIQMES 25 gives LIQANO 125.
    for (mvin14.first(); !mvin14.eof(); mvin14.next()) {
        for (const AmountKind& kind : kAmountKinds)
            mvin14.setValue(kind.accumulated,
                            mvin14.value(kind.previous).toDecimal() + mvin14.value(kind.month).toDecimal());
    }
}

}  // namespace typed

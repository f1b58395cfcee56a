#include "FirebirdTestSupport.h"

#include "core/Dataset.h"
#include "core/Error.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Decimal;
using core::FieldType;

namespace {

const QString Table = u"CREATE TABLE MOV (CONTA VARCHAR(10), GRUPO VARCHAR(3), VALOR NUMERIC(15,2));"_s;
const QString Movements = uR"(
INSERT INTO MOV VALUES ('1111-1', '10', 100.50);
INSERT INTO MOV VALUES ('2222-2', '11', NULL);
INSERT INTO MOV VALUES ('3333-3', '2', 7.25);
)"_s;

core::Dataset balances()
{
    return core::Dataset(u"qrSaldos"_s,
                         {{u"conta"_s, FieldType::String, 10},
                          {u"Saldo"_s, FieldType::Decimal, 15, 2},
                          {u"CALCULADO"_s, FieldType::Decimal, 15, 2}});
}

}  // namespace

// Columns reach the fields of the same name whatever their order and case; a field the
// query does not fill stays for the statement to compute; a condition binds every
// parameter it names in one call.
TEST(QueryTable, RowsReachTheirFieldsByColumnName)
{
    testing_support::ScratchDatabase db;
    db.run(Table);
    db.run(Movements);
    const core::SqlCondition vinculo{u" AND GRUPO LIKE :G"_s, {{u"G"_s, u"1%"_s}}};
    core::Dataset table = balances();

    fb::Query query(db.connection(),
                    u"SELECT VALOR AS SALDO, CONTA FROM MOV WHERE 1 = 1"_s + vinculo.text + u" ORDER BY CONTA"_s);
    query.bind(vinculo).execute();
    fb::appendRows(query, table);

    ASSERT_EQ(table.totalRowCount(), 2);
    EXPECT_EQ(table.value(0, 0).toString(), u"1111-1"_s);
    EXPECT_EQ(table.value(0, 1).toDecimal(), Decimal(10050, 2));
    EXPECT_TRUE(table.value(1, 1).isNull());
    EXPECT_TRUE(table.value(0, 2).isNull());
}

// A sum over no rows is null; where the statement says nothing moved, it becomes 0,00.
TEST(QueryTable, MissingAmountsBecomeZeroWhenAsked)
{
    testing_support::ScratchDatabase db;
    db.run(Table);
    db.run(Movements);
    core::Dataset table = balances();
    fb::Query query(db.connection(), u"SELECT CONTA, VALOR AS SALDO FROM MOV WHERE CONTA = '2222-2'"_s);
    query.execute();
    fb::appendRows(query, table, fb::NullAmounts::Zero);
    ASSERT_EQ(table.totalRowCount(), 1);
    EXPECT_EQ(table.value(0, 1).toDecimal().toString(), u"0.00"_s);
    EXPECT_TRUE(table.value(0, 2).isNull());  // not a column of the query
}

// A column without its field is a mistake in the statement, not an amount to drop.
TEST(QueryTable, ColumnWithoutFieldFailsAtOnce)
{
    testing_support::ScratchDatabase db;
    db.run(Table);
    db.run(Movements);
    core::Dataset table = balances();
    fb::Query query(db.connection(), u"SELECT CONTA, VALOR AS SALDOO FROM MOV"_s);
    query.execute();
    try {
        fb::appendRows(query, table);
        FAIL() << "expected an error";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(u"SALDOO"_s)) << e.message().toStdString();
    }
    EXPECT_EQ(table.totalRowCount(), 0);
}

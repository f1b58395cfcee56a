#include "FirebirdTestSupport.h"

#include "core/Dataset.h"
#include "core/Error.h"
#include "core/SqlConditions.h"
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

// A text blob read as a varchar where it fits, the blob beyond: whatever its length the
// field gets the whole text, accents and all; an empty blob stays empty.
TEST(QueryTable, BlobTextArrivesWholeWhateverItsLength)
{
    testing_support::ScratchDatabase db;
    db.run(u"CREATE TABLE OBJ (ID INTEGER, PRODU BLOB SUB_TYPE TEXT);"_s);
    const QString longText = QString(u"Pavimentação da rua São João, "_s).repeated(100);  // 3,000 characters
    const QString shortText = u"Aquisição de material de construção"_s;
    for (const auto& [id, text] : {std::pair{1, shortText}, std::pair{2, longText}}) {
        fb::Query insert(db.connection(), u"INSERT INTO OBJ VALUES (:ID, :PRODU)"_s);
        insert.bind(u"ID"_s, id).bind(u"PRODU"_s, text);
        insert.execute();
    }
    db.run(u"INSERT INTO OBJ VALUES (3, NULL);"_s);
    core::Dataset table(u"obras"_s, {{u"ID"_s, FieldType::Integer}, {u"PRODU"_s, FieldType::String}});

    fb::Query query(db.connection(),
                    u"SELECT ID, "_s + core::sql::blobText(u"PRODU"_s, u"PRODU"_s) + u" FROM OBJ ORDER BY ID"_s);
    query.execute();
    fb::appendRows(query, table);

    ASSERT_EQ(table.totalRowCount(), 3);
    EXPECT_EQ(table.value(0, 1).toString(), shortText);
    EXPECT_EQ(table.value(1, 1).toString(), longText);
    EXPECT_TRUE(table.value(2, 1).isNull());
}

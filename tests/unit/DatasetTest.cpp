/*
 * Unit tests for core::Dataset, an in-memory table of typed fields with a cursor over its rows.
 * The tests cover how setValue converts input to each field's type, exact decimal sums,
 * case-insensitive field names, the exact wording of errors, cursor movement and deletion, stable
 * multi-field sorting, filters, and the locate and lookup searches. Each test builds its own
 * table, usually through allocations() and addAllocation(). addAllocation() appends a row and then
 * sets fields on the new current row, so appendRow must come before any setValue. visitedFichas()
 * walks the cursor with first(), eof() and next(), which visit only the rows a filter lets
 * through.
 */
#include "core/Dataset.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using core::Dataset;
using core::Decimal;
using core::FieldDef;
using core::FieldType;
using core::Value;

namespace {

// Runs `action` and returns the message of the DatasetError it must raise.
QString datasetErrorOf(const std::function<void()>& action)
{
    // Only DatasetError and types derived from it are caught here; any other exception escapes the
    // helper and fails the test on its own.
    try {
        action();
    } catch (const core::DatasetError& error) {
        return error.message();
    }
    // This is reached only when the action returned normally. The empty string it returns then
    // also makes the caller's EXPECT_EQ fail, so each failure is reported twice.
    ADD_FAILURE() << "no DatasetError raised";
    return {};
}

// An allocation list in the shape the budget statements build: organ, unit, allocation
// number, amount in NUMERIC(15,2) and a text.
Dataset allocations()
{
    // FieldDef members run in this order: name, type, width, scale, and then a required flag, as
    // RequiredFieldMustHaveAValue uses. VALOR's trailing 2 is its scale, which keeps amounts in
    // cents. FICHA sits at index 2, which NamesAreCaseInsensitive relies on.
    return Dataset(u"qrContas"_s,
                   {
                       {u"ORGAO"_s, FieldType::String, 3},
                       {u"UNIDADE"_s, FieldType::String, 7},
                       {u"FICHA"_s, FieldType::Integer},
                       {u"VALOR"_s, FieldType::Decimal, 0, 2},
                       {u"NOME"_s, FieldType::String, 60},
                   });
}

// NOME is left null. valor is taken as a Value so that callers can pass doubles, text, integers or
// null and so exercise VALOR's conversion.
void addAllocation(Dataset& table, const QString& orgao, const QString& unidade, int ficha, const Value& valor)
{
    table.appendRow();
    table.setValue(u"ORGAO", orgao);
    table.setValue(u"UNIDADE", unidade);
    table.setValue(u"FICHA", ficha);
    table.setValue(u"VALOR", valor);
}

// FICHA of the rows the cursor visits, in order.
std::vector<std::int64_t> visitedFichas(Dataset& table)
{
    // The index is resolved once by name; each value(index) call then reads whichever row the
    // cursor is on.
    const int ficha = table.fieldIndex(u"FICHA");
    std::vector<std::int64_t> fichas;
    // The loop ends with eof() true. NextPastTheEndKeepsTheLastRow shows that the cursor then
    // still rests on the last visible row.
    for (table.first(); !table.eof(); table.next())
        fichas.push_back(table.value(ficha).toInt());
    return fichas;
}

TEST(DatasetValues, ConvertsToTheFieldType)
{
    struct Case {
        const char* name;
        FieldDef field;
        Value input;
        Value stored;
    };
    // Decimal(u, s) means u × 10^-s. For example, Decimal(13, 2) is 0.13 and Decimal(12345000, 4)
    // is 1234.5000. So a case states both the value and the scale that the field imposes: 0.125 at
    // scale 2 is 12.5 cents, which rounds away from zero to 13.
    const Case cases[] = {
        {"integer from text", {u"N"_s, FieldType::Integer}, u"42", Value(42)},
        {"integer from double rounds half away", {u"N"_s, FieldType::Integer}, Value(-2.5), Value(-3)},
        {"decimal from double rounds half away",
         {u"V"_s, FieldType::Decimal, 0, 2},
         Value(0.125),
         Value(Decimal(13, 2))},
        {"decimal from negative tie",
         {u"V"_s, FieldType::Decimal, 0, 2},
         Value(Decimal(-125, 3)),
         Value(Decimal(-13, 2))},
        // 2.675 is 2.67499... in binary: the column still gets the cent the text says.
        {"decimal from binary near-tie", {u"V"_s, FieldType::Decimal, 0, 2}, Value(2.675), Value(Decimal(268, 2))},
        {"decimal from pt-BR text", {u"V"_s, FieldType::Decimal, 0, 4}, u"1234,5", Value(Decimal(12345000, 4))},
        {"decimal from integer", {u"V"_s, FieldType::Decimal, 0, 2}, Value(7), Value(Decimal(700, 2))},
        {"double from text", {u"D"_s, FieldType::Double}, u"2.5", Value(2.5)},
        {"string cut to its width", {u"S"_s, FieldType::String, 5}, u"ABCDEFGH", Value(u"ABCDE")},
        {"string from decimal", {u"S"_s, FieldType::String, 20}, Value(Decimal(-150, 2)), Value(u"-1.50")},
        {"date from text", {u"D"_s, FieldType::Date}, u"31/12/2016", Value(QDate(2016, 12, 31))},
        {"timestamp from date",
         {u"T"_s, FieldType::DateTime},
         Value(QDate(2016, 3, 1)),
         Value(QDateTime(QDate(2016, 3, 1), QTime(0, 0)))},
        {"timestamp from text",
         {u"T"_s, FieldType::DateTime},
         u"01/03/2016 14:30:00",
         Value(QDateTime(QDate(2016, 3, 1), QTime(14, 30)))},
        {"empty text is null in a number", {u"N"_s, FieldType::Integer}, u"", Value()},
        {"empty text is null in a text", {u"S"_s, FieldType::String, 5}, u"", Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh one-field table for each case keeps one conversion's result out of the next
        // case.
        Dataset table(u"t"_s, {c.field});
        table.appendRow();
        table.setValue(0, c.input);
        EXPECT_EQ(table.value(0), c.stored) << table.value(0).toString().toStdString();
        // Checking storage().index() also confirms which alternative the Value holds, not only
        // that the two Values compare equal.
        EXPECT_EQ(table.value(0).storage().index(), c.stored.storage().index());
    }
}

TEST(DatasetValues, MoneySumsAreExact)
{
    Dataset table = allocations();
    // Each double goes through the Decimal field and is stored as Decimal(10, 2) and Decimal(20,
    // 2), so the sum is done in whole cents.
    addAllocation(table, u"01"_s, u"01001"_s, 1, Value(0.1));
    addAllocation(table, u"01"_s, u"01001"_s, 2, Value(0.2));
    // 0.1 + 0.2 is 0.30000000000000004 in binary; the column holds cents.
    EXPECT_EQ(table.sum(u"VALOR").toString(), u"0.30"_s);

    // emptyTable() drops the rows but keeps the field definitions, so the same columns are reused
    // below.
    table.emptyTable();
    // FICHA runs from 0 to 999, so its sum is 999 × 1000 / 2 = 499500. Each VALOR is Decimal(1,
    // 2), and a thousand of them add to exactly 10.00.
    for (int i = 0; i < 1000; ++i)
        addAllocation(table, u"01"_s, u"01001"_s, i, Value(0.01));
    EXPECT_EQ(table.sum(u"VALOR").toString(), u"10.00"_s);
    EXPECT_EQ(table.sum(u"FICHA").toString(), u"499500"_s);  // integers sum at scale 0
    // sumDouble reads the same column as a double, so it is compared with a tolerance instead of
    // exactly.
    EXPECT_NEAR(table.sumDouble(u"VALOR"), 10.0, 1e-9);
}

TEST(DatasetValues, ConversionErrorsUseTheDataLayerWording)
{
    struct Case {
        const char* name;
        FieldType type;
        Value input;
        QString message;
    };
    const Case cases[] = {
        {"text in a decimal", FieldType::Decimal, u"abc", u"'abc' is not a valid floating point value"_s},
        {"text in a double", FieldType::Double, u"1.2.3", u"'1.2.3' is not a valid floating point value"_s},
        {"text in an integer", FieldType::Integer, u"abc", u"'abc' is not a valid integer value"_s},
        {"fraction in an integer", FieldType::Integer, u"12.5", u"'12.5' is not a valid integer value"_s},
        {"impossible date", FieldType::Date, u"31/02/2016", u"'31/02/2016' is not a valid date"_s},
        {"amount in a date", FieldType::Date, Value(Decimal(150, 2)), u"'1.50' is not a valid date"_s},
        {"text in a timestamp", FieldType::DateTime, u"ontem", u"'ontem' is not a valid date and time"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a field named F with width 0 and scale 2, and only the type varies
        // between cases.
        Dataset table(u"t"_s, {{u"F"_s, c.type, 0, 2}});
        table.appendRow();
        try {
            // The message quotes the input as text, so a Decimal 1.50 put into a date shows up as
            // '1.50'.
            table.setValue(0, c.input);
            ADD_FAILURE() << "no ConversionError raised";
        } catch (const core::ConversionError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
        EXPECT_TRUE(table.value(0).isNull()) << "a rejected value leaves the cell as it was";
    }
}

TEST(DatasetFields, NamesAreCaseInsensitive)
{
    Dataset table = allocations();
    EXPECT_EQ(table.fieldIndex(u"ficha"), 2);
    EXPECT_EQ(table.fieldIndex(u"Ficha"), table.fieldIndex(u"FICHA"));
    // findField reports an unknown name with -1, whereas the name-taking calls in the next test
    // raise a DatasetError.
    EXPECT_EQ(table.findField(u"XPTO"), -1);
    // '3,5' is read with the pt-BR comma, and VALOR's scale 2 makes it print as 3.50.
    addAllocation(table, u"01"_s, u"01001"_s, 12, u"3,5");
    EXPECT_EQ(table.value(u"valor").toDecimal().toString(), u"3.50"_s);
}

TEST(DatasetFields, UnknownFieldNamesTheTableAndTheField)
{
    Dataset table = allocations();
    addAllocation(table, u"01"_s, u"01001"_s, 1, 1);
    // The prefix is the name given to the Dataset constructor in allocations().
    const QString expected = u"qrContas: Field 'XPTO' not found"_s;
    EXPECT_EQ(datasetErrorOf([&] { table.value(u"XPTO"); }), expected);
    EXPECT_EQ(datasetErrorOf([&] { table.setValue(u"XPTO", 1); }), expected);
    // A name inside a semicolon-separated sort list is checked as well, even when earlier names in
    // the list are valid.
    EXPECT_EQ(datasetErrorOf([&] { table.sortBy(u"ORGAO;XPTO"); }), expected);
    EXPECT_EQ(datasetErrorOf([&] { table.locate(u"XPTO", {1}); }), expected);
    // Here the unknown name is lookup's result field, so the result field is validated too, not
    // only the key fields.
    EXPECT_EQ(datasetErrorOf([&] { table.lookup(u"FICHA", {1}, u"XPTO"); }), expected);
}

TEST(DatasetFields, RequiredFieldMustHaveAValue)
{
    // The fifth FieldDef member marks ANO as required. The resulting message carries no table
    // prefix, unlike the unknown-field message.
    Dataset table(u"cdsTC06"_s, {{u"ANO"_s, FieldType::Integer, 0, 0, true}, {u"PROCESSO"_s, FieldType::String, 12}});
    table.appendRow();
    table.setValue(u"PROCESSO", u"123/2016");
    EXPECT_EQ(datasetErrorOf([&] { table.checkRequired(); }), u"Field 'ANO' must have a value"_s);
    table.setValue(u"ANO", u"");  // an empty text from the grid is still no value
    EXPECT_EQ(datasetErrorOf([&] { table.checkRequired(); }), u"Field 'ANO' must have a value"_s);
    table.setValue(u"ANO", 2016);
    EXPECT_NO_THROW(table.checkRequired());
}

TEST(DatasetCursor, OperationsWithoutARowReportAnEmptyDataset)
{
    Dataset table = allocations();
    const QString expected = u"Cannot perform this operation on an empty dataset"_s;
    EXPECT_TRUE(table.eof());
    // recNo() gives -1 when there is no current row, and the next four calls all need one.
    EXPECT_EQ(table.recNo(), -1);
    EXPECT_EQ(datasetErrorOf([&] { table.value(0); }), expected);
    EXPECT_EQ(datasetErrorOf([&] { table.setValue(u"FICHA", 1); }), expected);
    EXPECT_EQ(datasetErrorOf([&] { table.deleteRow(); }), expected);
    EXPECT_EQ(datasetErrorOf([&] { table.checkRequired(); }), expected);

    // A filter that hides every row leaves the cursor without a row as well.
    addAllocation(table, u"01"_s, u"01001"_s, 1, 1);
    // The predicate returns false for every row, so the one row just added becomes invisible.
    table.setFilter([](const Dataset&, int) { return false; });
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(datasetErrorOf([&] { table.value(0); }), expected);
}

TEST(DatasetCursor, NextPastTheEndKeepsTheLastRow)
{
    Dataset table = allocations();
    for (int ficha : {1, 2, 3})
        addAllocation(table, u"01"_s, u"01001"_s, ficha, 0);
    EXPECT_EQ(visitedFichas(table), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(table.eof());
    // eof() is true here, yet the cursor still reads FICHA 3 from the last row.
    EXPECT_EQ(table.value(u"FICHA").toInt(), 3);
    // goTo clears eof. recNo reports the zero-based position, so position 1 is the second row.
    table.goTo(1);
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.recNo(), 1);
    // value(row, field) reads row 0, FICHA 1, regardless of the cursor, which stays at position 1.
    EXPECT_EQ(table.value(0, table.fieldIndex(u"FICHA")).toInt(), 1);
}

TEST(DatasetCursor, DeleteWhileIteratingVisitsEveryRowOnce)
{
    Dataset table = allocations();
    for (int ficha = 1; ficha <= 6; ++ficha)
        addAllocation(table, u"01"_s, u"01001"_s, ficha, 0);
    // Drop the even allocations, the last row among them.
    table.first();
    // After deleteRow the following row becomes current, so only the keep branch calls next();
    // calling next() after a delete would skip a row. Deleting FICHA 6, the last row, leaves the
    // cursor on FICHA 5 with eof() true, and that ends the loop.
    while (!table.eof()) {
        if (table.value(u"FICHA").toInt() % 2 == 0)
            table.deleteRow();
        else
            table.next();
    }
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.value(u"FICHA").toInt(), 5) << "the cursor rests on the new last row";
    EXPECT_EQ(visitedFichas(table), (std::vector<std::int64_t>{1, 3, 5}));

    table.first();
    // After first() the remaining rows are FICHA 1, 3 and 5; deleting 1 makes 3 current.
    table.deleteRow();
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.value(u"FICHA").toInt(), 3) << "the following row becomes current";
}

TEST(DatasetSort, MultiFieldListIsStableOnTies)
{
    Dataset table = allocations();
    // FICHA records the order of insertion; rows 1 and 4, and 2 and 5, tie on the key.
    addAllocation(table, u"02"_s, u"02001"_s, 1, 0);
    addAllocation(table, u"01"_s, u"01002"_s, 2, 0);
    addAllocation(table, u"01"_s, u"01001"_s, 3, 0);
    addAllocation(table, u"02"_s, u"02001"_s, 4, 0);
    addAllocation(table, u"01"_s, u"01002"_s, 5, 0);
    addAllocation(table, u""_s, u"09001"_s, 6, 0);  // no organ: null sorts first

    table.goTo(3);  // FICHA 4
    // The sort is ascending on ORGAO and then UNIDADE. The null ORGAO (6) comes first, then
    // 01/01001 (3), then 01/01002 (2 and 5 in insertion order), then 02/02001 (1 and 4).
    table.sortBy(u"ORGAO;UNIDADE");
    EXPECT_EQ(table.value(u"FICHA").toInt(), 4) << "the current row stays current";
    EXPECT_EQ(visitedFichas(table), (std::vector<std::int64_t>{6, 3, 2, 5, 1, 4}));

    // Spaces and lower case in the list are accepted. FICHA is also named in the second argument
    // and comes out in descending order within each ORGAO: null gives 6, 01 gives 5, 3, 2, and 02
    // gives 4, 1.
    table.sortBy(u" orgao ; FICHA ", u"FICHA");
    EXPECT_EQ(visitedFichas(table), (std::vector<std::int64_t>{6, 5, 3, 2, 4, 1}));
}

TEST(DatasetFilter, CursorCountAndSumSeeOnlyVisibleRows)
{
    Dataset table = allocations();
    addAllocation(table, u"01"_s, u"01001"_s, 1, u"100.10");
    addAllocation(table, u"02"_s, u"02001"_s, 2, u"200.20");
    addAllocation(table, u"01"_s, u"01002"_s, 3, u"300.30");
    addAllocation(table, u"02"_s, u"02001"_s, 4, Value());  // empty amount counts as zero

    const int orgao = table.fieldIndex(u"ORGAO");
    // The predicate gets a raw row index and reads that row through value(row, field), not through
    // the cursor.
    table.setFilter([orgao](const Dataset& t, int row) { return t.value(row, orgao).toString() == u"02"_s; });
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.totalRowCount(), 4);
    // Only FICHA 2 (200.20) and FICHA 4 (null) pass the filter, so the sum is 200.20.
    EXPECT_EQ(table.sum(u"VALOR").toString(), u"200.20"_s);
    EXPECT_EQ(table.value(u"FICHA").toInt(), 2) << "setting a filter goes to the first visible row";
    EXPECT_EQ(visitedFichas(table), (std::vector<std::int64_t>{2, 4}));
    EXPECT_FALSE(table.locate(u"FICHA", {1})) << "hidden rows are not found";

    table.clearFilter();
    EXPECT_EQ(table.rowCount(), 4);
    // With the filter cleared, the sum is 100.10 + 200.20 + 300.30 = 600.60, and the null amount
    // adds nothing.
    EXPECT_EQ(table.sum(u"VALOR").toString(), u"600.60"_s);
}

TEST(DatasetSearch, LocateMovesTheCursorOnlyWhenFound)
{
    Dataset table = allocations();
    addAllocation(table, u"01"_s, u"01001"_s, 10, 1);
    addAllocation(table, u"01"_s, u"01002"_s, 10, 2);
    addAllocation(table, u"02"_s, u"02001"_s, 20, 3);

    // Two rows share FICHA 10. Matching UNIDADE as well picks the second one, at position 1.
    ASSERT_TRUE(table.locate(u"UNIDADE;FICHA", {u"01002", u"10"}));  // "10" converts to the integer key
    EXPECT_EQ(table.recNo(), 1);
    // setValue writes to the row that locate made current: 2.00 + 0.50 gives 2.50.
    table.setValue(u"VALOR", table.value(u"VALOR").toDecimal() + Decimal(50, 2));
    EXPECT_EQ(table.value(u"VALOR").toDecimal().toString(), u"2.50"_s);

    EXPECT_FALSE(table.locate(u"ORGAO", {u"9"}));
    EXPECT_FALSE(table.locate(u"UNIDADE", {u"01001 "})) << "exact match, no trimming";
    EXPECT_EQ(table.recNo(), 1) << "a failed search leaves the cursor";
    EXPECT_TRUE(table.locate(u"FICHA", {10}));
    // Both rows with FICHA 10 match, and locate stops on the earlier one.
    EXPECT_EQ(table.recNo(), 0) << "the first match in table order";
}

TEST(DatasetSearch, LookupFetchesFromAnotherTable)
{
    Dataset organs(u"qrOrgaos"_s, {{u"ORGAO"_s, FieldType::String, 3}, {u"NORGAO"_s, FieldType::String, 60}});
    for (const auto& [code, name] : {std::pair{u"01", u"CÂMARA MUNICIPAL"}, {u"02", u"PREFEITURA MUNICIPAL"}}) {
        organs.appendRow();
        organs.setValue(u"ORGAO", code);
        organs.setValue(u"NORGAO", name);
    }
    Dataset table = allocations();
    addAllocation(table, u"02"_s, u"02001"_s, 1, 0);
    addAllocation(table, u"03"_s, u"03001"_s, 2, 0);
    addAllocation(table, u"01"_s, u"01001"_s, 3, 0);

    std::vector<QString> names;
    for (table.first(); !table.eof(); table.next())
        names.push_back(organs.lookup(u"ORGAO", {table.value(u"ORGAO")}, u"NORGAO").toString());
    // ORGAO 03 has no match, so lookup yields a null Value, whose toString() is an empty QString.
    EXPECT_EQ(names, (std::vector<QString>{u"PREFEITURA MUNICIPAL"_s, QString(), u"CÂMARA MUNICIPAL"_s}));
    // The key field name is matched without regard to case, just as field names are elsewhere.
    EXPECT_TRUE(organs.lookup(u"orgao", {u"03"}, u"NORGAO").isNull());

    // A row added after a lookup is found by the next one.
    organs.appendRow();
    organs.setValue(u"ORGAO", u"03");
    organs.setValue(u"NORGAO", u"FUNDO MUNICIPAL DE SAÚDE");
    EXPECT_EQ(organs.lookup(u"ORGAO", {u"03"}, u"NORGAO").toString(), u"FUNDO MUNICIPAL DE SAÚDE"_s);
}

}  // namespace

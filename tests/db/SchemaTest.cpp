// The schema against the list of objects the statements read (fixtures/expected-objects.txt),
// read back from the system tables of a database made by kaldadb::createDatabase.
#include "KaldaDatabase.h"

#include "core/fb/FbError.h"
#include "core/fb/Query.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// One entry of the expected-objects list, built by readExpected and matched by name against the
// ActualObject that readActual gathers for the same object.
struct ExpectedObject {
    QString kind;  // "table", "view", "procedure"
    QString name;
    int inputCount = -1;             // procedures only
    QMap<QString, QString> columns;  // name -> expected type, empty when any
};

// Parses the list line by line and skips any line the pattern does not match, such as blank lines.
// For example, "procedure X/2: A B=INTEGER" gives kind procedure, name X, two inputs, column A of
// any type and column B of type INTEGER.
QList<ExpectedObject> readExpected()
{
    QFile file(QStringLiteral(VEROR_TEST_FIXTURES) + u"/expected-objects.txt"_s);
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot return from a function with a value.
    // A failed open is recorded, readAll then yields nothing, and the list comes back empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // The optional "own " prefix is accepted and dropped, the optional "/N" after the name gives
    // the parameter count, and everything after ": " is the column list.
    static const QRegularExpression line(u"^(?:own )?(table|view|procedure) ([A-Z_0-9]+)(?:/(\\d+))?: (.*)$"_s);
    QList<ExpectedObject> objects;
    for (const QString& text : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch match = line.match(text.trimmed());
        if (!match.hasMatch())
            continue;
        // Without a "/N" the third capture is empty, so inputCount stays -1 and the count is not
        // checked.
        ExpectedObject object{
            match.captured(1), match.captured(2), match.captured(3).isEmpty() ? -1 : match.captured(3).toInt(), {}};
        // Each token is split at its first '='. "AMOUNT=NUMERIC(15,2)" gives AMOUNT mapped to
        // NUMERIC(15,2), while a bare "AMOUNT" maps to an empty type.
        for (const QString& column : match.captured(4).split(u' ', Qt::SkipEmptyParts))
            object.columns.insert(column.section(u'=', 0, 0), column.section(u'=', 1));
        objects.append(object);
    }
    return objects;
}

// The type of a column as the list writes it.
QString typeText(int type, int subType, int scale, int precision, int length)
{
    // A negative scale means an exact numeric whatever the storage type, and it is checked before
    // the switch. Scale -2 with precision 15 gives NUMERIC(15,2).
    if (scale < 0)
        return u"NUMERIC(%1,%2)"_s.arg(precision).arg(-scale);
    switch (type) {
    case 7: return u"SMALLINT"_s;
    case 8: return u"INTEGER"_s;
    case 16: return u"BIGINT"_s;
    case 27: return u"DOUBLE"_s;
    case 12: return u"DATE"_s;
    case 35: return u"TIMESTAMP"_s;
    case 37: return u"VARCHAR(%1)"_s.arg(length);
    case 14: return u"CHAR(%1)"_s.arg(length);
    // Sub-type 1 is written as BLOB; every other sub-type is written as BLOB BINARY.
    case 261: return subType == 1 ? u"BLOB"_s : u"BLOB BINARY"_s;
    // Any other code is shown raw, so a mismatch message names the code it found.
    default: return u"TYPE %1"_s.arg(type);
    }
}

struct ActualObject {
    QString kind;
    int inputCount = 0;
    QMap<QString, QString> columns;
};

// Fills one map keyed by trimmed object name from two system-table queries. Objects whose system
// flag is null count as non-system through the COALESCE.
QMap<QString, ActualObject> readActual(fb::Connection& connection)
{
    QMap<QString, ActualObject> objects;
    fb::Query relations(connection, uR"(
        SELECT TRIM(R.RDB$RELATION_NAME), TRIM(IIF(R.RDB$VIEW_BLR IS NULL, 'table', 'view')), TRIM(RF.RDB$FIELD_NAME),
               F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION, F.RDB$CHARACTER_LENGTH
          FROM RDB$RELATIONS R
          JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = R.RDB$RELATION_NAME
          JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
         WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0)"_s);
    relations.execute();
    while (relations.next()) {
        // operator[] creates the entry on the relation's first row, and each later row adds one
        // column to it.
        ActualObject& object = objects[relations.value(0).toString()];
        object.kind = relations.value(1).toString();
        object.columns.insert(relations.value(2).toString(),
                              typeText(relations.value(3).toInt(), relations.value(4).toInt(),
                                       relations.value(5).toInt(), relations.value(6).toInt(),
                                       relations.value(7).toInt()));
    }
    // This is an inner join with the parameters, so a procedure that has no parameters produces no
    // row here.
    fb::Query procedures(connection, uR"(
        SELECT TRIM(P.RDB$PROCEDURE_NAME), TRIM(PP.RDB$PARAMETER_NAME), PP.RDB$PARAMETER_TYPE
          FROM RDB$PROCEDURES P
          JOIN RDB$PROCEDURE_PARAMETERS PP ON PP.RDB$PROCEDURE_NAME = P.RDB$PROCEDURE_NAME
         WHERE COALESCE(P.RDB$SYSTEM_FLAG, 0) = 0)"_s);
    procedures.execute();
    while (procedures.next()) {
        ActualObject& object = objects[procedures.value(0).toString()];
        object.kind = u"procedure"_s;
        // A parameter of type 0 is an input and is only counted. Any other type is an output,
        // recorded as a column with an empty type.
        if (procedures.value(2).toInt() == 0)
            ++object.inputCount;
        else
            object.columns.insert(procedures.value(1).toString(), QString());
    }
    return objects;
}

// Creates a single database for the whole suite and reads its objects once. Only that map, and the
// folder holding the file, outlive SetUpTestSuite.
class KaldaSchema : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        s_actual = new QMap<QString, ActualObject>(
            readActual(*kaldadb::createDatabase(s_folder->filePath(u"KALDA2016.FDB"_s))));
    }
    static void TearDownTestSuite()
    {
        delete s_actual;
        delete s_folder;
    }
    static inline QTemporaryDir* s_folder = nullptr;
    static inline QMap<QString, ActualObject>* s_actual = nullptr;
};

TEST_F(KaldaSchema, HoldsEveryListedObjectWithItsColumnsAndTypes)
{
    QStringList faults;
    for (const ExpectedObject& expected : readExpected()) {
        const auto actual = s_actual->constFind(expected.name);
        // An object of the wrong kind is reported exactly as if it were absent.
        if (actual == s_actual->cend() || actual->kind != expected.kind) {
            faults << expected.kind + u' ' + expected.name + u" is missing"_s;
            continue;
        }
        if (expected.inputCount >= 0 && expected.inputCount != actual->inputCount)
            faults << expected.name + u" takes %1 parameters"_s.arg(actual->inputCount);
        // Faults are gathered rather than asserted one by one, so a single run lists every
        // mismatch in the final EXPECT_EQ message.
        for (auto column = expected.columns.cbegin(); column != expected.columns.cend(); ++column) {
            if (!actual->columns.contains(column.key()))
                faults << expected.name + u'.' + column.key() + u" is missing"_s;
            else if (!column.value().isEmpty() && actual->columns.value(column.key()) != column.value())
                faults << expected.name + u'.' + column.key() + u" is "_s + actual->columns.value(column.key());
        }
    }
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// Checks the other direction: every user object in the database must be named somewhere in the
// list.
TEST_F(KaldaSchema, HoldsNothingOutsideTheList)
{
    QStringList listed;
    for (const ExpectedObject& expected : readExpected())
        listed << expected.name;
    QStringList unlisted;
    for (auto actual = s_actual->cbegin(); actual != s_actual->cend(); ++actual)
        if (!listed.contains(actual.key()))
            unlisted << actual.key();
    EXPECT_EQ(unlisted.join(u' ').toStdString(), "");
    // The sum is 56, so an entry added to or removed from the list changes this count.
    EXPECT_EQ(listed.size(), 43 + 3 + 3 + 6 + 1);  // the statements' tables, views, procedures, and our own
}

TEST(KaldaDatabase, IsDialect3Win1252AndOwnedByTheProgramUser)
{
    QTemporaryDir folder;
    const auto connection = kaldadb::createDatabase(folder.filePath(u"KALDA2016.FDB"_s));
    fb::Query facts(*connection, uR"(
        SELECT M.MON$SQL_DIALECT, TRIM(D.RDB$CHARACTER_SET_NAME),
               (SELECT TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CONDIA')
          FROM MON$DATABASE M CROSS JOIN RDB$DATABASE D)"_s);
    facts.execute();
    ASSERT_TRUE(facts.next());
    EXPECT_EQ(facts.value(0).toInt(), 3);
    EXPECT_EQ(facts.value(1).toString(), u"WIN1252"_s);
    // The owner of CONDIA stands for the owner of the objects that createDatabase makes.
    EXPECT_EQ(facts.value(2).toString(), u"VAZBRBNL0"_s);

    // Portuguese texts keep their accents through the single-byte character set.
    fb::Query insert(*connection, u"INSERT INTO CADCLI (CGC, CLNT1, CID) VALUES ('1', :NOME, :CIDADE)"_s);
    // bind returns the query, so both named parameters are set in one chained call before execute.
    insert.bind(u"NOME"_s, u"PREFEITURA MUNICIPAL DE SÃO JOSÉ"_s).bind(u"CIDADE"_s, u"São José do Vale"_s).execute();
    fb::Query city(*connection, u"SELECT CLNT1 || ' - ' || CID FROM CADCLI"_s);
    EXPECT_EQ(city.scalar().toString(), u"PREFEITURA MUNICIPAL DE SÃO JOSÉ - São José do Vale"_s);
}

TEST(KaldaDatabase, RefusesToCreateOverAnExistingFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"KALDA2016.FDB"_s);
    // The first database is closed so that only the existing file stands in the way of the second
    // call, which must throw fb::Error.
    kaldadb::createDatabase(path)->close();
    EXPECT_THROW(kaldadb::createDatabase(path), fb::Error);
}

}  // namespace

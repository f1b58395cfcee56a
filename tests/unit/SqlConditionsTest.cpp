#include "core/SqlConditions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SqlConditions, WritesTheNullSafeForms)
{
    struct Case {
        const char* name;
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        // An empty type is "not RD"; on a typed row the test is the plain inequality.
        {"not equal", core::sql::notEqual(u"A.TPEM"_s, u"'RD'"_s), u"(A.TPEM IS NULL OR A.TPEM <> 'RD')"_s},
        {"not equal to a number", core::sql::notEqual(u"ie"_s, u"35"_s), u"(ie IS NULL OR ie <> 35)"_s},
        // Each operand is read as 0 when empty, the cast inside the COALESCE.
        {"difference of casts",
         core::sql::difference(u"CAST(CREDI AS NUMERIC(14,2))"_s, u"CAST(DEBIT AS NUMERIC(14,2))"_s),
         u"(COALESCE(CAST(CREDI AS NUMERIC(14,2)), 0) - COALESCE(CAST(DEBIT AS NUMERIC(14,2)), 0))"_s},
        // The outer column is compared inside a correlated subquery with its own alias.
        {"not in", core::sql::notIn(u"A.PKEMPA"_s, u"R.PKEMP"_s, u"DESPES R"_s, u"R.TPEM = 'RD'"_s),
         u"NOT EXISTS (SELECT 1 FROM DESPES R WHERE R.PKEMP = A.PKEMPA AND R.TPEM = 'RD')"_s},
        {"before", core::sql::before(u"datae"_s, u"L1"_s), u"datae < :L1"_s},
        // A line without code is not a "9" line.
        {"not like", core::sql::notLike(u"CODRE"_s, u"'9%'"_s), u"(CODRE IS NULL OR CODRE NOT LIKE '9%')"_s},
        // An allocation without alterations keeps its initial amount.
        {"plus", core::sql::plus(u"D.DOTAC"_s, u"D.ALTDO"_s), u"(COALESCE(D.DOTAC, 0) + COALESCE(D.ALTDO, 0))"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

}  // namespace

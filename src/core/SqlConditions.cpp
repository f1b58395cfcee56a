/*
 * Builds SQL fragments by putting the given column names, literals and subquery parts into fixed
 * templates, with no quoting or checking. Every argument must therefore be SQL text the program
 * wrote, and user values are passed as bound parameters.
 */
#include "SqlConditions.h"

using namespace Qt::StringLiterals;

namespace core::sql {

QString notEqual(const QString& column, const QString& literal)
{
    return u"("_s + column + u" IS NULL OR "_s + column + u" <> "_s + literal + u")"_s;
}

QString difference(const QString& a, const QString& b)
{
    return u"(COALESCE("_s + a + u", 0) - COALESCE("_s + b + u", 0))"_s;
}

QString notIn(const QString& column, const QString& key, const QString& from, const QString& condition)
{
    return u"NOT EXISTS (SELECT 1 FROM "_s + from + u" WHERE "_s + key + u" = "_s + column + u" AND "_s + condition
        + u")"_s;
}

QString before(const QString& column, const QString& parameter)
{
    // The parameter name is given without its colon, which is added here.
    return column + u" < :"_s + parameter;
}

QDate dayAfter(const QDate& lastDay)
{
    // The bound for before(): the last day of a month gives the first day of the next, so entries
    // at any time on that last day still count.
    return lastDay.addDays(1);
}

QString notLike(const QString& column, const QString& pattern)
{
    return u"("_s + column + u" IS NULL OR "_s + column + u" NOT LIKE "_s + pattern + u")"_s;
}

QString plus(const QString& a, const QString& b)
{
    return u"(COALESCE("_s + a + u", 0) + COALESCE("_s + b + u", 0))"_s;
}

QString blobText(const QString& column, const QString& name)
{
    // The length test is written twice, so that at most one of the two columns is non-null: the
    // short text as a varchar, or the long one as the blob.
    const QString fits = u"CHAR_LENGTH("_s + column + u") <= "_s + QString::number(BlobTextFits);
    return u"CASE WHEN "_s + fits + u" THEN CAST("_s + column + u" AS VARCHAR("_s + QString::number(BlobTextFits)
        + u")) END AS "_s + name + u", CASE WHEN NOT "_s + fits + u" THEN "_s + column + u" END AS "_s + name
        + LongTextSuffix;
}

}  // namespace core::sql

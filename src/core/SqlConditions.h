#pragma once

#include <QDate>
#include <QString>

// SQL conditions written so that no amount leaves a sum because of an empty column or
// of the time of day an entry carries.
//
// In SQL a comparison with a null is neither true nor false, and WHERE keeps only rows
// whose condition is true: `TPEM <> 'RD'` drops a commitment without type, `X NOT IN
// (...)` drops a row without X (and every row once the list holds a null), `A - B` is
// null as soon as one side is missing, and `DATAE <= '31.03.2016'` drops an entry
// stamped 15:00 that day. Each function below writes the form that gives the same
// result on complete data and keeps those rows otherwise. Columns, literals and
// subqueries are SQL text written by the program; user texts go in as parameters.
namespace core::sql {

// `column <> literal`, with an empty column counted as different:
// "(TPEM IS NULL OR TPEM <> 'RD')".
QString notEqual(const QString& column, const QString& literal);

// `a - b`, with an empty side counted as 0: "(COALESCE(a, 0) - COALESCE(b, 0))".
QString difference(const QString& a, const QString& b);

// `column NOT IN (SELECT key FROM from WHERE condition)`, with an empty column counted
// as not in the list and an empty key in the list changing nothing:
// "NOT EXISTS (SELECT 1 FROM from WHERE key = column AND condition)". `from` names the
// subquery's table with an alias of its own, so that `column` keeps meaning the outer
// row: notIn("A.PKEMPA", "R.PKEMP", "DESPES R", "R.TPEM = 'RD'").
QString notIn(const QString& column, const QString& key, const QString& from, const QString& condition);

// A period that ends on a day, written half-open so that a timestamp of any time on
// that day counts: "column < :parameter", the parameter bound to dayAfter(last day).
QString before(const QString& column, const QString& parameter);

// The first day after the period that ends on `lastDay`: the bound of before().
QDate dayAfter(const QDate& lastDay);

// `column NOT LIKE pattern`, with an empty column counted as not matching:
// "(CODRE IS NULL OR CODRE NOT LIKE '9%')".
QString notLike(const QString& column, const QString& pattern);

// `a + b`, with an empty side counted as 0: "(COALESCE(a, 0) + COALESCE(b, 0))".
QString plus(const QString& a, const QString& b);

// A text blob read as a varchar where it fits one, as the blob only beyond: over a
// network every blob costs round trips of its own, a varchar none. Gives two columns,
// `name` (the text up to BlobTextFits characters) and `name` + LongTextSuffix (the blob,
// only when longer); fb::appendRows puts them back together in the field `name`.
QString blobText(const QString& column, const QString& name);
constexpr int BlobTextFits = 2000;
inline const QString LongTextSuffix = QStringLiteral("__INTEIRO");

}  // namespace core::sql

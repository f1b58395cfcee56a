#pragma once

#include <QString>
#include <QStringList>

namespace fb {

class Transaction;

// Splits a DDL script into its statements. The terminator starts as ";" and
// "SET TERM <new> <current>" changes it (the form used around procedure bodies, whose
// own statements end with ";"). Terminators inside string literals and comments do
// not count. The SET TERM lines themselves are not statements; a last statement
// without a terminator is one.
QStringList splitScript(const QString& script);

// Runs every statement of the script, in order, inside `transaction` (the caller
// decides whether to commit). A failing statement throws fb::Error with source
// Script, carrying the server's status codes; the statements before it have run in
// the transaction.
void runScript(Transaction& transaction, const QString& script);

}  // namespace fb

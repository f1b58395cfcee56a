#pragma once

#include "TemporaryDatabase.h"
#include "TextPrinter.h"

#include "core/fb/Connection.h"

#include <QString>
#include <QStringList>

namespace procedures_test {

// A fresh, empty accounting database with the exception ERRO and the program's
// procedures, installed in one transaction from the script compiled into the program.
class ProcedureDatabase : public kaldadb::TemporaryDatabase {
public:
    ProcedureDatabase();

    // Every row of `sql`, its values joined by " | ": doubles with two decimals, exact
    // decimals as stored, dates "dd/MM/yyyy", nulls as empty texts.
    QStringList rows(const QString& sql);
};

// The message of the error `sql` raises, or an empty text when it runs.
QString errorOf(fb::Connection& connection, const QString& sql);

}  // namespace procedures_test

/*
 * Names a year's database file (2010 gives "KALDA2010.FDB") and builds it. It creates the schema
 * and writes the planned year in one transaction. Index statistics are refreshed only after the
 * commit, and the payroll export is then written in the same directory.
 */
#include "DemoDatabase.h"

#include "KaldaDatabase.h"
#include "PayrollFileDemo.h"

#include "core/fb/Transaction.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kaldademo {

QString databaseFileName(int year)
{
    return u"KALDA"_s + QString::number(year) + u".FDB"_s;
}

WrittenYear generateDatabase(const QString& path, int year, std::int64_t ledgerRows, Porte porte)
{
    const auto connection = kaldadb::createDatabase(path);
    const Municipality municipality(porte, year);
    const YearPlan plan = planYear(municipality, ledgerRows);
    fb::Transaction transaction(*connection);
    const WrittenYear written = writeYear(transaction, municipality, plan);
    transaction.commit();
    kaldadb::refreshIndexStatistics(*connection);
    writePayrollFile(*connection, QFileInfo(path).dir().filePath(u"C_ANEXO9.DB"_s), year);
    return written;
}

}  // namespace kaldademo

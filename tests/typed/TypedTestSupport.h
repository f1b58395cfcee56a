#pragma once

#include "KaldaDatabase.h"

#include "core/Dataset.h"
#include "core/Folders.h"
#include "core/fb/Connection.h"
#include "core/fb/Query.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// Messages and texts read as text in the failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace typed_testing {

// An installation of financial year 2016: a program folder whose KALDA.INI points to a
// root with the year data folder ARQ2016, and the year's accounting database in it.
class Year2016 {
public:
    Year2016()
    {
        QDir().mkpath(programFolder());
        QDir().mkpath(dataFolder());
        QFile ini(programFolder() + u"KALDA.INI"_s);
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write((u"[KALDA]\r\nAno=2016\r\nCaminho_Base_Dados="_s + root() + u"\r\n"_s).toUtf8());
        ini.close();
        m_connection = kaldadb::createDatabase(dataFolder() + u"KALDA2016.FDB"_s);
    }

    QString programFolder() const { return m_dir.path() + u"/prog/"_s; }
    QString root() const { return m_dir.path() + u"/KALDA_8/"_s; }
    // What RETORNA_DIRETORIO("D") answers for this installation.
    QString dataFolder() const { return root() + u"ARQ2016/"_s; }
    const core::Folders& folders() const { return m_folders; }
    fb::Connection& connection() { return *m_connection; }

    // Inserts one row; values go in as parameters.
    void insert(const QString& table, const std::vector<std::pair<QString, core::Value>>& values)
    {
        QStringList names, parameters;
        for (const auto& [name, value] : values) {
            names << name;
            parameters << u":"_s + name;
        }
        fb::Query query(*m_connection,
                        u"INSERT INTO "_s + table + u" ("_s + names.join(u", "_s) + u") VALUES ("_s
                            + parameters.join(u", "_s) + u")"_s);
        for (const auto& [name, value] : values)
            query.bind(name, value);
        query.execute();
    }

    QByteArray fileBytes(const QString& fileName) const
    {
        QFile file(dataFolder() + fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir m_dir;
    core::Folders m_folders{programFolder()};
    std::unique_ptr<fb::Connection> m_connection;
};

// Every visible row of `table`, each as the texts of `fields` joined by "|" (amounts
// with their two places), in the table's order.
inline QStringList visibleRows(core::Dataset& table, const QStringList& fields)
{
    QStringList lines;
    for (table.first(); !table.eof(); table.next()) {
        QStringList cells;
        for (const QString& field : fields)
            cells << table.value(field).toString();
        lines << cells.join(u'|');
    }
    return lines;
}

}  // namespace typed_testing

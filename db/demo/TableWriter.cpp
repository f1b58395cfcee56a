/*
 * Wraps one prepared INSERT per table. The constructor builds it from the table and column names,
 * and each add binds a row's values by position, runs the insert and counts the row.
 */
#include "TableWriter.h"

#include "core/Error.h"

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

QString insertStatement(const QString& table, const QStringList& columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << u"?"_s;
    // The columns BANCO and NOME on BANCOS give "INSERT INTO BANCOS (BANCO, NOME) VALUES (?, ?)".
    return u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s) + u") VALUES ("_s + marks.join(u", "_s) + u')';
}

}  // namespace

TableWriter::TableWriter(fb::Transaction& transaction, const QString& table, const QStringList& columns)
    : m_insert(transaction, insertStatement(table, columns)), m_columnCount(static_cast<int>(columns.size()))
{}

void TableWriter::add(const std::vector<core::Value>& values)
{
    if (static_cast<int>(values.size()) != m_columnCount)
        throw core::Error(u"Número de valores diferente do número de colunas"_s);
    for (int i = 0; i < m_columnCount; ++i)
        m_insert.bind(i, values[i]);
    m_insert.execute();
    ++m_count;
}

}  // namespace kaldademo

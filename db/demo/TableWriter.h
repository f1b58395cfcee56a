#pragma once

#include "core/Value.h"
#include "core/fb/Query.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kaldademo {

// Inserts rows into one table through one prepared statement, inside the caller's
// transaction: the bulk path of the generator.
class TableWriter {
public:
    TableWriter(fb::Transaction& transaction, const QString& table, const QStringList& columns);

    // One row, values in the order of the columns given at construction.
    void add(const std::vector<core::Value>& values);
    std::int64_t count() const { return m_count; }

private:
    fb::Query m_insert;
    int m_columnCount;
    std::int64_t m_count = 0;
};

// An amount of whole cents as the exact value the database receives.
inline core::Value money(std::int64_t cents)
{
    return core::Decimal(cents, 2);
}

}  // namespace kaldademo

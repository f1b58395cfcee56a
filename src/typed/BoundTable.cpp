/*
 * Keeps a table and the file it came from in two optionals that are set and cleared together.
 * open() closes first, so the previous table is written before a new one replaces it.
 */
#include "BoundTable.h"

#include "core/Error.h"

using namespace Qt::StringLiterals;

namespace typed {

void BoundTable::open(const TypedFile& file)
{
    close();
    // m_file is assigned only after the read succeeds, so a failed read leaves both members empty.
    m_table = file.open();
    m_file = file;
}

core::Dataset& BoundTable::table()
{
    if (!m_table)
        throw core::InternalFault(u"typed-value table used while closed"_s);
    return *m_table;
}

const TypedFile& BoundTable::file() const
{
    if (!m_file)
        throw core::InternalFault(u"typed-value file used while closed"_s);
    return *m_file;
}

void BoundTable::save() const
{
    if (m_table)
        file().write(*m_table);
}

void BoundTable::close()
{
    save();
    m_table.reset();
    m_file.reset();
}

}  // namespace typed

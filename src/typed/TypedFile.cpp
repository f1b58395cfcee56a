/*
 * Binds a file definition to one path in a folder and reads, creates and writes that file through
 * core::XmlDataPacket. Because open() runs create() and then read(), a missing file is read as an
 * empty table instead of failing.
 */
#include "TypedFile.h"

#include "core/XmlDataPacket.h"

#include <QFileInfo>

namespace typed {

TypedFile::TypedFile(const TypedFileDefinition& definition, const QString& folder)
    : m_definition(&definition), m_path(folder + definition.fileName)
{}

bool TypedFile::exists() const
{
    return QFileInfo::exists(m_path);
}

void TypedFile::create() const
{
    if (!exists())
        write(emptyTable());
}

core::Dataset TypedFile::read() const
{
    core::Dataset table = core::XmlDataPacket::read(m_path, m_definition->tableName, m_definition->fields);
    // With an empty order the rows stay as the packet gave them. In either case, first() puts the
    // cursor on the first row.
    if (!m_definition->order.isEmpty())
        table.sortBy(m_definition->order);
    table.first();
    return table;
}

core::Dataset TypedFile::open() const
{
    create();
    return read();
}

void TypedFile::write(const core::Dataset& table) const
{
    core::XmlDataPacket::write(table, m_path);
}

core::Dataset TypedFile::emptyTable() const
{
    return core::Dataset(m_definition->tableName, m_definition->fields);
}

}  // namespace typed

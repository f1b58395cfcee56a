#pragma once

#include "TypedFileDefinition.h"

#include "core/Dataset.h"

#include <QString>

namespace typed {

// One typed-value file in a given folder (the year data folder, RETORNA_DIRETORIO "D").
// Statements that print typed values read it through here; the typing windows keep it
// open through a BoundTable.
class TypedFile {
public:
    // `folder` ends with a separator, as the folder routines give it.
    TypedFile(const TypedFileDefinition& definition, const QString& folder);

    const TypedFileDefinition& definition() const { return *m_definition; }
    const QString& path() const { return m_path; }
    bool exists() const;

    // `CriarXML`: when the file is missing, writes its field declarations with no rows.
    // An existing file is never touched.
    void create() const;
    // Reads the file, ordered by the definition's order. Throws
    // core::XmlDataPacketError naming the file when it cannot be read; the file is
    // left as it was.
    core::Dataset read() const;
    // create() and read(): what a window or a statement that may be first does.
    core::Dataset open() const;
    // Writes every row of `table` atomically (core::XmlDataPacket::write).
    void write(const core::Dataset& table) const;
    // A table of the file's fields with no rows.
    core::Dataset emptyTable() const;

private:
    const TypedFileDefinition* m_definition;
    QString m_path;
};

}  // namespace typed

#pragma once

#include "Dataset.h"
#include "Error.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace core {

// A file that is not a data packet of the expected table. The message names the file,
// the place (line and column) and what is wrong, in Portuguese, and says that the file
// was left as it was: the reader never writes.
class XmlDataPacketError : public Error {
public:
    using Error::Error;
};

// The XML data packet: one in-memory table per file, the form the typed-value files
// ("MVIN14.XML", "MVIN13TC06.XML", ...) are kept in.
//
//   <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
//   <DATAPACKET Version="2.0">
//     <METADATA>
//       <FIELDS>
//         <FIELD attrname="ANEXO" fieldtype="string" WIDTH="3"/>
//         <FIELD attrname="ANO" fieldtype="i2" required="true"/>
//         <FIELD attrname="EMPMES" fieldtype="r8" SUBTYPE="Money"/>
//       </FIELDS>
//       <PARAMS/>
//     </METADATA>
//     <ROWDATA>
//       <ROW ANEXO="8" ANO="2016" EMPMES="100.00"/>
//     </ROWDATA>
//   </DATAPACKET>
//
// Fields are declared in the table's order, each value of a row is an attribute named
// after its field, and a null value is an absent attribute.
//
// Field types (FieldDef → fieldtype):
//   String      → "string" with WIDTH = size
//   Integer     → "i4"; an Integer whose size is 2 → "i2" (the small integers ANO, MES)
//   Decimal     → "r8" SUBTYPE="Money": an amount, written with exactly its scale
//                 ("350.00") and read back exactly, rounded to the field's scale
//   Double      → "r8", written in the shortest form that reads back the same double
//   Date        → "date", written "yyyyMMdd"
//   DateTime    → "dateTime", written "yyyyMMddThh:mm:sszzz"
// Text is UTF-8; a file without an encoding declaration whose bytes are not UTF-8 is
// read as Windows Latin-1, the text form of older files.
//
// Reading is strict, because these files hold work typed by hand and a silently
// dropped or cut value would be lost at the next save:
// - the declared fields must be exactly the fields of the expected table (any order,
//   any case), each with a type of the same family (any integer, any floating or
//   fixed-point number, any text, date, timestamp);
// - every attribute of a ROW must be a declared field, and its text must be a value of
//   that field's type that fits its width (text length, "i2" or "i4" integers, amounts
//   held exactly at the field's scale);
// - a row carrying a pending change log (a RowState other than "0") is refused: only
//   packets whose changes were merged are read.
// Rows may carry their attributes in any order and any amount of white space, so a row
// added by hand in a text editor is read like any other.
//
// Writing goes through AtomicFile: the new text is written to a scratch file beside
// the old one and replaces it only when complete, so a failure (a full disk) or a crash
// while saving leaves the previous file as it was.
class XmlDataPacket {
public:
    // The packet text of every row of `table` (its filter aside), in its current order.
    static QByteArray serialize(const Dataset& table);

    // Reads the packet text into a new table named `tableName` with `fields`.
    // `sourceName` names the file in the messages. Throws XmlDataPacketError.
    static Dataset parse(const QByteArray& bytes, const QString& sourceName, const QString& tableName,
                         const std::vector<FieldDef>& fields);

    // Reads the file at `path`. Throws XmlDataPacketError when it cannot be opened or
    // parsed; the file is never changed.
    static Dataset read(const QString& path, const QString& tableName, const std::vector<FieldDef>& fields);

    // Writes every row of `table` to `path` atomically. A file that already holds the
    // same rows, in whatever layout, is left untouched: a read-only file or one laid out
    // by hand is only rewritten when its values change. Throws core::Error naming the
    // file when it cannot be written; a previous file then stays as it was.
    static void write(const Dataset& table, const QString& path);
};

}  // namespace core

/*
 * Turns a Dataset into XML data-packet text and reads such text back into a new Dataset of a given
 * table. serialize writes one FIELD declaration per FieldDef, then one ROW per table row, with
 * each non-null value as an attribute. parse hands the bytes to PacketReader, which makes one
 * pass: the encoding check, the DATAPACKET root, the FIELDS declarations checked against the
 * expected fields by type family, and then the rows. Every fault goes through
 * QXmlStreamReader::raiseError, so reading stops at the first one, and parse wraps the located
 * message in XmlDataPacketError. write leaves a file alone when reading and reserializing it gives
 * the same bytes.
 */
#include "XmlDataPacket.h"

#include "AtomicFile.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace core {
namespace {

// Field types that hold the same kind of value: a file may declare any member of the
// family the table expects (an "i4" where we write "i2", a "fixed" amount...).
enum class Family { Integer, Number, Text, Date, DateTime };

// One fieldtype spelling as it may appear in a file, and the family it belongs to.
struct PacketType {
    QStringView name;
    Family family;
};

// Searched linearly and case-insensitively; a spelling missing from this list has no family, and
// its declaration is refused.
constexpr std::array kPacketTypes = {
    PacketType{u"i1", Family::Integer},        PacketType{u"i2", Family::Integer},
    PacketType{u"i4", Family::Integer},        PacketType{u"i8", Family::Integer},
    PacketType{u"ui1", Family::Integer},       PacketType{u"ui2", Family::Integer},
    PacketType{u"ui4", Family::Integer},       PacketType{u"ui8", Family::Integer},
    PacketType{u"r8", Family::Number},         PacketType{u"fixed", Family::Number},
    PacketType{u"fixedFMT", Family::Number},   PacketType{u"string", Family::Text},
    PacketType{u"string.uni", Family::Text},   PacketType{u"date", Family::Date},
    PacketType{u"dateTime", Family::DateTime}, PacketType{u"SQLdateTime", Family::DateTime},
};

constexpr QStringView DateFormat = u"yyyyMMdd";
// 'T' is a literal letter and zzz adds milliseconds; the same pattern is used for writing and
// reading.
constexpr QStringView DateTimeFormat = u"yyyyMMdd'T'hh:mm:sszzz";

Family familyOf(FieldType type)
{
    switch (type) {
    case FieldType::Integer: return Family::Integer;
    case FieldType::Decimal:
    case FieldType::Double: return Family::Number;
    case FieldType::String: return Family::Text;
    case FieldType::Date: return Family::Date;
    case FieldType::DateTime: return Family::DateTime;
    }
    // Only reached for a value outside the enum's listed cases.
    return Family::Text;
}

// A missing fieldtype attribute gives an empty view, which matches no entry here and is therefore
// refused.
std::optional<Family> familyOf(QStringView packetType)
{
    for (const PacketType& type : kPacketTypes) {
        if (type.name.compare(packetType, Qt::CaseInsensitive) == 0)
            return type.family;
    }
    return std::nullopt;
}

QString familyName(FieldType type)
{
    // Indexed by Family's numeric value, so the order here must stay Integer, Number, Text, Date,
    // DateTime.
    static constexpr std::array<const char16_t*, 5> names{u"um número inteiro", u"um número", u"um texto",
                                                          u"uma data (AAAAMMDD)", u"uma data e hora"};
    return QString::fromUtf16(names[static_cast<std::size_t>(familyOf(type))]);
}

// ---- Writing ----

void writeFieldDeclaration(QXmlStreamWriter& xml, const FieldDef& field)
{
    // Attributes written after writeEmptyElement go onto that element, so the declaration stays a
    // self-closing FIELD.
    xml.writeEmptyElement(u"FIELD"_s);
    xml.writeAttribute(u"attrname"_s, field.name);
    switch (field.type) {
    // Size 2 maps to "i2" and any other size to "i4", the same split integerRange applies on
    // reading.
    case FieldType::Integer: xml.writeAttribute(u"fieldtype"_s, field.size == 2 ? u"i2"_s : u"i4"_s); break;
    case FieldType::Decimal:
        xml.writeAttribute(u"fieldtype"_s, u"r8"_s);
        // The reader ignores SUBTYPE; "r8" belongs to the Number family whether or not it is
        // present.
        xml.writeAttribute(u"SUBTYPE"_s, u"Money"_s);
        break;
    case FieldType::Double: xml.writeAttribute(u"fieldtype"_s, u"r8"_s); break;
    case FieldType::String:
        xml.writeAttribute(u"fieldtype"_s, u"string"_s);
        xml.writeAttribute(u"WIDTH"_s, QString::number(field.size));
        break;
    case FieldType::Date: xml.writeAttribute(u"fieldtype"_s, u"date"_s); break;
    case FieldType::DateTime: xml.writeAttribute(u"fieldtype"_s, u"dateTime"_s); break;
    }
    if (field.required)
        xml.writeAttribute(u"required"_s, u"true"_s);
}

QString cellText(const FieldDef& field, const Value& value)
{
    switch (field.type) {
    case FieldType::Integer: return QString::number(value.toInt());
    // The value is rescaled to the field's scale, so 350 in a scale-2 field is written with two
    // decimals.
    case FieldType::Decimal: return value.toDecimal().rescaled(field.scale).toString();
    case FieldType::Double: return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case FieldType::String: return value.toString();
    // toDate also accepts a timestamp, keeping its date, or dd/MM/yyyy text.
    case FieldType::Date: return value.toDate().toString(DateFormat);
    // The value must hold a QDateTime: std::get throws std::bad_variant_access for any other
    // alternative.
    case FieldType::DateTime: return std::get<QDateTime>(value.storage()).toString(DateTimeFormat);
    }
    return {};
}

// ---- Reading ----

// The integers a field holds: "i2" or "i4", as the field is declared when written.
std::pair<std::int64_t, std::int64_t> integerRange(const FieldDef& field)
{
    // Size 2 gives -32768..32767; any other size gives the 32-bit range.
    if (field.size == 2)
        return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
}

// The values a number field holds, for the reader's messages.
QString rangeText(const FieldDef& field)
{
    if (field.type == FieldType::Integer) {
        const auto [low, high] = integerRange(field);
        return u"de %1 a %2"_s.arg(low).arg(high);
    }
    // The largest number of units a Decimal can hold at the field's scale, shown symmetrically as
    // the lower bound too.
    const QString highest = Decimal(std::numeric_limits<std::int64_t>::max(), field.scale).toString();
    return u"de -%1 a %1"_s.arg(highest);
}

// A cell's text read as its field's type: the value, or whether the text is a value of
// the type that the field cannot hold.
struct Cell {
    // Three outcomes: a value; out of range; or neither, meaning the text is not of the field's
    // type at all.
    std::optional<Value> value;
    bool outOfRange = false;
};

Cell outOfRange()
{
    return {std::nullopt, true};
}

// An amount is held exactly at its field's scale: one beyond the fixed-point range
// (1e300, more digits than the range has) is refused, never rounded away.
Cell parseNumber(const FieldDef& field, const QString& text)
{
    try {
        // Plain decimal text is parsed exactly. A Double field still parses through Decimal and
        // converts afterwards.
        if (const auto exact = Decimal::parse(text))
            return {field.type == FieldType::Double ? Value(exact->toDouble()) : Value(exact->rescaled(field.scale))};
        bool ok = false;
        const double real = text.toDouble(&ok);  // the exponent form "1.5E-5", or too many digits
        // NaN and infinity are treated as text that is not a number.
        if (!ok || !std::isfinite(real))
            return {};
        return {field.type == FieldType::Double ? Value(real) : Value(Decimal::fromDouble(real, field.scale))};
    } catch (const std::exception&) {  // beyond the fixed-point range
        return outOfRange();
    }
}

Cell parseCell(const FieldDef& field, const QString& text)
{
    switch (field.type) {
    case FieldType::Integer: {
        bool ok = false;
        // A value beyond 64 bits fails to parse, so it is reported as not an integer instead of
        // out of range.
        const qlonglong number = text.trimmed().toLongLong(&ok);
        if (!ok)
            return {};
        const auto [low, high] = integerRange(field);
        // "40000" in a size-2 field parses but exceeds 32767, so it is out of range.
        return number >= low && number <= high ? Cell{Value(std::int64_t{number})} : outOfRange();
    }
    case FieldType::Decimal:
    case FieldType::Double: return parseNumber(field, text.trimmed());
    // Text is kept untrimmed, so leading and trailing spaces survive the round trip.
    case FieldType::String: return {Value(text)};
    case FieldType::Date: {
        // Exactly eight digits are needed, and an impossible day such as "20160230" is invalid, so
        // it reads as not a date.
        const QDate date = QDate::fromString(text.trimmed(), DateFormat);
        return date.isValid() ? Cell{Value(date)} : Cell{};
    }
    case FieldType::DateTime: {
        const QDateTime stamp = QDateTime::fromString(text.trimmed(), DateTimeFormat);
        return stamp.isValid() ? Cell{Value(stamp)} : Cell{};
    }
    }
    return {};
}

QString quoted(QStringView text)
{
    return u"\""_s + text.toString() + u"\""_s;
}

// Older files were written in the workstation's single-byte code page and say nothing
// about their encoding.
bool isUndeclaredSingleByteText(const QByteArray& bytes)
{
    // When the XML declaration names an encoding, the stream reader is left to decode it as
    // declared.
    const qsizetype declarationEnd = bytes.indexOf("?>");
    const bool declaresEncoding =
        bytes.startsWith("<?xml") && declarationEnd > 0 && bytes.left(declarationEnd).contains("encoding");
    if (declaresEncoding)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Any byte sequence that is not valid UTF-8 sets the error flag; pure ASCII decodes cleanly,
    // so it is read as UTF-8.
    const QString decoded = utf8.decode(bytes);
    return utf8.hasError();
}

// One pass over the packet text. Every fault goes through raiseError, so the reader
// stops there and the message carries the line and column where it was found.
class PacketReader {
public:
    PacketReader(const QByteArray& bytes, const QString& tableName, const std::vector<FieldDef>& fields)
        : m_table(tableName, fields)
    {
        // Text is decoded one byte per character before it reaches the reader, so the reader
        // receives characters, not bytes to decode.
        if (isUndeclaredSingleByteText(bytes))
            m_xml.addData(QString::fromLatin1(bytes));
        else
            m_xml.addData(bytes);
    }

    // Empty when the whole packet was read; otherwise the fault and its place.
    std::optional<QString> run()
    {
        readPacket();
        // Reads what remains after the root so that trailing malformed text or a truncated file is
        // still detected.
        while (!m_xml.atEnd() && !m_xml.hasError())
            m_xml.readNext();
        if (!m_xml.hasError())
            return std::nullopt;
        // The location is wherever the reader stood when the error was raised: the ROW or FIELD
        // element holding the bad attribute.
        return u"linha "_s + QString::number(m_xml.lineNumber()) + u", coluna "_s
            + QString::number(m_xml.columnNumber()) + u": "_s + fault();
    }

    Dataset takeTable()
    {
        m_table.first();
        return std::move(m_table);
    }

private:
    QString fault() const
    {
        // CustomError comes from this class's raiseError calls, whose text is already the complete
        // message; any other error comes from XML syntax.
        switch (m_xml.error()) {
        case QXmlStreamReader::PrematureEndOfDocumentError:
            return u"o arquivo está incompleto (termina antes do fim dos dados)"_s;
        case QXmlStreamReader::CustomError: return m_xml.errorString();
        default: return u"o conteúdo não é um XML válido ("_s + m_xml.errorString() + u")"_s;
        }
    }

    void readPacket()
    {
        // Returns false at the end of the input or on a syntax error; run then reports whatever
        // error the reader holds.
        if (!m_xml.readNextStartElement())
            return;
        if (m_xml.name() != u"DATAPACKET")
            return m_xml.raiseError(u"o elemento principal é "_s + quoted(m_xml.name())
                                    + u", não \"DATAPACKET\": não é um pacote de dados"_s);
        // METADATA and ROWDATA are matched by name in any order, but rows arriving before the
        // fields are refused in readRows.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"METADATA")
                readMetadata();
            else if (m_xml.name() == u"ROWDATA")
                readRows();
            else
                m_xml.skipCurrentElement();
        }
        // The hasError check keeps an earlier fault from being replaced. A packet without a field
        // list is refused even when it has no rows.
        if (!m_xml.hasError() && !m_fieldsRead)
            m_xml.raiseError(u"falta a lista de campos (METADATA/FIELDS)"_s);
    }

    void readMetadata()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"FIELDS")
                readFields();
            else
                m_xml.skipCurrentElement();
        }
    }

    void readFields()
    {
        // readField only inspects attributes, so skipCurrentElement then moves past the FIELD's
        // end tag before the next sibling is read.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"FIELD") {
                m_xml.skipCurrentElement();
                continue;
            }
            readField();
            if (m_xml.hasError())
                return;
            m_xml.skipCurrentElement();
        }
        if (m_xml.hasError())
            return;
        // readField already refuses unknown and repeated names. This check adds the missing ones,
        // so the declared set equals the table's fields.
        for (const FieldDef& field : m_table.fields()) {
            if (!m_declared.contains(field.name.toUpper()))
                return m_xml.raiseError(u"o campo "_s + quoted(field.name)
                                        + u" não está declarado; o arquivo não é da tabela "_s + m_table.name());
        }
        // A second FIELDS list would redeclare names already in m_declared and be refused as
        // duplicates.
        m_fieldsRead = true;
    }

    void readField()
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        const QString name = attributes.value(u"attrname"_s).toString();
        const QStringView type = attributes.value(u"fieldtype"_s);
        const int index = m_table.findField(name);
        if (index < 0)
            return m_xml.raiseError(u"o campo "_s + quoted(name) + u" não pertence à tabela "_s + m_table.name());
        if (m_declared.contains(name.toUpper()))
            return m_xml.raiseError(u"o campo "_s + quoted(name) + u" está declarado duas vezes"_s);
        const FieldDef& expected = m_table.field(index);
        // For example, "i4" declared for a size-2 Integer field, or "fixed" for a Decimal, is
        // accepted; each value's range is checked later, per row.
        if (familyOf(type) != familyOf(expected.type))
            return m_xml.raiseError(u"o campo "_s + quoted(name) + u" é declarado do tipo "_s + quoted(type)
                                    + u", mas deve ser "_s + familyName(expected.type));
        // Keyed upper-case so that row attributes match declarations whatever their case.
        m_declared.insert(name.toUpper(), index);
    }

    void readRows()
    {
        if (!m_fieldsRead)
            return m_xml.raiseError(u"os registros (ROWDATA) vêm antes da lista de campos"_s);
        while (m_xml.readNextStartElement()) {
            // Unlike METADATA, ROWDATA accepts no unknown children.
            if (m_xml.name() != u"ROW")
                return m_xml.raiseError(u"elemento "_s + quoted(m_xml.name())
                                        + u" onde se esperava um registro (ROW)"_s);
            readRow();
            if (m_xml.hasError())
                return;
            // readRow reads only attributes, so this call moves past the ROW. For an empty ROW it
            // reaches the end tag and returns false; a child element makes it return true.
            if (m_xml.readNextStartElement())
                return m_xml.raiseError(u"um registro (ROW) não pode conter outros elementos"_s);
        }
    }

    void readRow()
    {
        // The new row receives the values set by readCell and is the row checked below.
        m_table.appendRow();
        for (const QXmlStreamAttribute& attribute : m_xml.attributes()) {
            readCell(attribute.name(), attribute.value().toString());
            if (m_xml.hasError())
                return;
        }
        // Required fields are checked only after all attributes are read, since they may come in
        // any order; an absent attribute leaves the value null.
        for (int field = 0; field < m_table.fieldCount(); ++field) {
            if (m_table.field(field).required && m_table.value(field).isNull())
                return m_xml.raiseError(u"o registro não tem o campo obrigatório "_s
                                        + quoted(m_table.field(field).name));
        }
    }

    void readCell(QStringView name, const QString& text)
    {
        // RowState is bookkeeping, not a field: "0" (spaces allowed) is accepted and dropped.
        if (name.compare(u"RowState", Qt::CaseInsensitive) == 0) {
            if (text.trimmed() != u"0"_s)
                m_xml.raiseError(u"o registro traz alterações pendentes (RowState=\""_s + text
                                 + u"\"), que não são lidas; grave o arquivo com as alterações incorporadas"_s);
            return;
        }
        const auto declared = m_declared.constFind(name.toString().toUpper());
        if (declared == m_declared.constEnd())
            return m_xml.raiseError(u"o registro tem o atributo "_s + quoted(name)
                                    + u", que não é um campo declarado"_s);
        const FieldDef& field = m_table.field(*declared);
        // Length is counted in UTF-16 units, and size 0 sets no limit: with WIDTH 3, "1234" is
        // refused.
        if (field.type == FieldType::String && field.size > 0 && text.size() > field.size)
            return m_xml.raiseError(u"o valor do campo "_s + quoted(field.name) + u" tem "_s
                                    + QString::number(text.size()) + u" caracteres, mais que os "_s
                                    + QString::number(field.size) + u" do campo"_s);
        const Cell cell = parseCell(field, text);
        // Checked before the missing value, because an out-of-range Cell also holds no value.
        if (cell.outOfRange)
            return m_xml.raiseError(u"o valor "_s + quoted(text) + u" do campo "_s + quoted(field.name)
                                    + u" está fora da faixa do campo ("_s + rangeText(field) + u')');
        if (!cell.value)
            return m_xml.raiseError(u"o valor "_s + quoted(text) + u" do campo "_s + quoted(field.name) + u" não é "_s
                                    + familyName(field.type));
        m_table.setValue(*declared, *cell.value);
    }

    QXmlStreamReader m_xml;
    Dataset m_table;
    QHash<QString, int> m_declared;  // upper-cased field name → index in the table
    bool m_fieldsRead = false;
};

QString unreadable(const QString& sourceName, const QString& detail)
{
    return u"Não foi possível ler o arquivo \""_s + sourceName + u"\" ("_s + detail
        + u").\nO arquivo não foi alterado."_s;
}

}  // namespace

// Every write starts from the same settings, so identical tables give identical bytes, which write
// relies on when comparing.
QByteArray XmlDataPacket::serialize(const Dataset& table)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    // The declaration names UTF-8 and standalone="yes", so files written here are never taken for
    // single-byte text.
    xml.writeStartDocument(u"1.0"_s, true);
    xml.writeStartElement(u"DATAPACKET"_s);
    xml.writeAttribute(u"Version"_s, u"2.0"_s);
    xml.writeStartElement(u"METADATA"_s);
    xml.writeStartElement(u"FIELDS"_s);
    for (const FieldDef& field : table.fields())
        writeFieldDeclaration(xml, field);
    xml.writeEndElement();
    xml.writeEmptyElement(u"PARAMS"_s);
    xml.writeEndElement();
    xml.writeStartElement(u"ROWDATA"_s);
    // totalRowCount covers every row, filtered out or not.
    for (int row = 0; row < table.totalRowCount(); ++row) {
        xml.writeEmptyElement(u"ROW"_s);
        for (int field = 0; field < table.fieldCount(); ++field) {
            const Value& value = table.value(row, field);
            // A null value is written as an absent attribute and reads back as null.
            if (!value.isNull())
                xml.writeAttribute(table.field(field).name, cellText(table.field(field), value));
        }
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

Dataset XmlDataPacket::parse(const QByteArray& bytes, const QString& sourceName, const QString& tableName,
                             const std::vector<FieldDef>& fields)
{
    PacketReader reader(bytes, tableName, fields);
    if (const auto fault = reader.run())
        throw XmlDataPacketError(unreadable(sourceName, *fault));
    return reader.takeTable();
}

Dataset XmlDataPacket::read(const QString& path, const QString& tableName, const std::vector<FieldDef>& fields)
{
    QFile file(path);
    // Failing to open is reported with the same wording as a parse fault.
    if (!file.open(QIODevice::ReadOnly))
        throw XmlDataPacketError(unreadable(path, u"não foi possível abri-lo: "_s + file.errorString()));
    return parse(file.readAll(), path, tableName, fields);
}

namespace {

// True when the file at `path` already holds `table`'s rows, written in any layout.
bool holdsSameRows(const QString& path, const QByteArray& bytes, const Dataset& table)
{
    QFile file(path);
    // A file that cannot be opened counts as different, so write still attempts the write and
    // reports any failure.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray current = file.readAll();
    if (current == bytes)
        return true;
    try {
        // Parsing and reserializing normalizes the layout, so hand-made indentation or a different
        // attribute order compares equal. A file that cannot be parsed is rewritten.
        return XmlDataPacket::serialize(XmlDataPacket::parse(current, path, table.name(), table.fields())) == bytes;
    } catch (const XmlDataPacketError&) {
        return false;
    }
}

}  // namespace

void XmlDataPacket::write(const Dataset& table, const QString& path)
{
    const QByteArray bytes = serialize(table);
    if (QFile::exists(path) && holdsSameRows(path, bytes, table))
        return;
    // AtomicFile replaces the file only once the new bytes are complete.
    AtomicFile::writeWhole(path, bytes);
}

}  // namespace core

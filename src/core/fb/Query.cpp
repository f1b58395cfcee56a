/*
 * Runs one SQL statement on a Firebird attachment. parseParameters() turns named and "?"
 * parameters into positional ones; prepare() compiles the text and reads the output columns once.
 * bind() fills values by name or position. execute() builds the input message from those values
 * and either opens a cursor or runs the statement once. next() and readRow() decode each fetched
 * row into m_row. A query built on a Connection runs in its own transaction, which finish()
 * commits once the results are exhausted; one built on a Transaction leaves committing to its
 * caller.
 */
#include "Query.h"

#include "Connection.h"
#include "Transaction.h"
#include "core/Error.h"

#include <firebird/Interface.h>

#include <QStringDecoder>

#include <cstring>

using namespace Qt::StringLiterals;

namespace fb {
namespace {

using Status = Firebird::ThrowStatusWrapper;

// The server's character-set number for UTF8; lengths in that set are counted in bytes.
constexpr unsigned CharsetUtf8 = 4;
// Bytes a UTF8 character may need, used to turn a byte length back into declared characters.
constexpr int Utf8MaxBytesPerChar = 4;

// Only these two statement types open a cursor; every other type runs once through
// IStatement::execute.
bool returnsRows(unsigned statementType)
{
    return statementType == isc_info_sql_stmt_select || statementType == isc_info_sql_stmt_select_for_upd;
}

// Integer types with a negative scale are NUMERIC/DECIMAL columns; a BLOB of sub_type 1 holds
// text; any type not listed, including CHAR and VARCHAR, maps to Text.
ColumnType columnType(unsigned sqlType, int scale, int subType)
{
    switch (sqlType) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return scale < 0 ? ColumnType::Decimal : ColumnType::Integer;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return ColumnType::Double;
    case SQL_TYPE_DATE: return ColumnType::Date;
    case SQL_TIMESTAMP: return ColumnType::Timestamp;
    case SQL_TYPE_TIME: return ColumnType::Time;
    case SQL_BLOB: return subType == 1 ? ColumnType::Text : ColumnType::Blob;
    case SQL_BOOLEAN: return ColumnType::Boolean;
    default: return ColumnType::Text;
    }
}

// Message offsets need not suit T's alignment, so values are copied byte by byte instead of being
// read through a cast pointer.
template <class T>
T readAs(const unsigned char* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

template <class T>
void writeAs(unsigned char* data, T value)
{
    std::memcpy(data, &value, sizeof value);
}

bool isQuote(QChar c)
{
    return c == u'\'' || c == u'"';
}

}  // namespace

// Quoted strings and comments are copied verbatim, so a ":x" or "?" inside them is not a
// parameter, and an unclosed quote or comment runs to the end. For example, "WHERE ANO = :Ano AND
// MES = ?" gives the text "WHERE ANO = ? AND MES = ?" and the names ["ANO", ""]; an empty name
// marks a "?" that can only be bound by position.
ParsedStatement parseParameters(const QString& sql)
{
    ParsedStatement parsed;
    parsed.text.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (isQuote(c)) {
            const qsizetype end = sql.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? sql.size() : end + 1;
            parsed.text += sql.mid(i, stop - i);
            // The loop's ++i then lands on the first character after the copied span.
            i = stop - 1;
        } else if (c == u'-' && sql.mid(i, 2) == u"--"_s) {
            const qsizetype end = sql.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? sql.size() : end;
            parsed.text += sql.mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'/' && sql.mid(i, 2) == u"/*"_s) {
            const qsizetype end = sql.indexOf(u"*/"_s, i + 2);
            const qsizetype stop = end < 0 ? sql.size() : end + 2;
            parsed.text += sql.mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'?') {
            parsed.text += c;
            parsed.parameterNames.append(QString());
        } else if (c == u':' && i + 1 < sql.size() && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            qsizetype end = i + 1;
            while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == u'_' || sql[end] == u'$'))
                ++end;
            parsed.parameterNames.append(sql.mid(i + 1, end - i - 1).toUpper());
            parsed.text += u'?';
            i = end - 1;
        } else {
            parsed.text += c;
        }
    }
    return parsed;
}

// The query owns its transaction here, and finish() commits it.
Query::Query(Connection& connection, const QString& sql)
    : m_ownTransaction(std::in_place, connection), m_transaction(*m_ownTransaction)
{
    prepare(sql);
}

Query::Query(Transaction& transaction, const QString& sql) : m_transaction(transaction)
{
    prepare(sql);
}

// Releases the cursor, then the output metadata, then the statement.
Query::~Query()
{
    Firebird::IMaster* master = m_transaction.connection().client().master();
    Firebird::CheckStatusWrapper status(master->getStatus());
    if (m_cursor)
        m_cursor->release();
    if (m_outputMetadata)
        m_outputMetadata->release();
    if (m_statement)
        m_statement->release();
    status.dispose();
}

void Query::prepare(const QString& sql)
{
    m_sql = sql;
    const ParsedStatement parsed = parseParameters(sql);
    // A name used twice keeps all its positions. For example, ":A, :B, :A" maps A to [0, 2] and B
    // to [1], so one bind fills both.
    for (int i = 0; i < parsed.parameterNames.size(); ++i)
        if (!parsed.parameterNames[i].isEmpty())
            m_positionsByName[parsed.parameterNames[i]].append(i);
    m_parameters.resize(parsed.parameterNames.size());

    Connection& connection = m_transaction.connection();
    const QByteArray text = connection.texts().encode(parsed.text);
    connection.client().call([&](Status* status) {
        // Dialect 3 is passed to match the attachment. PREPARE_PREFETCH_METADATA fetches the
        // column descriptions with the statement, and they are read right after.
        m_statement = connection.attachment()->prepare(status, m_transaction.handle(), 0, text.constData(), 3,
                                                       Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        m_outputMetadata = m_statement->getOutputMetadata(status);
        const unsigned count = m_outputMetadata->getCount(status);
        // A single buffer of the output message's length, reused by every fetch and by readRow().
        m_buffer.resize(m_outputMetadata->getMessageLength(status));
        for (unsigned i = 0; i < count; ++i) {
            Column column;
            // Aliases are trimmed and upper-cased so columnIndex() can match them
            // case-insensitively.
            column.name = connection.texts().decode(m_outputMetadata->getAlias(status, i)).trimmed().toUpper();
            const int scale = m_outputMetadata->getScale(status, i);
            column.type =
                columnType(m_outputMetadata->getType(status, i), scale, m_outputMetadata->getSubType(status, i));
            // Stored as a positive count of decimal places. For example, NUMERIC(15,2) has scale
            // -2 and gives column.scale 2.
            column.scale = -scale;
            const unsigned charset = m_outputMetadata->getCharSet(status, i);
            // A UTF8 CHAR(10) reports 40 bytes, giving 10 characters. In any other set one byte is
            // one character.
            column.length = static_cast<int>(m_outputMetadata->getLength(status, i))
                / (charset == CharsetUtf8 ? Utf8MaxBytesPerChar : 1);
            m_columns.push_back(column);
        }
        m_row.resize(count);
    });
}

Query& Query::bind(const QString& name, const core::Value& value)
{
    // Upper-cased like the names parseParameters() stored. An unknown name throws rather than
    // being ignored.
    const auto found = m_positionsByName.constFind(name.toUpper());
    if (found == m_positionsByName.cend())
        throw core::Error(u"Parâmetro não encontrado: "_s + name);
    for (const int position : *found)
        m_parameters[position] = value;
    return *this;
}

Query& Query::bind(const core::SqlCondition& condition)
{
    for (const auto& [name, value] : condition.params)
        bind(name, value);
    return *this;
}

Query& Query::bind(int position, const core::Value& value)
{
    // Positions count every parameter, named or "?", from 0.
    if (position < 0 || position >= static_cast<int>(m_parameters.size()))
        throw core::Error(u"Parâmetro fora da faixa: "_s + QString::number(position));
    m_parameters[position] = value;
    return *this;
}

int Query::columnIndex(const QString& name) const
{
    const QString wanted = name.toUpper();
    for (int i = 0; i < columnCount(); ++i)
        if (m_columns[i].name == wanted)
            return i;
    throw core::DatasetError(u"Query: Field '"_s + name + u"' not found"_s);
}

void Query::execute()
{
    Connection& connection = m_transaction.connection();
    Client& client = connection.client();
    client.call([&](Status* status) {
        // Each parameter is described by the value it carries; the server converts it to
        // the column's type exactly (a decimal stays a scaled integer, a text stays text).
        Firebird::IMessageMetadata* described = m_statement->getInputMetadata(status);
        Firebird::IMetadataBuilder* builder = described->getBuilder(status);
        described->release();
        std::vector<QByteArray> texts(m_parameters.size());
        for (unsigned i = 0; i < m_parameters.size(); ++i) {
            const auto& storage = m_parameters[i].storage();
            if (std::holds_alternative<std::int64_t>(storage)) {
                builder->setType(status, i, SQL_INT64);
                builder->setScale(status, i, 0);
                builder->setLength(status, i, sizeof(std::int64_t));
            } else if (const auto* decimal = std::get_if<core::Decimal>(&storage)) {
                builder->setType(status, i, SQL_INT64);
                // A Decimal goes over as its integer units with the negated scale. For example,
                // 1050 units at scale 2 is sent as INT64 1050 with scale -2.
                builder->setScale(status, i, -decimal->scale());
                builder->setLength(status, i, sizeof(std::int64_t));
            } else if (std::holds_alternative<double>(storage)) {
                builder->setType(status, i, SQL_DOUBLE);
                builder->setScale(status, i, 0);
                builder->setLength(status, i, sizeof(double));
            } else if (std::holds_alternative<QDate>(storage)) {
                builder->setType(status, i, SQL_TYPE_DATE);
                builder->setLength(status, i, sizeof(ISC_DATE));
            } else if (std::holds_alternative<QDateTime>(storage)) {
                builder->setType(status, i, SQL_TIMESTAMP);
                builder->setLength(status, i, sizeof(ISC_TIMESTAMP));
            } else {
                // Every other value, including a null one, is sent as text in the connection's
                // character set and with its number.
                texts[i] = connection.texts().encode(m_parameters[i].toString());
                builder->setType(status, i, SQL_VARYING);
                builder->setCharSet(status, i, connection.textCharacterSetId());
                // The length is at least 1, so an empty or null text still gets a usable VARYING
                // slot.
                builder->setLength(status, i, std::max<unsigned>(1, texts[i].size()));
            }
        }
        Firebird::IMessageMetadata* input = builder->getMetadata(status);
        builder->release();
        struct Releaser {
            Firebird::IMessageMetadata* metadata;
            ~Releaser() { metadata->release(); }
        } releaser{input};

        // Offsets come from the built metadata, so each value is written where the server will
        // read it.
        std::vector<unsigned char> message(input->getMessageLength(status));
        for (unsigned i = 0; i < m_parameters.size(); ++i) {
            unsigned char* data = message.data() + input->getOffset(status, i);
            // The null indicator is -1 for a null value and 0 otherwise. The value bytes are still
            // written, but the server ignores them when the indicator is -1.
            writeAs<short>(message.data() + input->getNullOffset(status, i), m_parameters[i].isNull() ? -1 : 0);
            const auto& storage = m_parameters[i].storage();
            if (const auto* integer = std::get_if<std::int64_t>(&storage)) {
                writeAs<std::int64_t>(data, *integer);
            } else if (const auto* decimal = std::get_if<core::Decimal>(&storage)) {
                writeAs<std::int64_t>(data, decimal->units());
            } else if (const auto* real = std::get_if<double>(&storage)) {
                writeAs<double>(data, *real);
            } else if (const auto* date = std::get_if<QDate>(&storage)) {
                writeAs<ISC_DATE>(data, client.util()->encodeDate(date->year(), date->month(), date->day()));
            } else if (const auto* stamp = std::get_if<QDateTime>(&storage)) {
                const QDate d = stamp->date();
                const QTime t = stamp->time();
                ISC_TIMESTAMP value{client.util()->encodeDate(d.year(), d.month(), d.day()),
                                    client.util()->encodeTime(t.hour(), t.minute(), t.second(), t.msec() * 10)};
                writeAs<ISC_TIMESTAMP>(data, value);
            } else {
                // A VARYING value is a 2-byte length followed by that many bytes.
                writeAs<unsigned short>(data, static_cast<unsigned short>(texts[i].size()));
                std::memcpy(data + sizeof(unsigned short), texts[i].constData(), texts[i].size());
            }
        }

        if (returnsRows(m_statement->getType(status))) {
            // Rows are then pulled by next(); the transaction stays open until the cursor is
            // exhausted.
            m_cursor =
                m_statement->openCursor(status, m_transaction.handle(), input, message.data(), m_outputMetadata, 0);
            return;
        }
        // Output values, such as those of EXECUTE PROCEDURE, land straight in m_buffer. A
        // statement with no output gets a null buffer.
        m_statement->execute(status, m_transaction.handle(), input, message.data(), m_outputMetadata,
                             m_buffer.empty() ? nullptr : m_buffer.data());
    });
    // Without a cursor the work is complete, so the query's own transaction can be committed right
    // away.
    if (!m_cursor) {
        if (!m_columns.empty())
            readRow();  // EXECUTE PROCEDURE returns its outputs at once
        finish();
    }
}

bool Query::next()
{
    if (!m_cursor)
        return false;
    const int result = m_transaction.connection().client().call(
        [&](Status* status) { return m_cursor->fetchNext(status, m_buffer.data()); });
    // Any result other than RESULT_OK, normally RESULT_NO_DATA, ends the cursor.
    if (result == Firebird::IStatus::RESULT_OK) {
        readRow();
        return true;
    }
    m_transaction.connection().client().call([&](Status* status) { m_cursor->close(status); });
    m_cursor = nullptr;
    // Commits the own transaction only after the cursor is closed.
    finish();
    return false;
}

core::Value Query::scalar()
{
    execute();
    // Without a cursor, the value comes from the outputs execute() already read, or null when
    // there are none.
    if (!m_cursor)
        return m_row.empty() ? core::Value() : m_row.front();
    core::Value result = next() ? m_row.front() : core::Value();
    // Drains the remaining rows so the cursor closes and the own transaction commits.
    while (next()) {
    }
    return result;
}

void Query::finish()
{
    // A query on a caller's transaction never commits it here.
    if (m_ownTransaction && m_ownTransaction->isActive())
        m_ownTransaction->commit();
}

void Query::readRow()
{
    Client& client = m_transaction.connection().client();
    const TextEncoding& texts = m_transaction.connection().texts();
    client.call([&](Status* status) {
        for (unsigned i = 0; i < m_columns.size(); ++i) {
            const unsigned char* data = m_buffer.data() + m_outputMetadata->getOffset(status, i);
            // A nonzero null indicator means SQL NULL, whatever bytes the value slot holds.
            if (readAs<short>(m_buffer.data() + m_outputMetadata->getNullOffset(status, i)) != 0) {
                m_row[i] = core::Value();
                continue;
            }
            const unsigned sqlType = m_outputMetadata->getType(status, i);
            const Column& column = m_columns[i];
            std::int64_t integer = 0;
            switch (sqlType) {
            case SQL_SHORT: integer = readAs<short>(data); break;
            case SQL_LONG: integer = readAs<ISC_LONG>(data); break;
            case SQL_INT64: integer = readAs<ISC_INT64>(data); break;
            case SQL_FLOAT: m_row[i] = static_cast<double>(readAs<float>(data)); continue;
            case SQL_DOUBLE:
            case SQL_D_FLOAT: m_row[i] = readAs<double>(data); continue;
            // Booleans become the integers 0 or 1.
            case SQL_BOOLEAN: m_row[i] = std::int64_t{*data != 0}; continue;
            case SQL_TYPE_DATE: {
                unsigned y = 0, m = 0, d = 0;
                client.util()->decodeDate(readAs<ISC_DATE>(data), &y, &m, &d);
                m_row[i] = QDate(y, m, d);
                continue;
            }
            case SQL_TIMESTAMP: {
                const auto stamp = readAs<ISC_TIMESTAMP>(data);
                unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, f = 0;
                client.util()->decodeDate(stamp.timestamp_date, &y, &mo, &d);
                client.util()->decodeTime(stamp.timestamp_time, &h, &mi, &s, &f);
                // Fractions in ten-thousandths are divided by 10, so sub-millisecond digits are
                // dropped.
                m_row[i] = QDateTime(QDate(y, mo, d), QTime(h, mi, s, f / 10));
                continue;
            }
            case SQL_TYPE_TIME: {
                unsigned h = 0, mi = 0, s = 0, f = 0;
                client.util()->decodeTime(readAs<ISC_TIME>(data), &h, &mi, &s, &f);
                // A TIME becomes text such as "14:05:09", without its fractions.
                m_row[i] = QTime(h, mi, s, f / 10).toString(u"hh:mm:ss"_s);
                continue;
            }
            case SQL_VARYING:
                m_row[i] = texts.decode(QByteArrayView(reinterpret_cast<const char*>(data) + sizeof(unsigned short),
                                                       readAs<unsigned short>(data)));
                continue;
            case SQL_TEXT: {
                const unsigned length = m_outputMetadata->getLength(status, i);
                // A CHAR column is padded to its byte length; keep its declared characters.
                m_row[i] =
                    texts.decode(QByteArrayView(reinterpret_cast<const char*>(data), length)).left(column.length);
                continue;
            }
            case SQL_BLOB: {
                QByteArray bytes;
                ISC_QUAD id = readAs<ISC_QUAD>(data);
                Firebird::IBlob* blob =
                    m_transaction.connection().attachment()->openBlob(status, m_transaction.handle(), &id, 0, nullptr);
                // The blob is read in pieces of up to 16 KB. RESULT_SEGMENT means a piece was only
                // partly returned, so the loop keeps appending until any other result.
                char segment[16384];
                unsigned got = 0;
                for (;;) {
                    const int result = blob->getSegment(status, sizeof segment, segment, &got);
                    if (result != Firebird::IStatus::RESULT_OK && result != Firebird::IStatus::RESULT_SEGMENT)
                        break;
                    bytes.append(segment, got);
                }
                blob->close(status);
                // Text blobs are decoded in the connection's set; other blobs become one character
                // per byte.
                m_row[i] = column.type == ColumnType::Text ? texts.decode(bytes) : QString::fromLatin1(bytes);
                continue;
            }
            default: throw core::Error(u"Tipo de coluna não suportado: "_s + column.name);
            }
            // Only the integer types reach this line. For example, 12345 in a scale-2 column
            // becomes a Decimal of 12345 units at scale 2, while a scale of 0 stays a plain
            // integer.
            m_row[i] = column.scale > 0 ? core::Value(core::Decimal(integer, column.scale)) : core::Value(integer);
        }
    });
}

}  // namespace fb

/*
 * Stores each LaidBand as one binary record and reads it back by index. A record holds a header of
 * counts, then the break offsets, then the variable pairs, then each item as a fixed struct
 * followed by its text's UTF-16 units. Fonts are not written: each one is replaced by its index in
 * m_fonts, which lives only as long as the spool. Per-record offsets and sizes let read seek
 * anywhere, while append tracks whether the device already stands at the end.
 */
#include "BandSpool_p.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace report {

namespace {

struct BandHeader {
    double height;
    quint32 breaks;
    quint32 variables;
    quint32 items;
};

struct VariableRecord {
    qint32 item;
    qint32 variable;
};

// A DrawItem but its text, whose UTF-16 code units follow it.
struct ItemRecord {
    double left, top, width, height;
    double penWidth;
    quint64 fill;  // QRgba64 when `filled`
    qint32 textLength;
    quint16 font;
    quint8 kind;
    quint8 align;
    bool filled;
};

template <typename T>
void put(QByteArray& record, const T& value)
{
    // Only memcpy-able types are allowed; a type holding pointers would store addresses, not its
    // content.
    static_assert(std::is_trivially_copyable_v<T>);
    record.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads plain values back from a record, in the order put() wrote them.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& record) : m_at(record.constData()) {}

    template <typename T>
    T take()
    {
        T value;
        // memcpy is used rather than a cast because the record's bytes give no alignment for T.
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }
    QString text(qint32 length)
    {
        QString result(reinterpret_cast<const QChar*>(m_at), length);
        // The pointer advances in bytes: a text of 5 units moves it 10 bytes.
        m_at += length * sizeof(char16_t);
        return result;
    }

private:
    const char* m_at;
};

}  // namespace

BandSpool::BandSpool()
{
    m_device = &m_file;
    // If no temporary file can be opened, the spool stays in memory behind the same QIODevice
    // interface.
    if (!m_file.open()) {
        m_memory.open(QIODevice::ReadWrite);
        m_device = &m_memory;
    }
}

void BandSpool::append(const LaidBand& band)
{
    m_record.clear();
    put(m_record,
        BandHeader{band.height, static_cast<quint32>(band.breaks.size()), static_cast<quint32>(band.variables.size()),
                   static_cast<quint32>(band.items.size())});
    for (const double offset : band.breaks)
        put(m_record, offset);
    for (const auto& [item, variable] : band.variables)
        put(m_record, VariableRecord{item, static_cast<qint32>(variable)});
    for (const DrawItem& item : band.items) {
        // Each distinct font is added once and keeps its position, which the record stores as a
        // 16-bit index.
        auto font = std::find(m_fonts.begin(), m_fonts.end(), item.font);
        if (font == m_fonts.end())
            font = m_fonts.insert(font, item.font);
        const QRectF& r = item.rect;
        put(m_record,
            ItemRecord{r.left(), r.top(), r.width(), r.height(), item.penWidth,
                       item.fill.isValid() ? item.fill.rgba64().operator quint64() : 0,
                       static_cast<qint32>(item.text.size()), static_cast<quint16>(font - m_fonts.begin()),
                       static_cast<quint8>(item.kind), static_cast<quint8>(item.align), item.fill.isValid()});
        m_record.append(reinterpret_cast<const char*>(item.text.constData()), item.text.size() * sizeof(char16_t));
    }
    // Records are contiguous: offsets 0 and 120 with sizes 120 and 90 put the third record at 210.
    const qint64 end = m_offsets.empty() ? 0 : m_offsets.back() + m_recordSizes.back();
    // While bands are only written, the file's own buffer gathers them: seeking would
    // flush it, one write to the disk per band.
    if (!m_atEnd)
        m_device->seek(end);
    m_atEnd = true;
    m_offsets.push_back(end);
    m_recordSizes.push_back(m_record.size());
    m_device->write(m_record);
}

LaidBand BandSpool::read(int index)
{
    m_device->seek(m_offsets.at(index));
    // After a read the device stands elsewhere, so the next append seeks back to the end first.
    m_atEnd = false;
    m_record.resize(m_recordSizes.at(index));
    m_device->read(m_record.data(), m_record.size());

    RecordReader reader(m_record);
    // The fields are taken in exactly the order append put them; a change on one side must be
    // matched on the other.
    const auto header = reader.take<BandHeader>();
    LaidBand band;
    band.height = header.height;
    for (quint32 i = 0; i < header.breaks; ++i)
        band.breaks.push_back(reader.take<double>());
    for (quint32 i = 0; i < header.variables; ++i) {
        const auto variable = reader.take<VariableRecord>();
        band.variables.emplace_back(variable.item, static_cast<Variable>(variable.variable));
    }
    band.items.reserve(header.items);
    for (quint32 i = 0; i < header.items; ++i) {
        const auto record = reader.take<ItemRecord>();
        DrawItem& item = band.items.emplace_back();
        item.kind = static_cast<DrawItem::Kind>(record.kind);
        item.rect = QRectF(record.left, record.top, record.width, record.height);
        item.text = reader.text(record.textLength);
        item.font = m_fonts[record.font];
        item.align = static_cast<HAlign>(record.align);
        item.penWidth = record.penWidth;
        // An unfilled item keeps a default, invalid colour, as it had before spooling.
        if (record.filled)
            item.fill = QColor::fromRgba64(QRgba64::fromRgba64(record.fill));
    }
    return band;
}

}  // namespace report

#include "BandSpool_p.h"

#include <algorithm>

namespace report {

BandSpool::BandSpool()
{
    QIODevice& device = m_file.open() ? static_cast<QIODevice&>(m_file) : m_memory;
    if (&device == &m_memory)
        m_memory.open(QIODevice::ReadWrite);
    m_stream.setDevice(&device);
}

void BandSpool::append(const LaidBand& band)
{
    m_stream << band.height << static_cast<quint32>(band.breaks.size());
    for (const double offset : band.breaks)
        m_stream << offset;
    m_stream << static_cast<quint32>(band.variables.size());
    for (const auto& [index, variable] : band.variables)
        m_stream << qint32(index) << static_cast<quint8>(variable);
    m_stream << static_cast<quint32>(band.items.size());
    for (const DrawItem& item : band.items) {
        auto font = std::find(m_fonts.begin(), m_fonts.end(), item.font);
        if (font == m_fonts.end())
            font = m_fonts.insert(font, item.font);
        m_stream << static_cast<quint8>(item.kind) << item.rect << item.text
                 << static_cast<quint16>(font - m_fonts.begin()) << static_cast<quint8>(item.align) << item.penWidth
                 << item.fill;
    }
}

LaidBand BandSpool::next()
{
    if (!m_reading) {
        m_stream.device()->seek(0);
        m_reading = true;
    }
    LaidBand band;
    quint32 count = 0;
    m_stream >> band.height >> count;
    band.breaks.resize(count);
    for (double& offset : band.breaks)
        m_stream >> offset;
    m_stream >> count;
    for (quint32 i = 0; i < count; ++i) {
        qint32 index = 0;
        quint8 variable = 0;
        m_stream >> index >> variable;
        band.variables.emplace_back(index, static_cast<Variable>(variable));
    }
    m_stream >> count;
    band.items.resize(count);
    for (DrawItem& item : band.items) {
        quint8 kind = 0, align = 0;
        quint16 font = 0;
        m_stream >> kind >> item.rect >> item.text >> font >> align >> item.penWidth >> item.fill;
        item.kind = static_cast<DrawItem::Kind>(kind);
        item.font = m_fonts[font];
        item.align = static_cast<HAlign>(align);
    }
    return band;
}

}  // namespace report

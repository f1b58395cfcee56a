#include "LineText.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QVarLengthArray>

#include <array>
#include <cmath>
#include <deque>

namespace report {

namespace {

Qt::Alignment alignmentOf(HAlign align)
{
    switch (align) {
    case HAlign::Left: return Qt::AlignLeft;
    case HAlign::Center: return Qt::AlignHCenter;
    case HAlign::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// Characters the layout would not draw as one glyph each from the font's own table:
// controls (a tab moves to a stop, a line break becomes a space) and the soft hyphen.
bool plainLatin1(char16_t c)
{
    return c >= 0x20 && c <= 0xff && !(c >= 0x7f && c <= 0x9f) && c != 0xad;
}

// A font's glyphs and advances on one resolution, for its Latin-1 characters.
struct FontGlyphs {
    Font style;
    int dpi;
    QRawFont raw;
    std::array<quint32, 256> glyphs{};
    std::array<double, 256> advances;  // device units; negative: not looked up yet

    // False when the font has no glyph for `c`.
    bool lookUp(char16_t c)
    {
        if (advances[c] < 0) {
            const QChar character(c);
            int count = 1;
            raw.glyphIndexesForChars(&character, 1, &glyphs[c], &count);
            QPointF advance;
            raw.advancesForGlyphIndexes(&glyphs[c], &advance, 1);
            advances[c] = advance.x();
        }
        return glyphs[c] != 0;
    }
};

// The painter's font on its device: a report uses a handful of fonts, so they are kept,
// per thread as Qt's font engines are. Every zoom of the preview is a resolution of its
// own; the table starts afresh rather than grow with them.
FontGlyphs& glyphsOf(const QPainter& painter, const Font& font)
{
    constexpr std::size_t Most = 32;
    thread_local std::deque<FontGlyphs> known;
    const int dpi = painter.device()->logicalDpiY();
    for (FontGlyphs& candidate : known)
        if (candidate.dpi == dpi && candidate.style == font)
            return candidate;
    if (known.size() == Most)
        known.clear();
    FontGlyphs& added = known.emplace_back(font, dpi, QRawFont::fromFont(QFont(painter.font(), painter.device())));
    added.advances.fill(-1);
    return added;
}

bool writesPdf(const QPainter& painter)
{
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
}

}  // namespace

LineTextBatch::LineTextBatch(QPainter& painter) : m_painter(painter), m_pdf(writesPdf(painter))
{}

void LineTextBatch::drawByQt(const QRectF& rect, HAlign align, const QString& text)
{
    flush();
    m_painter.drawText(rect, alignmentOf(align) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void LineTextBatch::add(const Font& font, const QRectF& rect, HAlign align, const QString& text)
{
    // The glyphs of a text are the glyphs of its characters only in a family without
    // ligatures: Liberation Sans, the layouts' own, is one. Qt sizes fonts by the vertical
    // resolution; a device whose two resolutions differ (a printer's 1200 x 600) is left
    // to its own layout too.
    static const QString plainFamily = Font().family;
    if (font.family != plainFamily || m_painter.device()->logicalDpiX() != m_painter.device()->logicalDpiY())
        return drawByQt(rect, align, text);
    if (!m_glyphs.isEmpty() && !(m_font == font))
        flush();  // before the table of fonts may make room for this one
    FontGlyphs& table = glyphsOf(m_painter, font);
    double width = 0;  // of the whole text, blanks at either end included: Qt aligns it so
    for (const QChar c : text) {
        if (!plainLatin1(c.unicode()) || !table.lookUp(c.unicode()))
            return drawByQt(rect, align, text);
        width += table.advances[c.unicode()];
    }
    if (text.isEmpty())
        return;
    if (m_glyphs.isEmpty()) {
        m_font = font;
        m_rawFont = table.raw;
    }
    // The same arithmetic as Qt's own layout of a single line, so the glyphs land on the same points.
    double dx = 0;
    if (align == HAlign::Right)
        dx = rect.width() - width;
    else if (align == HAlign::Center)
        dx = (rect.width() - width) / 2;
    const double ascent = table.raw.ascent();
    const QPointF origin(rect.x() + dx, rect.y() + (rect.height() - (ascent + table.raw.descent())) / 2);
    // A PDF writes every glyph's place as a number. In whole device units (1/1200 inch,
    // 0.02 mm, far below what an eye or a printer tells apart) the numbers are short: a
    // third less text for the writer to format and compress.
    double advance = 0;
    for (const QChar c : text) {
        const QPointF place = origin + QPointF(advance, ascent);
        m_glyphs.append(table.glyphs[c.unicode()]);
        m_positions.append(m_pdf ? QPointF(std::round(place.x()), std::round(place.y())) : place);
        advance += table.advances[c.unicode()];
    }
    // A raster device antialiases a run of many lines a shade otherwise than each line
    // alone: there every line is drawn at once, as Qt would.
    if (!m_pdf)
        flush();
}

void LineTextBatch::flush()
{
    if (m_glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setRawData(m_glyphs.constData(), m_positions.constData(), static_cast<int>(m_glyphs.size()));
    m_painter.drawGlyphRun(QPointF(), run);
    m_glyphs.clear();
    m_positions.clear();
}

}  // namespace report

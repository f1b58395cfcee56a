#include "LineText.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QVarLengthArray>

#include <array>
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

}  // namespace

void drawLineText(QPainter& painter, const Font& font, const QRectF& rect, HAlign align, const QString& text)
{
    const auto drawByQt = [&] {
        painter.drawText(rect, alignmentOf(align) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
    };
    // The glyphs of a text are the glyphs of its characters only in a family without
    // ligatures: Liberation Sans, the layouts' own, is one. Qt sizes fonts by the vertical
    // resolution; a device whose two resolutions differ (a printer's 1200 x 600) is left
    // to its own layout too.
    static const QString plainFamily = Font().family;
    if (font.family != plainFamily || painter.device()->logicalDpiX() != painter.device()->logicalDpiY())
        return drawByQt();
    FontGlyphs& table = glyphsOf(painter, font);
    QVarLengthArray<quint32, 64> glyphs;
    QVarLengthArray<QPointF, 64> positions;
    const double ascent = table.raw.ascent();
    double width = 0;  // of the whole text, blanks at either end included: Qt aligns it so
    for (const QChar c : text) {
        if (!plainLatin1(c.unicode()) || !table.lookUp(c.unicode()))
            return drawByQt();
        glyphs.append(table.glyphs[c.unicode()]);
        positions.append(QPointF(width, ascent));
        width += table.advances[c.unicode()];
    }
    if (glyphs.isEmpty())
        return;
    // The same arithmetic as Qt's own layout of a single line, so the glyphs land on the same points.
    double dx = 0;
    if (align == HAlign::Right)
        dx = rect.width() - width;
    else if (align == HAlign::Center)
        dx = (rect.width() - width) / 2;
    const double dy = (rect.height() - (ascent + table.raw.descent())) / 2;
    QGlyphRun run;
    run.setRawFont(table.raw);
    run.setRawData(glyphs.constData(), positions.constData(), static_cast<int>(glyphs.size()));
    painter.drawGlyphRun(QPointF(rect.x() + dx, rect.y() + dy), run);
}

}  // namespace report

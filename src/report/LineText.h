#pragma once

#include "Element.h"

#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QVarLengthArray>

class QPainter;

namespace report {

// Draws lines of text, each in its `rect` (device units), aligned horizontally and
// centred vertically, exactly where QPainter::drawText would with Qt::TextSingleLine and
// Qt::TextDontClip, in the painter's current font, which must be the line's `font`, and
// its current pen.
//
// A report prints hundreds of thousands of short texts in a few fonts, and Qt lays
// each one out anew (itemizing, line breaking, shaping) before it draws it. Texts of
// Latin-1 characters in Liberation Sans, the layouts' family, skip that: their glyphs
// and advances are looked up in a table kept per font and resolution and drawn as a
// glyph run. Kerning is off and the family has no ligatures, so the glyphs and their
// positions are the ones the layout would give. Any other text, and any text on a
// device whose horizontal and vertical resolutions differ, is drawn by Qt as before.
//
// In a PDF, consecutive lines in one font are drawn together, as one glyph run, when the
// font changes or at flush(): the file holds one text object for them rather than one
// per line, and each glyph's place in whole device units (1/1200 inch). Flush before
// drawing anything else, so that what is drawn later lies on top.
class LineTextBatch {
public:
    explicit LineTextBatch(QPainter& painter);

    void add(const Font& font, const QRectF& rect, HAlign align, const QString& text);
    void flush();

private:
    void drawByQt(const QRectF& rect, HAlign align, const QString& text);

    QPainter& m_painter;
    const bool m_pdf;
    Font m_font;  // of the glyphs waiting to be drawn
    QRawFont m_rawFont;
    QVarLengthArray<quint32, 1024> m_glyphs;
    QVarLengthArray<QPointF, 1024> m_positions;
};

}  // namespace report

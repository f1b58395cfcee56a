#pragma once

#include "Element.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace report {

// Draws one line of text in `rect` (device units), aligned horizontally and centred
// vertically, exactly where QPainter::drawText would with Qt::TextSingleLine and
// Qt::TextDontClip, in the painter's current font, which must be `font`.
//
// A report prints hundreds of thousands of short texts in a few fonts, and Qt lays
// each one out anew (itemizing, line breaking, shaping) before it draws it. Texts of
// Latin-1 characters in Liberation Sans, the layouts' family, skip that: their glyphs
// and advances are looked up in a table kept per font and resolution and drawn as a
// glyph run. Kerning is off and the family has no ligatures, so the glyphs and their
// positions are the ones the layout would give. Any other text, and any text on a
// device whose horizontal and vertical resolutions differ, is drawn by Qt as before.
void drawLineText(QPainter& painter, const Font& font, const QRectF& rect, HAlign align, const QString& text);

}  // namespace report

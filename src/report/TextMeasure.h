#pragma once

#include "Element.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace report {

// Text metrics in millimetres, taken at a fixed high resolution so the layout is the
// same whatever device later paints it. Needs a QGuiApplication. The first use makes
// sure Liberation Sans is available, loading it from the system's font folder when
// the font database does not know it by name.
class TextMeasure {
public:
    static QFont qfont(const Font& font);
    static double widthMm(const Font& font, const QString& text);
    // At least widthMm, and equal to it for the figures of an amount, without laying the
    // text out: the sum of its characters' advances (kerning is off, and ligatures only
    // narrow a text), looked up in a table kept per font. Texts beyond Latin-1 are measured.
    static double widthBoundMm(const Font& font, const QString& text);
    // Distance from one line of text to the next.
    static double lineHeightMm(const Font& font);
    // Heights above and below the baseline: the font's ascent, its capitals and its descent.
    static double ascentMm(const Font& font);
    static double capHeightMm(const Font& font);
    static double descentMm(const Font& font);
    // The text broken into lines no wider than widthMm: at line breaks ("\n", "\r\n",
    // "\r"), then between words; a word wider than the line is cut by characters.
    static QStringList wrap(const Font& font, const QString& text, double widthMm);
};

}  // namespace report

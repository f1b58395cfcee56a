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
    // Whether the text is no wider than widthMm, judged without laying the text out: the
    // sum of its characters' advances bounds its width (kerning is off, and ligatures only
    // narrow a text). False when that cannot be told cheaply: a character beyond Latin-1,
    // or a sum over the limit though the text itself might fit.
    static bool surelyFits(const Font& font, const QString& text, double widthMm);
    // Distance from one line of text to the next.
    static double lineHeightMm(const Font& font);
    // The text broken into lines no wider than widthMm: at line breaks ("\n", "\r\n",
    // "\r"), then between words; a word wider than the line is cut by characters.
    static QStringList wrap(const Font& font, const QString& text, double widthMm);
};

}  // namespace report

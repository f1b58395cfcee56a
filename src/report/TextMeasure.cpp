/*
 * Measures text in millimetres for layout, with Qt font metrics taken on a fixed 1200 dpi image,
 * so results do not depend on a screen. Each thread keeps its fonts, with their metrics and lazily
 * measured Latin-1 advances, in measured(). widthBoundMm sums those cached advances and falls back
 * to a full measure for other characters. wrap splits text at line breaks, then fills lines word
 * by word, cutting words too wide for a line.
 */
#include "TextMeasure.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <array>
#include <deque>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// toMm divides by this and multiplies by 25.4, so 1200 reference pixels make 25.4 mm.
constexpr double ReferenceDpi = 1200.0;
constexpr double MmPerInch = 25.4;

void ensureLiberationSans()
{
    // Runs once per process and yields true even when no file is found, so a missing folder is not
    // searched again.
    static const bool loaded = [] {
        if (QFontDatabase::families().contains(u"Liberation Sans"_s))
            return true;
        const QDir folder(u"/usr/share/fonts/truetype/liberation2"_s);
        for (const QString& file : folder.entryList({u"LiberationSans-*.ttf"_s}))
            QFontDatabase::addApplicationFont(folder.filePath(file));
        return true;
    }();
    Q_UNUSED(loaded);
}

const QPaintDevice& referenceDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // 1200 / 25.4 * 1000 = 47244.09, rounded to 47244 dots per metre.
        const int dotsPerMeter = qRound(ReferenceDpi / MmPerInch * 1000.0);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// A font's metrics and the advances of its Latin-1 characters, measured as they are asked for.
struct MeasuredFont {
    Font style;
    QFontMetricsF metrics;
    std::array<double, 256> advances;  // reference pixels; negative: not measured yet

    double advance(char16_t c)
    {
        // Callers pass only code units up to 0xff, which keeps the index inside the table.
        if (advances[c] < 0)
            advances[c] = metrics.horizontalAdvance(QChar(c));
        return advances[c];
    }
};

// Building a font and its metrics costs far more than measuring a short text with them,
// and a report uses few fonts: they are kept, per thread as Qt's font engines are.
MeasuredFont& measured(const Font& font)
{
    // A deque keeps earlier references valid as fonts are added; lookup is a linear scan over the
    // fonts seen.
    thread_local std::deque<MeasuredFont> known;
    for (MeasuredFont& candidate : known)
        if (candidate.style == font)
            return candidate;
    MeasuredFont& added = known.emplace_back(font, QFontMetricsF(TextMeasure::qfont(font), &referenceDevice()));
    // Every slot starts negative, meaning not measured yet.
    added.advances.fill(-1);
    return added;
}

const QFontMetricsF& metrics(const Font& font)
{
    return measured(font).metrics;
}

double toMm(double referencePixels)
{
    return referencePixels / ReferenceDpi * MmPerInch;
}

void wrapParagraph(const QFontMetricsF& fm, const QString& paragraph, double limit, QStringList& lines)
{
    QString line;
    for (const QString& word : paragraph.split(u' ')) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        // A word joins the line while the whole line fits; otherwise the line is emitted and the
        // word starts the next one.
        if (fm.horizontalAdvance(candidate) <= limit) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        // A word wider than the limit is cut into the longest prefixes that fit, at least one
        // character each, so the loop always advances.
        while (line.size() > 1 && fm.horizontalAdvance(line) > limit) {
            qsizetype fit = line.size() - 1;
            while (fit > 1 && fm.horizontalAdvance(line.left(fit)) > limit)
                --fit;
            lines << line.left(fit);
            line = line.mid(fit);
        }
    }
    // The last line is always added, so an empty paragraph still yields one empty line.
    lines << line;
}

}  // namespace

QFont TextMeasure::qfont(const Font& font)
{
    ensureLiberationSans();
    QFont result(font.family);
    result.setPointSizeF(font.pointSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    // With no hinting and no kerning, widths follow the characters and point size alone.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    return result;
}

double TextMeasure::widthMm(const Font& font, const QString& text)
{
    return toMm(metrics(font).horizontalAdvance(text));
}

double TextMeasure::widthBoundMm(const Font& font, const QString& text)
{
    MeasuredFont& measuredFont = measured(font);
    double width = 0;
    for (const QChar c : text) {
        // Such a character has no slot in the advance table, so the whole text is measured by the
        // metrics instead.
        if (c.unicode() > 0xff)
            return widthMm(font, text);
        width += measuredFont.advance(c.unicode());
    }
    return toMm(width);
}

double TextMeasure::lineHeightMm(const Font& font)
{
    return toMm(metrics(font).height());
}

double TextMeasure::ascentMm(const Font& font)
{
    return toMm(metrics(font).ascent());
}

double TextMeasure::capHeightMm(const Font& font)
{
    return toMm(metrics(font).capHeight());
}

double TextMeasure::descentMm(const Font& font)
{
    return toMm(metrics(font).descent());
}

QStringList TextMeasure::wrap(const Font& font, const QString& text, double widthMm)
{
    // CRLF is tried first, so a Windows line end gives one break, not two.
    static const QRegularExpression lineBreak(u"\r\n|\n|\r"_s);
    const QFontMetricsF& fm = metrics(font);
    // Converts millimetres to reference pixels: 25.4 mm becomes 1200.
    const double limit = widthMm / MmPerInch * ReferenceDpi;
    QStringList lines;
    for (const QString& paragraph : text.split(lineBreak))
        wrapParagraph(fm, paragraph, limit, lines);
    return lines;
}

}  // namespace report

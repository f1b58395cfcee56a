/*
 * Splits on commas, then trims and lowercases each part, so " PDF , xlsx" parses; an empty part,
 * as in "pdf,", matches neither name and fails the whole text.
 */
#include "OutputFormats.h"

#include <QStringList>

using namespace Qt::StringLiterals;

std::optional<OutputFormats> OutputFormats::parse(const QString& text)
{
    OutputFormats formats{.pdf = false, .xlsx = false};
    for (const QString& part : text.split(u',')) {
        const QString name = part.trimmed().toLower();
        if (name == u"pdf"_s)
            formats.pdf = true;
        else if (name == u"xlsx"_s)
            formats.xlsx = true;
        else
            return std::nullopt;
    }
    return formats;
}

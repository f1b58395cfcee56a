/*
 * Turns a free tender text into a modality code by upper-casing only its ASCII letters and
 * returning the code of the first listed part the text contains, or an empty string when none
 * matches.
 */
#include "TenderModality.h"

#include <array>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

struct Modality {
    QStringView part;
    QStringView code;
};

// The order of the array decides the code when a text holds several parts.
constexpr std::array Modalities = {
    Modality{u"CONVI", u"CV"},    Modality{u"TOMA", u"TP"},  Modality{u"CONCOR", u"CC"},
    Modality{u"DISPENSA", u"DL"}, Modality{u"INEXI", u"IL"},
};

QString asciiUpper(QStringView text)
{
    QString upper = text.toString();
    // Only a to z are shifted; accented letters stay as they are, so "inexigível" becomes
    // "INEXIGíVEL".
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return upper;
}

}  // namespace

QString tenderModality(QStringView licit)
{
    const QString upper = asciiUpper(licit);
    for (const Modality& modality : Modalities)
        if (upper.contains(modality.part))
            return modality.code.toString();
    return {};
}

}  // namespace veror

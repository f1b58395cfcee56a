#pragma once

#include "Page.h"

#include <QRectF>
#include <QStringList>

namespace report {

// What a reader finds wrong on a laid-out page, without rendering it: texts printed over
// one another, and texts a rule runs through. Each finding is one line naming the texts
// and where they are, for a test to show; a sound page has none.

// The part of the page a text's ink takes: its measured width placed by its alignment,
// from the top of its capitals to the middle of its descenders, on the baseline the
// painter uses (the font centred in the item's rectangle).
QRectF inkBox(const DrawItem& text);

QStringList overlappingTexts(const Page& page);
QStringList textsCrossedByRules(const Page& page);

}  // namespace report

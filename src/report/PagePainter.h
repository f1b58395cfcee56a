#pragma once

#include "Page.h"

#include <QPageLayout>

class QPainter;

namespace report {

// The one function that draws a laid-out page. Preview, printer and PDF all call it.
// The painter's device must have its origin at the sheet's top-left corner (a full
// page printer, a QPdfWriter without margins, an image of the page); millimetres
// become device pixels by the device's resolution and fonts keep their point size.
void paintPage(QPainter& painter, const Page& page);

// The sheet of a page for a printer or PDF writer: its size, orientation, no margins.
QPageLayout pageLayoutFor(const Page& page);

}  // namespace report

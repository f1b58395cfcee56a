#pragma once

#include "Page.h"

namespace report {

// A printed amount is never cut. A one-line text wider than its cell is printed whole:
// first its font shrinks, in tenths of a point, until the text fits, but not below
// minimumPointSize(); if it still does not fit, its rectangle grows out of the cell on
// the side away from its alignment (a right-aligned amount to the left, a left-aligned
// text to the right, a centred one both ways). A text that fits is left as it is.
// Millimetres and points as in DrawItem.
void fitText(DrawItem& item);

// The smallest size fitText() shrinks a text of `nominal` points to.
double minimumPointSize(double nominal);

}  // namespace report

/*
 * Maps paper and orientation to sheet size in millimetres.
 */
#include "ReportLayout.h"

namespace report {

QSizeF PageSetup::sizeMm() const
{
    // Rows follow Paper's order; landscape transposes them.
    static constexpr QSizeF portrait[] = {{215.9, 279.4}, {215.9, 355.6}, {210.0, 297.0}};
    const QSizeF size = portrait[static_cast<int>(paper)];
    return orientation == Orientation::Portrait ? size : size.transposed();
}

}  // namespace report

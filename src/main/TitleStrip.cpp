/*
 * Builds the heading label of the small windows: a fixed style sheet, and at least 30 pixels of
 * height.
 */
#include "TitleStrip.h"

using namespace Qt::StringLiterals;

namespace veror {

TitleStrip::TitleStrip(const QString& title, QWidget* parent) : QLabel(title, parent)
{
    setStyleSheet(u"QLabel { background: #1f3a5f; color: white; font-weight: bold; padding: 6px; }"_s);
    setMinimumHeight(30);
}

}  // namespace veror

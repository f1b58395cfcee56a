/*
 * A QLabel that paints its own text, cut with an ellipsis to the contents width, while its text
 * and tooltip keep the whole name.
 */
#include "ElidedLabel.h"

#include <QPainter>

namespace veror {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    // An Ignored horizontal policy lets layouts shrink the label below the width of its text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setName(const QString& name)
{
    setText(name);
    setToolTip(name);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QChar(0x2026)), QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

}  // namespace veror

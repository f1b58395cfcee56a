#pragma once

#include "report/Element.h"
#include "report/Page.h"

#include <QGraphicsItem>

namespace report {

// One element drawn in its band at the designer's scale (the band is the parent item,
// so positions are relative to the band's top-left corner). The user drags it to move
// it, or drags the handle at its bottom-right corner to resize it; the item only shows
// the new geometry: edited() reads it back as an element, and the scene turns it into
// a command. A line is drawn from (x, y) to (x + width, y + height).
class ElementItem : public QGraphicsItem {
public:
    ElementItem(const Element& element, QGraphicsItem* band);

    const Element& element() const { return m_element; }
    // Shows the element as it now is in the model, dropping any unfinished drag.
    void setElement(const Element& element);
    // The element with the position and size the item shows, the changes rounded to
    // half millimetres so that dragged elements stay aligned with their neighbours.
    Element edited() const;

    // The element's rectangle as shown, in item coordinates.
    QRectF frame() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    // Keeps the element's origin inside its band while the user drags it.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QRectF handle() const;
    // Lays out what the element shows at its current size, as the report prints it: a
    // text wider than the element (a long field name in a narrow amount) shrinks and
    // then grows out of the element rather than being cut.
    void layOutContent();
    void paintContent(QPainter& painter) const;

    Element m_element;
    QSizeF m_size;       // pixels; differs from the element's while the user resizes it
    DrawItem m_content;  // millimetres from the element's origin
    bool m_resizing = false;
    QPointF m_pressPos;
    QSizeF m_pressSize;
};

}  // namespace report

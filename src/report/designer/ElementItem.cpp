#include "ElementItem_p.h"

#include "report/PagePainter.h"
#include "report/PageView.h"
#include "report/TextFit.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

constexpr double HandleSize = 7;  // pixels
constexpr double DragStepMm = 0.5;

double px(double mm)
{
    return mm * PageView::pixelsPerMm();
}

// A measure after a drag of `pixels`: the change rounded to the drag step, the result
// to hundredths of a millimetre and never below zero. An undragged measure stays as it is.
double dragged(double mm, double pixels)
{
    const double change = std::round(pixels / PageView::pixelsPerMm() / DragStepMm) * DragStepMm;
    return change == 0 ? mm : std::max(0.0, std::round((mm + change) * 100) / 100);
}

QString variableCaption(Variable variable)
{
    switch (variable) {
    case Variable::PageNumber: return u"Página"_s;
    case Variable::PageCount: return u"Total de páginas"_s;
    case Variable::PageNOfM: return u"Página N de M"_s;
    case Variable::PrintDate: return u"Data de impressão"_s;
    }
    return {};
}

// What the designer writes inside a text element: the fixed text, or in brackets where
// the printed text comes from (a field, a total, a page variable). An empty label, one
// a statement fills when it prints, shows its name.
QString shownText(const Element& e)
{
    switch (e.kind) {
    case ElementKind::Label: return e.text.isEmpty() ? u"‹%1›"_s.arg(e.name) : e.text;
    case ElementKind::Memo:
        return !e.text.isEmpty() ? e.text : e.field.isEmpty() ? u"‹%1›"_s.arg(e.name) : u"[%1]"_s.arg(e.field);
    case ElementKind::Field: return u"[%1]"_s.arg(e.field);
    case ElementKind::Total: return e.function == TotalFunction::Count ? u"[Contagem]"_s : u"[Σ %1]"_s.arg(e.field);
    case ElementKind::Variable: return u"[%1]"_s.arg(variableCaption(e.variable));
    default: return {};
    }
}

// The element as the one page painter draws it, in millimetres from the element's
// own origin.
DrawItem drawItemOf(const Element& e, const QSizeF& sizeMm)
{
    static const std::pair<ElementKind, DrawItem::Kind> kinds[] = {
        {ElementKind::Line, DrawItem::Kind::Line},
        {ElementKind::Rectangle, DrawItem::Kind::Rectangle},
        {ElementKind::Picture, DrawItem::Kind::Picture},
    };
    DrawItem item;
    for (const auto& [element, draw] : kinds)
        if (e.kind == element)
            item.kind = draw;
    item.rect = QRectF(QPointF(0, 0), sizeMm);
    item.text = item.kind == DrawItem::Kind::Text ? shownText(e) : e.text;
    item.font = e.font;
    item.align = e.align;
    item.penWidth = e.penWidth;
    item.fill = e.fill;
    // A memo wraps its text inside its frame when printed; any other text is printed on
    // one line, made to fit.
    if (item.kind == DrawItem::Kind::Text && e.kind != ElementKind::Memo)
        fitText(item);
    return item;
}

}  // namespace

ElementItem::ElementItem(const Element& element, QGraphicsItem* band) : QGraphicsItem(band)
{
    setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setElement(element);
}

void ElementItem::setElement(const Element& element)
{
    prepareGeometryChange();
    m_element = element;
    m_size = QSizeF(px(element.width), px(element.height));
    m_resizing = false;
    setPos(px(element.x), px(element.y));
    setToolTip(element.name);
    layOutContent();
    update();
}

Element ElementItem::edited() const
{
    Element e = m_element;
    e.x = dragged(e.x, pos().x() - px(e.x));
    e.y = dragged(e.y, pos().y() - px(e.y));
    e.width = dragged(e.width, m_size.width() - px(e.width));
    e.height = dragged(e.height, m_size.height() - px(e.height));
    return e;
}

QRectF ElementItem::frame() const
{
    return QRectF(QPointF(0, 0), m_size).normalized();
}

QRectF ElementItem::handle() const
{
    const QPointF corner = frame().bottomRight();
    return QRectF(corner - QPointF(HandleSize / 2, HandleSize / 2), QSizeF(HandleSize, HandleSize));
}

QRectF ElementItem::boundingRect() const
{
    const QRectF& mm = m_content.rect;
    const QRectF content(px(mm.x()), px(mm.y()), px(mm.width()), px(mm.height()));
    return frame().united(handle()).united(content.normalized()).adjusted(-2, -2, 2, 2);
}

void ElementItem::layOutContent()
{
    m_content = drawItemOf(m_element, m_size / PageView::pixelsPerMm());
}

void ElementItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const bool selected = option->state & QStyle::State_Selected;
    painter->save();
    if (m_element.kind == ElementKind::Field || m_element.kind == ElementKind::Total)
        painter->fillRect(frame(), QColor(255, 248, 200));
    else if (m_element.kind == ElementKind::Variable)
        painter->fillRect(frame(), QColor(220, 235, 255));
    if (m_element.kind == ElementKind::Memo)
        painter->setClipRect(frame());
    paintContent(*painter);
    painter->setClipping(false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(selected ? QPen(QColor(0, 90, 200), 1.5) : QPen(QColor(150, 150, 150), 0, Qt::DotLine));
    painter->drawRect(frame());
    if (selected)
        painter->fillRect(handle(), QColor(0, 90, 200));
    painter->restore();
}

void ElementItem::paintContent(QPainter& painter) const
{
    // The page painter turns millimetres into pixels by the device's resolution; scale
    // so that a millimetre becomes the scene's millimetre whatever that resolution is.
    const double deviceMm = painter.device()->logicalDpiX() / 25.4;
    Page page{m_size / PageView::pixelsPerMm(), {m_content}};
    painter.save();
    painter.scale(PageView::pixelsPerMm() / deviceMm, PageView::pixelsPerMm() / deviceMm);
    paintPage(painter, page);
    painter.restore();
}

QVariant ElementItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    const bool dragged = scene() && scene()->mouseGrabberItem();
    if (change != ItemPositionChange || !parentItem() || !dragged)
        return QGraphicsItem::itemChange(change, value);
    const QRectF band = parentItem()->boundingRect();
    const QPointF wanted = value.toPointF();
    return QPointF(std::clamp(wanted.x(), 0.0, band.width()), std::clamp(wanted.y(), 0.0, band.height()));
}

void ElementItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_resizing = isSelected() && event->button() == Qt::LeftButton && handle().contains(event->pos());
    if (!m_resizing) {
        QGraphicsItem::mousePressEvent(event);
        return;
    }
    m_pressPos = event->scenePos();
    m_pressSize = m_size;
    event->accept();
}

void ElementItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_resizing) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    prepareGeometryChange();
    const QPointF change = event->scenePos() - m_pressPos;
    m_size = QSizeF(std::max(0.0, m_pressSize.width() + change.x()), std::max(0.0, m_pressSize.height() + change.y()));
    layOutContent();
    update();
}

void ElementItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_resizing)
        QGraphicsItem::mouseReleaseEvent(event);
}

void ElementItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(isSelected() && handle().contains(event->pos()) ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    QGraphicsItem::hoverMoveEvent(event);
}

}  // namespace report

#pragma once

#include "report/Element.h"

#include <QGraphicsScene>
#include <QString>

#include <map>
#include <vector>

class QGraphicsRectItem;

namespace report {

class ElementItem;
class LayoutDocument;

// The designer's drawing of a layout: the bands one under the other in the order they
// print, each under a caption with its kind and name, at the printable width of the
// page; the elements in them at scale (scene units are screen pixels of a page at
// 100%). The scene mirrors the document and never changes it: moves and resizes made
// with the mouse come out as geometryEdited, and sync() shows a change once the
// document has it.
class DesignerScene : public QGraphicsScene {
    Q_OBJECT

public:
    DesignerScene(const LayoutDocument& document, QObject* parent = nullptr);
    ~DesignerScene() override;

    // Shows the element's current state in the document: new, changed or gone.
    void sync(const QString& name);

    // The first selected element's name, empty when none is.
    QString selectedName() const;
    // Selects only this element (none for an empty name) and brings it into view.
    void select(const QString& name);
    // The band new elements go to: the selected element's, else the last one clicked.
    int currentBand() const;

    // The rectangle of an element's item in scene coordinates, for tests and views.
    QRectF elementRect(const QString& name) const;

Q_SIGNALS:
    // The user dragged these elements (moved or resized); each is the element as the
    // mouse left it, named as in the document.
    void geometryEdited(const std::vector<report::Element>& after);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void addBands();
    void restack(int band);

    const LayoutDocument& m_document;
    std::vector<QGraphicsRectItem*> m_bands;  // by band index in the layout
    std::map<QString, ElementItem*> m_items;
    int m_clickedBand = -1;
};

}  // namespace report

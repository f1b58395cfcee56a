/*
 * Draws a LayoutDocument as a QGraphicsScene and keeps the drawing in step with it. addBands
 * stacks the bands vertically in print order, each as a caption bar over a white area at the
 * printable width, with one ElementItem child per element. m_bands is indexed by the band's index
 * in the layout and m_items by element name. sync() reconciles one element with the document, and
 * restack() sets z-values from each band's element order. A mouse press records the clicked band;
 * a release collects the items whose dragged geometry differs and emits them without changing the
 * document.
 */
#include "DesignerScene.h"

#include "ElementItem_p.h"
#include "LayoutDocument.h"

#include "report/PageView.h"

#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLocale>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// All three measures are scene pixels.
constexpr double CaptionHeight = 18;  // pixels above each band
constexpr double BandGap = 8;
constexpr double DeskMargin = 12;

QString kindCaption(const Band& band)
{
    switch (band.kind) {
    case BandKind::Title: return u"Título"_s;
    case BandKind::PageHeader: return u"Cabeçalho de página"_s;
    case BandKind::GroupHeader: return u"Cabeçalho do grupo %1"_s.arg(band.group);
    case BandKind::Detail: return u"Detalhe"_s;
    case BandKind::NoData: return u"Sem dados"_s;
    case BandKind::GroupFooter: return u"Rodapé do grupo %1"_s.arg(band.group);
    case BandKind::Summary: return u"Resumo"_s;
    case BandKind::PageFooter: return u"Rodapé de página"_s;
    }
    // Reached only for a kind outside the enumeration.
    return {};
}

// The bands in the order they print: by kind, group headers from the outermost group
// in, group footers from the innermost out.
std::vector<int> printOrder(const ReportLayout& layout)
{
    // A band's level is its group's index in layout.groups, or groups.size() when no group
    // matches. Footers negate it, so with groups A then B the headers run A, B and the footers B,
    // A.
    const auto groupLevel = [&](const Band& band) {
        const auto found = std::find_if(layout.groups.begin(), layout.groups.end(),
                                        [&](const Group& g) { return g.name == band.group; });
        const int level = static_cast<int>(found - layout.groups.begin());
        return band.kind == BandKind::GroupFooter ? -level : level;
    };
    std::vector<int> order(layout.bands.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so bands of equal kind and level keep their layout order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Band& first = layout.bands[a];
        const Band& second = layout.bands[b];
        if (first.kind != second.kind)
            return first.kind < second.kind;
        return groupLevel(first) < groupLevel(second);
    });
    return order;
}

double printableWidthMm(const PageSetup& page)
{
    return page.sizeMm().width() - page.margins.left - page.margins.right;
}

}  // namespace

DesignerScene::DesignerScene(const LayoutDocument& document, QObject* parent)
    : QGraphicsScene(parent), m_document(document)
{
    setBackgroundBrush(QColor(128, 128, 128));
    addBands();
}

DesignerScene::~DesignerScene() = default;

void DesignerScene::addBands()
{
    const ReportLayout& layout = m_document.layout();
    // Millimetres are multiplied by this to give scene pixels.
    const double ppm = PageView::pixelsPerMm();
    const double width = printableWidthMm(layout.page) * ppm;
    QFont captionFont;
    captionFont.setPointSizeF(8.5);
    // Slots are filled by layout index, even though the bands are visited in print order.
    m_bands.assign(layout.bands.size(), nullptr);
    double top = DeskMargin;
    for (const int b : printOrder(layout)) {
        const Band& band = layout.bands[b];
        auto* caption = addRect(QRectF(DeskMargin, top, width, CaptionHeight), Qt::NoPen, QColor(225, 228, 235));
        auto* text =
            new QGraphicsSimpleTextItem(u"%1  —  %2  (%3 mm)"_s.arg(kindCaption(band), band.name)
                                            .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(band.height)),
                                        caption);
        text->setFont(captionFont);
        text->setPos(DeskMargin + 4, top + (CaptionHeight - text->boundingRect().height()) / 2);
        top += CaptionHeight;
        // The area's local origin is its top-left corner, so element items are placed in band
        // millimetres times ppm; its pen has zero (cosmetic) width.
        auto* area = addRect(QRectF(0, 0, width, band.height * ppm), QPen(QColor(170, 170, 170), 0), Qt::white);
        area->setPos(DeskMargin, top);
        m_bands[b] = area;
        for (const Element& element : band.elements)
            m_items[element.name] = new ElementItem(element, area);
        // Once the band's items exist, they take their z-values from the element order.
        restack(b);
        top += band.height * ppm + BandGap;
    }
    // The scene covers every band plus the desk margin on each side.
    setSceneRect(0, 0, width + 2 * DeskMargin, top + DeskMargin);
}

void DesignerScene::restack(int band)
{
    // An element's index in its band is its z-value, so later elements draw on top; at() requires
    // every element to have an item.
    const std::vector<Element>& elements = m_document.layout().bands[band].elements;
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
        m_items.at(elements[i].name)->setZValue(i);
}

void DesignerScene::sync(const QString& name)
{
    // Gone from the document: the item is deleted and the rest of its band restacked. New: an item
    // is made under its band's area. Changed: the item takes the new value.
    const std::optional<LayoutDocument::Place> place = m_document.find(name);
    const auto found = m_items.find(name);
    if (!place) {
        if (found != m_items.end()) {
            // The band is found from the item's parent area.
            const int band = static_cast<int>(std::find(m_bands.begin(), m_bands.end(), found->second->parentItem())
                                              - m_bands.begin());
            delete found->second;
            m_items.erase(found);
            restack(band);
        }
        return;
    }
    const Element& element = m_document.elementAt(*place);
    if (found != m_items.end())
        found->second->setElement(element);
    else
        m_items[name] = new ElementItem(element, m_bands[place->band]);
    restack(place->band);
}

QString DesignerScene::selectedName() const
{
    // Only ElementItems count; the first one found gives the name.
    for (QGraphicsItem* item : selectedItems())
        if (auto* element = dynamic_cast<ElementItem*>(item))
            return element->element().name;
    return {};
}

void DesignerScene::select(const QString& name)
{
    clearSelection();
    const auto found = m_items.find(name);
    if (found == m_items.end())
        return;
    found->second->setSelected(true);
    for (QGraphicsView* view : views())
        view->ensureVisible(found->second);
}

int DesignerScene::currentBand() const
{
    // Falls back from the selected element's band to the last band clicked, then to the first band
    // in print order; -1 only when there are no bands.
    if (const QString selected = selectedName(); !selected.isEmpty())
        return m_document.placeOf(selected).band;
    if (m_clickedBand >= 0)
        return m_clickedBand;
    const std::vector<int> order = printOrder(m_document.layout());
    return order.empty() ? -1 : order.front();
}

QRectF DesignerScene::elementRect(const QString& name) const
{
    const auto found = m_items.find(name);
    // The item's frame is mapped to scene coordinates; an unknown name gives an empty rect.
    return found == m_items.end() ? QRectF() : found->second->mapRectToScene(found->second->frame());
}

void DesignerScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Bands do not overlap, so at most one contains the point; a click outside every band keeps
    // the earlier choice.
    for (int b = 0; b < static_cast<int>(m_bands.size()); ++b)
        if (m_bands[b]->sceneBoundingRect().contains(event->scenePos()))
            m_clickedBand = b;
    QGraphicsScene::mousePressEvent(event);
}

void DesignerScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class runs first, so items finish their move or resize before edited() reads them.
    QGraphicsScene::mouseReleaseEvent(event);
    std::vector<Element> after;
    for (const auto& [name, item] : m_items) {
        const Element edited = item->edited();
        if (edited != item->element())
            after.push_back(edited);
        else if (item->isSelected())
            item->setElement(item->element());  // a drag too short to count snaps back
    }
    // All changed elements go out in one signal, so dragging a multi-selection gives one batch;
    // nothing is sent when no drag changed a measure.
    if (!after.empty())
        Q_EMIT geometryEdited(after);
}

}  // namespace report

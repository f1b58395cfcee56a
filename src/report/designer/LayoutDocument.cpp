/*
 * Holds the ReportLayout and addresses its elements by name, keeping each name non-empty and
 * unique across all bands. Lookups scan the bands in order and return a band and index. Replace,
 * insert and remove each report the changed element's name to the listener after the change.
 */
#include "LayoutDocument.h"

#include <core/Error.h>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace report {

LayoutDocument::LayoutDocument(ReportLayout layout) : m_layout(std::move(layout))
{
    std::set<QString> seen;
    for (Band& band : m_layout.bands)
        for (Element& element : band.elements) {
            // freshName searches the whole layout, including elements not yet visited, so a new
            // name such as "elemento1" cannot collide with a later element.
            if (element.name.isEmpty() || seen.contains(element.name))
                element.name = freshName(u"elemento"_s);
            seen.insert(element.name);
        }
}

std::optional<LayoutDocument::Place> LayoutDocument::find(const QString& name) const
{
    // A linear scan that returns the first match, in band order and then element order.
    for (int b = 0; b < static_cast<int>(m_layout.bands.size()); ++b) {
        const std::vector<Element>& elements = m_layout.bands[b].elements;
        for (int i = 0; i < static_cast<int>(elements.size()); ++i)
            if (elements[i].name == name)
                return Place{b, i};
    }
    return std::nullopt;
}

const Element* LayoutDocument::element(const QString& name) const
{
    const std::optional<Place> place = find(name);
    return place ? &m_layout.bands[place->band].elements[place->index] : nullptr;
}

LayoutDocument::Place LayoutDocument::placeOf(const QString& name) const
{
    const std::optional<Place> place = find(name);
    // The mutating methods rely on this throw for names that are not in the layout.
    if (!place)
        throw core::Error(u"O elemento '%1' não existe no layout."_s.arg(name));
    return *place;
}

void LayoutDocument::replace(const Element& element)
{
    const Place place = placeOf(element.name);
    m_layout.bands[place.band].elements[place.index] = element;
    changed(element.name);
}

void LayoutDocument::insert(Place place, Element element)
{
    if (place.band < 0 || place.band >= static_cast<int>(m_layout.bands.size()))
        throw core::Error(u"A banda %1 não existe no layout."_s.arg(place.band));
    if (element.name.isEmpty() || find(element.name))
        throw core::Error(u"Já existe um elemento chamado '%1' no layout."_s.arg(element.name));
    std::vector<Element>& elements = m_layout.bands[place.band].elements;
    // Out-of-range indices are clamped: -1 inserts first, and any index past the end appends.
    const int index = std::clamp(place.index, 0, static_cast<int>(elements.size()));
    const QString name = element.name;
    elements.insert(elements.begin() + index, std::move(element));
    // name is saved before the move because element is empty afterwards.
    changed(name);
}

void LayoutDocument::remove(const QString& name)
{
    const Place place = placeOf(name);
    std::vector<Element>& elements = m_layout.bands[place.band].elements;
    elements.erase(elements.begin() + place.index);
    changed(name);
}

QString LayoutDocument::freshName(const QString& prefix) const
{
    // Counts up from 1 and returns the first number not in use.
    for (int n = 1;; ++n)
        if (const QString name = prefix + QString::number(n); !find(name))
            return name;
}

void LayoutDocument::changed(const QString& name) const
{
    if (m_listener)
        m_listener(name);
}

}  // namespace report

#pragma once

#include "report/ReportLayout.h"

#include <QString>

#include <functional>
#include <optional>

namespace report {

// The layout the designer edits, with the few operations its commands need. Elements
// are addressed by name, their stable id: on opening, an element without a name or
// with a name already taken gets a fresh one, so every name is unique. Bands are
// never added or removed here, so a band's index in the layout is its id.
// Every change calls the change listener with the element's name, so the scene can
// mirror it.
class LayoutDocument {
public:
    struct Place {
        int band = 0;
        int index = 0;  // in the band's element list, which is also the drawing order
    };

    explicit LayoutDocument(ReportLayout layout);

    const ReportLayout& layout() const { return m_layout; }
    std::optional<Place> find(const QString& name) const;
    // Throws core::Error when no element has this name.
    Place placeOf(const QString& name) const;
    // nullptr when no element has this name.
    const Element* element(const QString& name) const;
    const Element& elementAt(Place place) const { return m_layout.bands[place.band].elements[place.index]; }

    // The element of the same name takes the new value. Throws core::Error when none has it.
    void replace(const Element& element);
    // Index clamped to the band's list. Throws core::Error for a taken name or a band
    // that does not exist.
    void insert(Place place, Element element);
    // Throws core::Error when no element has this name.
    void remove(const QString& name);

    // "<prefix>N" with the lowest N not yet used.
    QString freshName(const QString& prefix) const;

    void setChangeListener(std::function<void(const QString& name)> listener) { m_listener = std::move(listener); }

private:
    void changed(const QString& name) const;

    ReportLayout m_layout;
    std::function<void(const QString&)> m_listener;
};

}  // namespace report

#pragma once

#include "Element.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace report {

// Where a band prints:
// - Title: once, on the first page, under the page header;
// - PageHeader / PageFooter: on every page, at the top / bottom of the printable area;
// - GroupHeader / GroupFooter: when the value of their group's field changes;
// - Detail: once per row of the main pipeline;
// - NoData: once, in place of the details, when the main pipeline has no row;
// - Summary: once, after the last detail and group footer.
enum class BandKind { Title, PageHeader, GroupHeader, Detail, NoData, GroupFooter, Summary, PageFooter };

// The role of the texts of a table's column headings: a band that holds one is where a
// reader finds what the columns under it mean.
inline const QString ColumnHeadingRole = QStringLiteral("columnHeading");

// A horizontal strip of elements. `height` in millimetres is the least height; a
// stretching memo makes the printed band taller. A band never splits across pages
// except between the text lines of a stretching memo.
struct Band {
    BandKind kind = BandKind::Detail;
    QString name;
    QString group;  // GroupHeader/GroupFooter: the group's name
    double height = 0;
    bool visible = true;
    std::vector<Element> elements;

    bool operator==(const Band&) const = default;

    bool holdsHeadings() const
    {
        return std::any_of(elements.begin(), elements.end(),
                           [](const Element& e) { return e.role == ColumnHeadingRole; });
    }
};

}  // namespace report

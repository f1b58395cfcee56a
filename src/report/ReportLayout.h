#pragma once

#include "Band.h"

#include <QSizeF>
#include <QString>

#include <vector>

namespace report {

enum class Paper { Letter, Legal, A4 };
enum class Orientation { Portrait, Landscape };

struct Margins {
    double left = 6.35, top = 6.35, right = 6.35, bottom = 6.35;  // millimetres

    bool operator==(const Margins&) const = default;
};

struct PageSetup {
    Paper paper = Paper::Letter;
    Orientation orientation = Orientation::Portrait;
    Margins margins;

    // Width and height of the sheet in millimetres, turned for landscape.
    QSizeF sizeMm() const;
    // Width between the left and right margins, in millimetres.
    double printableWidthMm() const { return sizeMm().width() - margins.left - margins.right; }

    bool operator==(const PageSetup&) const = default;
};

// A break level: a new group starts when `field` of the main pipeline changes.
// keepTogether moves a group that does not fit in the rest of the page to the next
// page (when it fits on a page at all); startNewPage begins every group on a new page.
struct Group {
    QString name;
    QString field;
    bool keepTogether = false;
    bool startNewPage = false;

    bool operator==(const Group&) const = default;
};

// A whole report layout: plain, copyable, comparable data. The engine reads it, the
// layout file stores it, a designer edits it; none of them is it.
struct ReportLayout {
    QString title;
    PageSetup page;
    QString pipeline;           // the main pipeline, one detail band per row
    std::vector<Group> groups;  // outermost first
    std::vector<Band> bands;    // in any order; at most one per kind (and group)

    bool operator==(const ReportLayout&) const = default;
};

}  // namespace report

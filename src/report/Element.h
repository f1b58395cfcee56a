#pragma once

#include "Chart.h"

#include <QString>

namespace report {

enum class ElementKind {
    Label,      // fixed text (a statement may replace it in a hook)
    Field,      // one value of a pipeline row, formatted with the mask
    Memo,       // text (fixed or from a field) wrapped over lines; grows when `stretch`
    Total,      // sum or count of a field over a group or the whole report
    Variable,   // page number, page count, "page N of M", print date
    Line,       // from (x, y) to (x + width, y + height)
    Rectangle,  // a frame
    Picture,    // an image from a file or resource (SVG or raster)
    Chart,      // bars of the rows over a group, with reference lines (ChartSpec)
};

enum class HAlign { Left, Center, Right };
enum class TotalFunction { Sum, Count };
enum class Variable { PageNumber, PageCount, PageNOfM, PrintDate };

// Text style. Sizes are typographic points; the family defaults to the one the
// layouts were designed with (metric-compatible with Arial).
struct Font {
    QString family = QStringLiteral("Liberation Sans");
    double pointSize = 8.0;
    bool bold = false;
    bool italic = false;

    bool operator==(const Font&) const = default;
};

// One printable thing of a band. Plain data: geometry in millimetres relative to the
// band's top-left corner; only the members that matter for `kind` are read.
struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;  // stable id: hooks and error messages refer to it
    // What the element is to those who read the layout: the statement's frame fills the
    // elements of its roles ("entity", "city"...); a table's headings are ColumnHeadingRole.
    // Empty for most elements.
    QString role;

    double x = 0, y = 0, width = 0, height = 0;

    QString text;      // Label/Memo caption; Picture source (":/layouts/brasao.svg")
    QString pipeline;  // Field/Memo/Total: empty = the report's main pipeline
    QString field;     // Field/Memo/Total source column (Count needs none)
    QString mask;      // number mask ("#,0.00;-#,0.00") or date pattern ("dd/MM/yyyy")
    HAlign align = HAlign::Left;
    Font font;
    bool blankWhenZero = false;
    bool visible = true;
    bool stretch = false;     // Memo: the band grows with the text (else clipped to height)
    bool fullHeight = false;  // Line/Rectangle: reaches the bottom of a band that grew
    // In a group header: the text that says "(continuação)" after it when the header is
    // repeated on a page its group continues on.
    bool markContinued = false;

    TotalFunction function = TotalFunction::Sum;
    QString over;  // Total/Chart: the group whose header restarts it; empty = whole report
    Variable variable = Variable::PageNumber;
    double penWidth = 0.2;  // Line/Rectangle, millimetres; a rectangle of 0 has no outline
    // Rectangle: the colour it is filled with ("#dddddd"), empty for none. A fill is
    // painted beneath every text and rule of the page: a shading.
    QString fill;
    ChartSpec chart;  // Chart: its categories, series and reference lines

    bool operator==(const Element&) const = default;
};

}  // namespace report

#pragma once

#include "Element.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace report {

class BlockParameters;

// A table's columns, declared once under "tables" in a layout file, and the three
// blocks that lay out its parts from that declaration: the heading frame over the
// columns ("tableHeadings"), a row of fields ("tableRow") and a row of totals
// ("tableTotals"). Headings, fields, totals and rules all take their x and width from
// the same columns, so a column is widened in one place.
//
// A column is a leaf (a width and the fields it stacks, one per text line of the row)
// or a group (a heading over inner columns). Headings are laid out on a grid of text
// lines: a group's heading takes its first lines and its inner columns the lines below;
// a leaf's heading is centred in the lines left for it (blank texts pad it). A rule
// separates two columns from the line below their lowest common group heading down.
class ColumnTable {
public:
    static ColumnTable read(const QString& name, const BlockParameters& json);

    std::vector<Element> headings(const BlockParameters& parameters) const;
    std::vector<Element> row(const BlockParameters& parameters, double bandHeight) const;
    std::vector<Element> totals(const BlockParameters& parameters) const;

private:
    struct Inset {
        double left = 0.5, right = 0.5;
    };
    struct Field {
        QString field;
        QString mask;
        bool bold = false;
    };
    struct Column {
        QString key;  // how captions and ranges name it: its first field, or its label
        double x = 0, width = 0;
        Inset inset;
        HAlign align = HAlign::Left;
        bool money = false;  // a "#,0.00;-#,0.00" amount, right-aligned, summed by tableTotals
        bool blankWhenZero = false;
        bool wrap = false;  // a memo that wraps and grows the row
        QString label;      // an empty label the statement fills, in place of fields
        std::vector<Field> fields;
    };
    struct Heading {
        QStringList lines;
        QString name;
        bool bold = false;
        int first = 0, last = 0;  // the leaf columns under it
        std::vector<Heading> inner;
    };

    struct TotalsRow;

    static Inset readInset(const BlockParameters& json, const QString& key, Inset fallback);
    Heading readColumn(const BlockParameters& json, double& x);
    int columnIndex(const BlockParameters& parameters, const QString& key, const QString& name) const;
    static int depth(const Heading& heading);
    double right(int column) const { return m_columns[column].x + m_columns[column].width; }
    Element text(ElementKind kind, const QString& name, const Column& first, const Column& last, Inset inset) const;
    void addCaptions(const BlockParameters& parameters, TotalsRow& row) const;
    void addTotalRules(TotalsRow& row) const;

    QString m_name;
    Font m_font;
    Font m_headingFont;
    double m_lineHeight = 4;
    double m_headingLineHeight = 4;
    Inset m_inset;
    std::vector<Column> m_columns;
    std::vector<Heading> m_headings;
};

}  // namespace report

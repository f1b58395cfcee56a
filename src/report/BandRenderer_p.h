#pragma once

#include "BoundReport_p.h"
#include "Page.h"
#include "PrintedBand.h"

#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace report {

// One printed instance of a band, in millimetres from the band's top-left corner.
struct LaidBand {
    std::vector<DrawItem> items;
    std::vector<std::pair<int, Variable>> variables;  // items whose text waits for the page count
    double height = 0;
    std::vector<double> breaks;      // where the band may be cut: between lines of a stretching memo
    std::vector<PrintedCell> cells;  // its texts with their values, for a spreadsheet
};

// Lays out one band for one row: runs the hooks, formats the values, fits one-line
// texts to their cells (fitText), wraps memos, grows the band with stretching memos and
// pushes the elements under a memo down by the memo's growth. A band is as tall as what
// it holds: its height is the least one.
class BandRenderer {
public:
    // `otherRows`: the first row of every pipeline other than the main one. `withCells`:
    // the laid bands carry their printed cells, for a spreadsheet; reading the amount back
    // from every printed text is a good part of the layout, wasted on pages alone.
    BandRenderer(const BoundReport& report, const std::map<const Pipeline*, std::vector<core::Value>>& otherRows,
                 bool withCells)
        : m_report(report), m_otherRows(otherRows), m_withCells(withCells)
    {}

    // Null when the band's hook hid it. `repeated`: a group header printed again on a page
    // its group continues on; its elements marked so say "(continuação)".
    std::optional<LaidBand> render(const BoundBand& band, const Row& row, bool repeated = false) const;

private:
    struct Printed {
        const BoundElement* bound;
        QString text;
        core::Value value;                // what the text was formatted from
        bool fromValue = false;           // no hook replaced the text
        QStringList lines;                // memos, and fields wrapped in their cell
        double growth = 0;                // stretching memos: extra height beyond the element's own
        std::vector<DrawItem> chart;      // charts: the shapes and texts, from the element's corner
        std::vector<double> chartBreaks;  // charts: where they may be cut, from the element's top
    };

    std::optional<Printed> print(const BoundElement& bound, const Row& row, bool repeated) const;
    const core::Value& sourceValue(const Source& source, const Row& row) const;
    static bool wrapsInCell(const Element& element, const QString& text);
    static double shiftOf(const Element& element, const std::vector<Printed>& printed);
    static double bottomOf(const Printed& printed, double shift);
    void appendItems(const Printed& printed, double shift, double bandHeight, LaidBand& laid) const;

    const BoundReport& m_report;
    const std::map<const Pipeline*, std::vector<core::Value>>& m_otherRows;
    const bool m_withCells;
};

}  // namespace report

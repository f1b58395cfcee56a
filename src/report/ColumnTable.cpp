/*
 * Turns a table described by block parameters into report elements: read walks the column list
 * once, recursing into grouped headings, and fills a flat list of leaf columns laid left to right
 * plus a tree of headings that refer to those columns by index. headings, row and totals then each
 * read their own parameters and lay out elements against that shared column list, with columns
 * looked up by key through columnIndex. The heading tree gives the title block and its rules, each
 * column gives the fields of a row, and money columns get the totals, with captions spanning
 * columns deciding where rules between columns break.
 */
#include "ColumnTable_p.h"

#include "LayoutBlocks.h"
#include "TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// Default mask of money columns, which also default to right alignment; a column's own mask
// replaces it.
const QString MoneyMask = u"#,0.00;-#,0.00"_s;

// A missing object leaves every attribute at the Font defaults; a present one overrides only the
// keys it gives.
Font readFont(const BlockParameters& json, const QString& key)
{
    Font font;
    if (const std::optional<BlockParameters> given = json.object(key)) {
        font.family = given->text(u"family"_s, font.family);
        font.pointSize = given->number(u"size"_s, font.pointSize);
        font.bold = given->flag(u"bold"_s, font.bold);
        font.italic = given->flag(u"italic"_s, font.italic);
    }
    return font;
}

HAlign readAlign(const BlockParameters& json, HAlign fallback)
{
    // The cast relies on HAlign's enumerators having the indices of these names, so the chosen
    // name's index is the enum value.
    const QStringList names{u"left"_s, u"center"_s, u"right"_s};  // in the order of HAlign
    return static_cast<HAlign>(names.indexOf(json.choice(u"align"_s, names, names[static_cast<int>(fallback)])));
}

Element placed(ElementKind kind, const QString& name, double x, double y, double width, double height)
{
    Element e;
    e.kind = kind;
    e.name = name;
    e.x = x, e.y = y, e.width = width, e.height = height;
    return e;
}

Element verticalRule(const QString& name, double x, double top, double bottom)
{
    return placed(ElementKind::Line, name, x, top, 0, bottom - top);
}

Element horizontalRule(const QString& name, double left, double right, double y)
{
    return placed(ElementKind::Line, name, left, y, right - left, 0);
}

}  // namespace

// One number sets both sides and two set left then right; any other non-empty count is reported
// through fail, and an absent key gives the fallback.
ColumnTable::Inset ColumnTable::readInset(const BlockParameters& json, const QString& key, Inset fallback)
{
    const std::vector<double> given = json.numbers(key);
    if (given.size() == 1)
        return {given[0], given[0]};
    if (given.size() == 2)
        return {given[0], given[1]};
    if (!given.empty())
        json.fail(key, u"esperado um número ou dois (esquerda e direita)"_s);
    return fallback;
}

// The table's inset is read before the columns because each column falls back to it, and the
// heading line height defaults to the line height just read. x starts at the given offset and is
// advanced by every leaf column in order.
ColumnTable ColumnTable::read(const QString& name, const BlockParameters& json)
{
    ColumnTable table;
    table.m_name = name;
    table.m_font = readFont(json, u"font"_s);
    table.m_headingFont = readFont(json, u"headingFont"_s);
    table.m_lineHeight = json.number(u"lineHeight"_s, table.m_lineHeight);
    table.m_headingLineHeight = json.number(u"headingLineHeight"_s, table.m_lineHeight);
    table.m_inset = readInset(json, u"inset"_s, table.m_inset);
    double x = json.number(u"x"_s, 0);
    const std::vector<BlockParameters> columns = json.list(u"columns"_s);
    if (columns.empty())
        json.fail(u"columns"_s, u"a tabela precisa de ao menos uma coluna"_s);
    for (const BlockParameters& column : columns)
        table.m_headings.push_back(table.readColumn(column, x));
    return table;
}

// A heading records the span of leaf columns it covers as indices into m_columns: first is the
// count before reading and last the count minus one after, so a group spans all leaves read inside
// it. x is shared by reference so nested columns keep following one another.
ColumnTable::Heading ColumnTable::readColumn(const BlockParameters& json, double& x)
{
    Heading heading{json.texts(u"heading"_s),
                    json.text(u"headingName"_s, {}),
                    json.flag(u"headingBold"_s, false),
                    static_cast<int>(m_columns.size()),
                    0,
                    {}};
    if (json.has(u"columns"_s)) {
        const std::vector<BlockParameters> inner = json.list(u"columns"_s);
        if (inner.empty())
            json.fail(u"columns"_s, u"a tabela precisa de ao menos uma coluna"_s);
        for (const BlockParameters& column : inner)
            heading.inner.push_back(readColumn(column, x));
        heading.last = static_cast<int>(m_columns.size()) - 1;
        return heading;
    }
    Column column;
    column.x = x;
    column.width = json.number(u"width"_s);
    // Rounding to thousandths keeps float drift from piling up, for example 0.1 + 0.2 is stored as
    // 0.3 rather than 0.30000000000000004.
    x = std::round((x + column.width) * 1000) / 1000;  // sums of widths stay on whole micrometres
    column.inset = readInset(json, u"inset"_s, m_inset);
    column.money = json.flag(u"money"_s, false);
    column.align = readAlign(json, column.money ? HAlign::Right : HAlign::Left);
    column.blankWhenZero = json.flag(u"blankWhenZero"_s, false);
    column.wrap = json.flag(u"wrap"_s, false);
    column.label = json.text(u"label"_s, {});
    const QString mask = json.text(u"mask"_s, column.money ? MoneyMask : QString());
    // A single field comes first and entries of the fields list follow it, each inheriting the
    // column's mask unless it gives its own.
    if (json.has(u"field"_s))
        column.fields.push_back({json.text(u"field"_s), mask});
    for (const BlockParameters& field : json.list(u"fields"_s, u"field"_s))
        column.fields.push_back({field.text(u"field"_s), field.text(u"mask"_s, mask), field.flag(u"bold"_s, false)});
    if (!column.label.isEmpty() && !column.fields.empty())
        json.fail(u"label"_s, u"uma coluna tem campos ou um rótulo, não os dois"_s);
    // The key columnIndex matches names against: the label for a label column, otherwise the first
    // field.
    column.key = column.fields.empty() ? column.label : column.fields.front().field;
    m_columns.push_back(column);
    heading.last = heading.first;
    return heading;
}

// Lines a heading needs: its own plus the deepest branch below it, so a one-line group over
// two-line leaves needs 3.
int ColumnTable::depth(const Heading& heading)
{
    int inner = 0;
    for (const Heading& h : heading.inner)
        inner = std::max(inner, depth(h));
    return static_cast<int>(heading.lines.size()) + inner;
}

int ColumnTable::columnIndex(const BlockParameters& parameters, const QString& key, const QString& name) const
{
    for (int i = 0; i < static_cast<int>(m_columns.size()); ++i)
        if (m_columns[i].key == name)
            return i;
    parameters.fail(key, u"coluna '%1' desconhecida na tabela '%2'"_s.arg(name, m_name));
}

// The element spans from the first column's left edge plus the left inset to the last column's
// right edge minus the right inset; with first.x 10, last.x 30, width 20 and inset 1 on each side
// it gets x 11 and width 38.
Element ColumnTable::text(ElementKind kind, const QString& name, const Column& first, const Column& last,
                          Inset inset) const
{
    Element e;
    e.kind = kind;
    e.name = name;
    e.x = first.x + inset.left;
    e.width = last.x + last.width - inset.right - e.x;
    e.height = m_lineHeight;
    e.font = m_font;
    return e;
}

std::vector<Element> ColumnTable::headings(const BlockParameters& parameters) const
{
    const QString prefix = parameters.text(u"names"_s, m_name + u"Titulo"_s);
    const double top = parameters.number(u"y"_s, 0);
    const double h = m_headingLineHeight;
    // Headings may start at a later column; the block always runs to the last column.
    const int from = parameters.has(u"from"_s) ? columnIndex(parameters, u"from"_s, parameters.text(u"from"_s)) : 0;
    const int to = static_cast<int>(m_columns.size()) - 1;
    int lines = 0;
    for (const Heading& heading : m_headings)
        lines = std::max(lines, depth(heading));

    std::vector<Element> elements{placed(ElementKind::Rectangle, prefix + u"Quadro"_s, m_columns[from].x, top,
                                         right(to) - m_columns[from].x, lines * h)};
    // Indexed by column; a value stays 0 so its rule starts at the top unless an enclosing group
    // lowers it.
    std::vector<int> ruleTop(m_columns.size(), 0);  // the line each rule after a column starts on
    const std::function<void(const Heading&, int)> lay = [&](const Heading& heading, int line) {
        const int n = static_cast<int>(heading.lines.size());
        // Headings wholly before from are dropped, and one that straddles from cannot be cut, so
        // it is reported through fail.
        if (heading.last < from)
            return;
        if (heading.first < from)
            parameters.fail(
                u"from"_s,
                u"o título '%1' cobre colunas antes de '%2'"_s.arg(heading.lines.join(u' '), m_columns[from].key));
        const double start = heading.inner.empty() ? line + (lines - line - n) / 2.0 : line;
        for (int i = 0; i < n; ++i) {
            // A named heading is filled by the statement: its first line prints even when blank.
            const bool named = i == 0 && !heading.name.isEmpty();
            if (heading.lines[i].isEmpty() && !named)
                continue;
            // Inside the cell's inset, as the texts of the rows: a heading never touches a rule.
            const double left = m_columns[heading.first].x + m_inset.left;
            // Unnamed labels take the element count as suffix, which grows with each push, so
            // names stay distinct.
            Element label = placed(ElementKind::Label, named ? heading.name : prefix + QString::number(elements.size()),
                                   left, top + (start + i) * h, right(heading.last) - m_inset.right - left, h);
            label.role = ColumnHeadingRole;
            label.text = heading.lines[i];
            label.align = HAlign::Center;
            label.font = m_headingFont;
            label.font.bold = m_headingFont.bold || heading.bold;
            elements.push_back(label);
        }
        if (heading.inner.empty())
            return;
        // A rule under the group's text, across its columns, separates it from its children.
        elements.push_back(horizontalRule(prefix + u"Grade"_s + QString::number(elements.size()),
                                          m_columns[heading.first].x, right(heading.last), top + (line + n) * h));
        // Only the rules between the group's own columns start below its text; the rule after its
        // last column is left alone so it keeps running from higher up.
        for (int c = heading.first; c < heading.last; ++c)
            ruleTop[c] = std::max(ruleTop[c], line + n);
        for (const Heading& inner : heading.inner)
            lay(inner, line + n);
    };
    for (const Heading& heading : m_headings)
        lay(heading, 0);
    // The rules run from from up to the column before the last; the outer edges come from the
    // frame rectangle.
    for (int c = from; c < to; ++c)
        elements.push_back(verticalRule(prefix + u"Grade"_s + QString::number(elements.size()), right(c),
                                        top + ruleTop[c] * h, top + lines * h));
    return elements;
}

std::vector<Element> ColumnTable::row(const BlockParameters& parameters, double bandHeight) const
{
    const QString prefix = parameters.text(u"names"_s, m_name + u"Linha"_s);
    const double padding = parameters.number(u"padding"_s, 0);
    const bool ruleBelow = parameters.flag(u"ruleBelow"_s, false);
    std::vector<Element> elements;
    for (const Column& column : m_columns) {
        if (!column.label.isEmpty()) {
            Element label = text(ElementKind::Label, column.label, column, column, column.inset);
            label.y = padding;
            label.align = column.align;
            elements.push_back(label);
        }
        // Several fields of a column stack one line each, the i-th at padding + i line heights.
        for (int i = 0; i < static_cast<int>(column.fields.size()); ++i) {
            const Field& field = column.fields[i];
            Element e =
                text(column.wrap ? ElementKind::Memo : ElementKind::Field, field.field, column, column, column.inset);
            e.y = padding + i * m_lineHeight;
            e.field = field.field;
            e.mask = field.mask;
            e.align = column.align;
            e.blankWhenZero = column.blankWhenZero;
            e.font.bold = e.font.bold || field.bold;
            if (column.wrap) {
                // The first wrapped line sits where the text of a one-line field would.
                const double offset = std::max(0.0, (m_lineHeight - TextMeasure::lineHeightMm(e.font)) / 2);
                e.y += offset;
                e.height -= offset;
                e.stretch = true;
            }
            elements.push_back(e);
        }
    }
    // The rules run the height of the band, also when a wrapping column makes it grow.
    const auto columnRule = [&](double x) {
        Element e = verticalRule(prefix + u"Grade"_s + QString::number(elements.size()), x, 0, bandHeight);
        e.fullHeight = true;
        elements.push_back(e);
    };
    // One rule at the left edge of the first column, then one after every column.
    columnRule(m_columns.front().x);
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c)
        columnRule(right(c));
    if (ruleBelow)
        elements.push_back(
            horizontalRule(prefix + u"Base"_s, m_columns.front().x, right(m_columns.size() - 1), bandHeight));
    return elements;
}

// The parts of a row of totals as they are laid out.
struct ColumnTable::TotalsRow {
    QString prefix;  // of the element names: prefix + field
    double y = 0, padding = 0, lineHeight = 0;
    int lines = 1;
    std::set<std::pair<int, int>> crossed = {};  // (column, line): a caption crosses the rule after the column
    std::vector<Element> elements = {};

    // Line tops sit inside the top padding, and the bottom adds padding on both sides: y 0,
    // padding 0.5, line height 5 and 2 lines give lineTop(1) 5.5 and bottom 11.
    double lineTop(int line) const { return y + padding + line * lineHeight; }
    double bottom() const { return y + 2 * padding + lines * lineHeight; }
};

std::vector<Element> ColumnTable::totals(const BlockParameters& parameters) const
{
    TotalsRow row{.prefix = parameters.text(u"names"_s),
                  .y = parameters.number(u"y"_s, 0),
                  .padding = parameters.number(u"padding"_s, 0.5),
                  .lineHeight = m_lineHeight};
    const QString over = parameters.text(u"over"_s, {});
    // Captions come first so that lines and crossed are known before totals are placed and before
    // the rules, which read both.
    addCaptions(parameters, row);
    for (const Column& column : m_columns) {
        // Only money columns are totalled, one bold total per field, stacked like the fields of a
        // row.
        if (!column.money)
            continue;
        for (int i = 0; i < static_cast<int>(column.fields.size()); ++i) {
            Element e = text(ElementKind::Total, row.prefix + column.fields[i].field, column, column, column.inset);
            e.y = row.lineTop(i);
            e.field = column.fields[i].field;
            e.over = over;
            e.mask = column.fields[i].mask;
            e.align = column.align;
            e.font.bold = true;
            row.elements.push_back(e);
        }
        row.lines = std::max(row.lines, static_cast<int>(column.fields.size()));
    }
    // Must run last: the frame and rules depend on the final line count.
    addTotalRules(row);
    return row.elements;
}

// Captions: texts or fields over a span of columns, on a line of the row.
void ColumnTable::addCaptions(const BlockParameters& parameters, TotalsRow& row) const
{
    int labels = 0;
    for (const BlockParameters& caption : parameters.list(u"captions"_s)) {
        const QStringList span = caption.texts(u"columns"_s);
        if (span.isEmpty() || span.size() > 2)
            caption.fail(u"columns"_s, u"esperada a coluna ou a primeira e a última colunas"_s);
        const int first = columnIndex(caption, u"columns"_s, span.front());
        const int last = columnIndex(caption, u"columns"_s, span.back());
        const int line = static_cast<int>(caption.number(u"line"_s, 0));
        const QString field = caption.text(u"field"_s, {});
        // By default the caption keeps the first column's left inset and the last column's right
        // inset.
        const Inset inset = readInset(caption, u"inset"_s, {m_columns[first].inset.left, m_columns[last].inset.right});
        QString name = row.prefix + field;
        if (field.isEmpty()) {
            // The first text caption is named Rotulo and later ones Rotulo1, Rotulo2, so several
            // labels in one row get distinct names.
            name = row.prefix + u"Rotulo"_s + (labels > 0 ? QString::number(labels) : QString());
            ++labels;
        }
        Element e = text(field.isEmpty() ? ElementKind::Label : ElementKind::Field, name, m_columns[first],
                         m_columns[last], inset);
        e.y = row.lineTop(line);
        e.text = caption.text(u"text"_s, {});
        e.field = field;
        e.font.bold = true;
        row.elements.push_back(e);
        row.lines = std::max(row.lines, line + 1);
        // Marks the rules after each column of the span but the last on this line, since the
        // caption runs across them.
        for (int c = first; c < last; ++c)
            row.crossed.insert({c, line});
    }
}

// A frame around the row; between columns, a rule stands next to a total only, on the
// lines no caption crosses.
void ColumnTable::addTotalRules(TotalsRow& row) const
{
    const double left = m_columns.front().x, rightEdge = right(m_columns.size() - 1);
    const double bottom = row.bottom();
    const auto grade = [&] { return row.prefix + u"Grade"_s + QString::number(row.elements.size()); };
    row.elements.push_back(horizontalRule(row.prefix + u"Topo"_s, left, rightEdge, row.y));
    row.elements.push_back(horizontalRule(row.prefix + u"Base"_s, left, rightEdge, bottom));
    row.elements.push_back(verticalRule(grade(), left, row.y, bottom));
    row.elements.push_back(verticalRule(grade(), rightEdge, row.y, bottom));
    const auto edgeOf = [&](int line) { return line == 0 ? row.y : line == row.lines ? bottom : row.lineTop(line); };
    for (int c = 0; c + 1 < static_cast<int>(m_columns.size()); ++c) {
        // A rule between columns is drawn only where at least one of the two holds totals.
        if (!m_columns[c].money && !m_columns[c + 1].money)
            continue;
        for (int line = 0; line < row.lines; ++line) {
            int stop = line;
            while (stop < row.lines && !row.crossed.contains({c, stop}))
                ++stop;
            if (stop > line)
                row.elements.push_back(verticalRule(grade(), right(c), edgeOf(line), edgeOf(stop)));
            line = stop;
        }
    }
}

}  // namespace report

/*
 * Builders for test layouts and datasets. `label` sets the fields every element shares: position,
 * width, a fixed height of 4, text and alignment. `field`, `memo` and `variable` start from
 * `label`, and `total` starts from `field`; each then changes the kind and its own settings, so a
 * total is a right-aligned field with a money mask unless another is given. `band` wraps a list of
 * elements, and `table`, `text`, `money` and `cents` build a dataset whose rows are filled column
 * by column and which is left on its first row.
 */
#pragma once

// Small builders that keep the test layouts readable: one line per element.

#include <report/ReportLayout.h>

#include <core/Dataset.h>

#include <QString>

#include <initializer_list>
#include <ostream>
#include <vector>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace report::test {

// The folder of the test layouts (VEROR_TEST_FIXTURES).
inline const QString Fixtures = QStringLiteral(VEROR_TEST_FIXTURES);

inline Element label(QString name, double x, double y, double width, QString text, HAlign align = HAlign::Left)
{
    Element e;
    e.kind = ElementKind::Label;
    e.name = std::move(name);
    // Every builder inherits this height of 4; only `memo` replaces it.
    e.x = x, e.y = y, e.width = width, e.height = 4;
    e.text = std::move(text);
    e.align = align;
    return e;
}

inline Element field(QString name, double x, double width, QString source, QString mask = {},
                     HAlign align = HAlign::Left)
{
    // Fields are built at y 0 with an empty text; their own settings are the source and the mask.
    Element e = label(std::move(name), x, 0, width, {}, align);
    e.kind = ElementKind::Field;
    e.field = std::move(source);
    e.mask = std::move(mask);
    return e;
}

inline Element total(QString name, double x, double width, QString source, QString over,
                     QString mask = QStringLiteral("#,0.00;-#,0.00"))
{
    // `over` holds a group name, as "orgao" in the layout tests, and the alignment is always
    // forced to Right here.
    Element e = field(std::move(name), x, width, std::move(source), std::move(mask), HAlign::Right);
    e.kind = ElementKind::Total;
    e.over = std::move(over);
    return e;
}

inline Element memo(QString name, double x, double y, double width, double height, bool stretch)
{
    Element e = label(std::move(name), x, y, width, {});
    e.kind = ElementKind::Memo;
    e.height = height;
    e.stretch = stretch;
    return e;
}

inline Element variable(QString name, double x, double width, Variable which)
{
    Element e = label(std::move(name), x, 0, width, {}, HAlign::Right);
    e.kind = ElementKind::Variable;
    e.variable = which;
    return e;
}

inline Band band(BandKind kind, QString name, double height, std::vector<Element> elements, QString group = {})
{
    Band b;
    b.kind = kind;
    b.name = std::move(name);
    b.height = height;
    b.elements = std::move(elements);
    b.group = std::move(group);
    return b;
}

// A table of the given columns (name, type, scale) filled with rows of values.
inline core::Dataset table(const QString& name, std::vector<core::FieldDef> fields,
                           std::initializer_list<std::vector<core::Value>> rows)
{
    core::Dataset data(name, std::move(fields));
    for (const auto& row : rows) {
        data.appendRow();
        // Values go in by column index into the row just appended, so a row shorter than the field
        // list leaves its later columns unset.
        for (int i = 0; i < static_cast<int>(row.size()); ++i)
            data.setValue(i, row[i]);
    }
    // The dataset is returned on its first row rather than on the last one appended.
    data.first();
    return data;
}

inline core::FieldDef text(const QString& name)
{
    return {name, core::FieldType::String, 60, 0, false};
}
inline core::FieldDef money(const QString& name)
{
    return {name, core::FieldType::Decimal, 0, 2, false};
}

inline core::Decimal cents(std::int64_t units)
{
    // Units are hundredths, so cents(1001) is 10,01, as the first account of the trial balance
    // prints it.
    return core::Decimal(units, 2);
}

}  // namespace report::test

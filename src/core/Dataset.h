#pragma once

#include "Value.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace core {

enum class FieldType { Integer, Decimal, Double, String, Date, DateTime };

// One column of an in-memory table. `size` is the text width (kept for the XML data
// packet; longer texts are cut to it), `scale` the number of decimals of a Decimal
// column (money is Decimal with scale 2 or 4, never Double).
struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;
    int scale = 0;
    bool required = false;
};

// An in-memory result table: typed columns, rows kept as a vector of cell vectors in
// the table's current order, and one cursor that the statements and the report
// pipelines move with first()/next()/eof().
//
// Every cell holds either null or a value of its column's type: setValue converts on
// the way in, so sorting, searching and summing never meet mixed types. An empty text
// stores null in any column, as the grid of a typed-value window leaves it.
//
// Rows are numbered from 0 in the current order; a filter hides rows from the cursor,
// from rowCount(), sum() and the searches, but does not renumber them.
//
// Errors: an unknown field name, a missing required value or a cursor without a row
// raise DatasetError; a text that is not a number or a date raises ConversionError; a
// row or field index out of range, or a sum of a column that is not a number, is a
// programming fault (InternalFault).
class Dataset {
public:
    using RowFilter = std::function<bool(const Dataset& table, int row)>;

    Dataset(QString name, std::vector<FieldDef> fields);

    const QString& name() const { return m_name; }
    const std::vector<FieldDef>& fields() const { return m_fields; }
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const FieldDef& field(int field) const;
    // Case-insensitive, as in the database. Throws DatasetError when absent; resolve
    // names once and use the index in loops.
    int fieldIndex(QStringView name) const;
    // -1 when absent: for readers that accept optional columns.
    int findField(QStringView name) const;

    // Adds an empty row at the end and makes it the current row.
    void appendRow();
    // Removes the current row. The cursor moves to the row that followed; when none
    // followed it rests on the new last row and eof() turns true, so
    // "while (!eof()) if (drop) deleteRow(); else next();" visits every row once.
    void deleteRow();
    // Removes every row; fields and filter stay.
    void emptyTable();

    // The current row's cells. Throw DatasetError when there is no current row.
    void setValue(int field, const Value& value);
    void setValue(QStringView field, const Value& value) { setValue(fieldIndex(field), value); }
    const Value& value(int field) const;
    const Value& value(QStringView field) const { return value(fieldIndex(field)); }
    // Any row, visible or not, without moving the cursor.
    const Value& value(int row, int field) const;
    // Throws "Field '<NAME>' must have a value" for the first required field of the
    // current row that is null.
    void checkRequired() const;

    void first();
    // Past the last visible row eof() turns true and the cursor stays on that row.
    void next();
    bool eof() const { return m_eof; }
    // Index of the current row, -1 when there is none.
    int recNo() const { return m_current; }
    // Makes `row` current; a row out of range is a programming fault.
    void goTo(int row);
    // Visible rows.
    int rowCount() const;
    // Every row, the filter aside (what a file of the table holds).
    int totalRowCount() const { return static_cast<int>(m_rows.size()); }

    // Reorders the rows by the fields of `fieldList` ("ORGAO;UNIDADE;FICHA"), each
    // ascending unless named in `descendingFields` (same form). Stable: rows with equal
    // keys keep their relative order. Nulls come first; texts compare by character
    // code, case-sensitive. The current row stays current.
    void sortBy(QStringView fieldList, QStringView descendingFields = {});

    // Only rows for which `accept` is true are visible. Moves the cursor to the first
    // visible row. Whatever the predicate reads besides the table must not change while
    // it is set: set the filter again instead.
    void setFilter(RowFilter accept);
    void clearFilter();

    // Moves the cursor to the first visible row whose key fields equal `keyValues`
    // (converted to the fields' types; exact, case-sensitive for text). Returns false
    // and leaves the cursor when no row matches.
    bool locate(QStringView keyFields, const std::vector<Value>& keyValues);
    // `resultField` of the first visible row matching the key, null when none. The
    // first call builds a key index that is kept until the table changes: meant for a
    // reference table filled first and read many times (a name by code, an amount by
    // allocation).
    Value lookup(QStringView keyFields, const std::vector<Value>& keyValues, QStringView resultField) const;

    // Exact sum over the visible rows of an Integer (scale 0) or Decimal (the field's
    // scale) column; null counts as zero.
    Decimal sum(int field) const;
    Decimal sum(QStringView field) const { return sum(fieldIndex(field)); }
    // Sum of a Double column (or any numeric one) in floating point.
    double sumDouble(int field) const;
    double sumDouble(QStringView field) const { return sumDouble(fieldIndex(field)); }

private:
    struct KeyIndex {
        std::vector<int> fields;
        std::vector<int> rows;  // visible rows ordered by the key, table order among equals
        bool valid = false;
    };

    std::vector<int> fieldIndexes(QStringView list) const;
    std::vector<Value> keyOf(const std::vector<int>& fields, const std::vector<Value>& values) const;
    int findRow(const std::vector<int>& fields, const std::vector<Value>& key) const;
    const KeyIndex& lookupIndex(const std::vector<int>& fields) const;
    bool isVisible(int row) const { return !m_filter || m_filter(*this, row); }
    int nextVisible(int from) const;
    int previousVisible(int from) const;
    void checkRow(int row) const;
    void checkField(int field) const;
    void requireCurrent() const;
    void changed() { m_lookupIndex.valid = false; }

    QString m_name;
    std::vector<FieldDef> m_fields;
    std::vector<std::vector<Value>> m_rows;
    RowFilter m_filter;
    int m_current = -1;
    bool m_eof = true;
    mutable KeyIndex m_lookupIndex;
};

}  // namespace core

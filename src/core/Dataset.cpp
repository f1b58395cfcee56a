/*
 * Keeps an in-memory table of named, typed columns and rows of Value cells, with a cursor
 * (m_current and the end flag m_eof) over the rows an optional filter lets through. Each value is
 * converted to its column's type on the way in, so sorting, locating and lookups compare like with
 * like. Positioning and searching skip hidden rows, while goTo and appendRow can land on any row.
 * Each method that alters the rows, their order or the filter calls changed(). Errors a user can
 * meet carry the legacy data layer's texts; misuse by the program throws InternalFault.
 */
#include "Dataset.h"

#include "Error.h"

#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace core {
namespace {

using Row = std::vector<Value>;

struct SortKey {
    int field;
    bool descending;
};

// The error texts below are those of the legacy data layer: the application handler
// recognises them by these words and shows its Portuguese messages instead.
DatasetError fieldNotFound(const QString& table, QStringView field)
{
    return DatasetError(table + u": Field '"_s + field.toString() + u"' not found"_s);
}

DatasetError fieldRequired(const QString& field)
{
    return DatasetError(u"Field '"_s + field + u"' must have a value"_s);
}

DatasetError emptyDataset()
{
    return DatasetError(u"Cannot perform this operation on an empty dataset"_s);
}

// Accepts a timestamp, a date (taken at midnight) or a trimmed day/month/year text, trying the
// longest format first: a text with no time fails the first two formats and matches the third,
// giving midnight.
Value toDateTime(const Value& value)
{
    if (const auto* stamp = std::get_if<QDateTime>(&value.storage()))
        return *stamp;
    if (const auto* date = std::get_if<QDate>(&value.storage()))
        return QDateTime(*date, QTime(0, 0));
    if (const auto* text = std::get_if<QString>(&value.storage())) {
        static constexpr std::array<const char16_t*, 3> formats{u"dd/MM/yyyy hh:mm:ss", u"dd/MM/yyyy hh:mm",
                                                                u"dd/MM/yyyy"};
        for (const char16_t* format : formats) {
            const QDateTime parsed = QDateTime::fromString(text->trimmed(), QStringView(format));
            if (parsed.isValid())
                return parsed;
        }
    }
    throw ConversionError(u"'"_s + value.toString() + u"' is not a valid date and time"_s);
}

// The cell a column stores for `value`: null, or a value of the column's type.
Value converted(const FieldDef& field, const Value& value)
{
    // Null and empty text both become a null cell whatever the column type, so a String column
    // never stores an empty string.
    const auto* text = std::get_if<QString>(&value.storage());
    if (value.isNull() || (text && text->isEmpty()))
        return {};
    const auto* real = std::get_if<double>(&value.storage());
    switch (field.type) {
    // llround rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    case FieldType::Integer: return real ? Value(std::int64_t{std::llround(*real)}) : Value(value.toInt());
    case FieldType::Decimal:
        // A double goes straight to the column's scale: rounding it first to some other
        // scale could move a half cent.
        return real ? Decimal::fromDouble(*real, field.scale) : value.toDecimal().rescaled(field.scale);
    case FieldType::Double: return value.toDouble();
    // A positive size truncates: with size 3, "ABCDE" is stored as "ABC"; a size of 0 or less
    // keeps the whole text.
    case FieldType::String: return field.size > 0 ? value.toString().left(field.size) : value.toString();
    case FieldType::Date: return value.toDate();
    case FieldType::DateTime: return toDateTime(value);
    }
    throw InternalFault(u"unknown field type of "_s + field.name);
}

template <class T>
std::weak_ordering threeWay(const T& a, const T& b)
{
    if (a < b)
        return std::weak_ordering::less;
    if (b < a)
        return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
}

// Cells of one column hold the same type (or null, which comes first).
std::weak_ordering compareCells(const Value& a, const Value& b)
{
    // A null sorts before any value: null against 5 gives false <=> true, which is less. Two nulls
    // are equivalent.
    if (a.isNull() || b.isNull())
        return !a.isNull() <=> !b.isNull();
    // b is read as a's own alternative, which the conversion on entry keeps true within one
    // column.
    return std::visit(
        [&b](const auto& cell) -> std::weak_ordering {
            using T = std::decay_t<decltype(cell)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::weak_ordering::equivalent;
            else
                return threeWay(cell, std::get<T>(b.storage()));
        },
        a.storage());
}

std::weak_ordering compareRows(const Row& a, const Row& b, const std::vector<SortKey>& keys)
{
    for (const SortKey& key : keys) {
        const auto order = compareCells(a[key.field], b[key.field]);
        if (order != 0)
            return key.descending ? 0 <=> order : order;
    }
    return std::weak_ordering::equivalent;
}

// `key` holds one value per field of `fields`, already converted to their types.
std::weak_ordering compareToKey(const Row& row, const std::vector<int>& fields, const Row& key)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto order = compareCells(row[fields[i]], key[i]);
        if (order != 0)
            return order;
    }
    return std::weak_ordering::equivalent;
}

std::vector<SortKey> ascending(const std::vector<int>& fields)
{
    std::vector<SortKey> keys;
    for (const int field : fields)
        keys.push_back({field, false});
    return keys;
}

}  // namespace

// findField returns the first case-insensitive match, so "valor" after "VALOR" maps to the earlier
// index and is reported as a duplicate.
Dataset::Dataset(QString name, std::vector<FieldDef> fields) : m_name(std::move(name)), m_fields(std::move(fields))
{
    for (int i = 0; i < fieldCount(); ++i) {
        if (findField(m_fields[i].name) != i)
            throw InternalFault(m_name + u": duplicate field '"_s + m_fields[i].name + u"'"_s);
    }
}

const FieldDef& Dataset::field(int field) const
{
    checkField(field);
    return m_fields[field];
}

int Dataset::findField(QStringView name) const
{
    for (int i = 0; i < fieldCount(); ++i) {
        if (name.compare(m_fields[i].name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int Dataset::fieldIndex(QStringView name) const
{
    const int index = findField(name);
    if (index < 0)
        throw fieldNotFound(m_name, name);
    return index;
}

// The new row has one null cell per field and becomes current, even when a filter would hide it.
void Dataset::appendRow()
{
    m_rows.emplace_back(m_fields.size());
    m_current = totalRowCount() - 1;
    m_eof = false;
    changed();
}

void Dataset::deleteRow()
{
    requireCurrent();
    m_rows.erase(m_rows.begin() + m_current);
    changed();
    // After the erase, the following row sits at m_current itself, so the search starts there.
    // With no visible row after it, the cursor moves back to the last visible row before it and
    // sets m_eof, or to -1 when none is left.
    const int following = nextVisible(m_current);
    if (following >= 0) {
        m_current = following;
        m_eof = false;
        return;
    }
    m_current = previousVisible(m_current - 1);
    m_eof = true;
}

void Dataset::emptyTable()
{
    m_rows.clear();
    m_current = -1;
    m_eof = true;
    changed();
}

void Dataset::setValue(int field, const Value& value)
{
    requireCurrent();
    checkField(field);
    m_rows[m_current][field] = converted(m_fields[field], value);
    changed();
}

const Value& Dataset::value(int field) const
{
    requireCurrent();
    checkField(field);
    return m_rows[m_current][field];
}

const Value& Dataset::value(int row, int field) const
{
    checkRow(row);
    checkField(field);
    return m_rows[row][field];
}

// Checks the current row only; the first required null field in column order is named in the
// error.
void Dataset::checkRequired() const
{
    requireCurrent();
    for (int field = 0; field < fieldCount(); ++field) {
        if (m_fields[field].required && m_rows[m_current][field].isNull())
            throw fieldRequired(m_fields[field].name);
    }
}

void Dataset::first()
{
    m_current = nextVisible(0);
    m_eof = m_current < 0;
}

// At the last visible row the cursor stays where it is and only m_eof is set; with no current row
// the end is reached at once.
void Dataset::next()
{
    const int following = m_current < 0 ? -1 : nextVisible(m_current + 1);
    if (following < 0)
        m_eof = true;
    else
        m_current = following;
}

// Ignores the filter, so a hidden row can become current.
void Dataset::goTo(int row)
{
    checkRow(row);
    m_current = row;
    m_eof = false;
}

int Dataset::rowCount() const
{
    if (!m_filter)
        return totalRowCount();
    int count = 0;
    for (int row = 0; row < totalRowCount(); ++row)
        count += isVisible(row) ? 1 : 0;
    return count;
}

// Both lists are separated by semicolons; a field named only in descendingFields has no effect.
// The stable sort keeps ties in their earlier order, hidden rows included. The current row is
// followed to its new place: rows B, A with B current sort to A, B, with the cursor on index 1.
void Dataset::sortBy(QStringView fieldList, QStringView descendingFields)
{
    const std::vector<int> descending = fieldIndexes(descendingFields);
    std::vector<SortKey> keys;
    for (const int field : fieldIndexes(fieldList))
        keys.push_back({field, std::ranges::find(descending, field) != descending.end()});

    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int a, int b) { return compareRows(m_rows[a], m_rows[b], keys) < 0; });

    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    int current = -1;
    for (const int row : order) {
        if (row == m_current)
            current = static_cast<int>(sorted.size());
        sorted.push_back(std::move(m_rows[row]));
    }
    m_rows = std::move(sorted);
    m_current = current;
    changed();
}

void Dataset::setFilter(RowFilter accept)
{
    m_filter = std::move(accept);
    changed();
    first();
}

void Dataset::clearFilter()
{
    setFilter(nullptr);
}

// A linear search of the visible rows in row order, after the key values are converted as setValue
// would store them. The cursor moves only when a row is found.
bool Dataset::locate(QStringView keyFields, const std::vector<Value>& keyValues)
{
    const std::vector<int> fields = fieldIndexes(keyFields);
    const int row = findRow(fields, keyOf(fields, keyValues));
    if (row < 0)
        return false;
    goTo(row);
    return true;
}

// Leaves the cursor alone and binary-searches the cached sorted index. lower_bound finds the first
// equal key, which the stable sort makes the earliest such row; a missing key gives a null Value.
Value Dataset::lookup(QStringView keyFields, const std::vector<Value>& keyValues, QStringView resultField) const
{
    const std::vector<int> fields = fieldIndexes(keyFields);
    const int result = fieldIndex(resultField);
    const Row key = keyOf(fields, keyValues);
    const std::vector<int>& rows = lookupIndex(fields).rows;
    const auto found = std::lower_bound(rows.begin(), rows.end(), key, [&](int row, const Row& wanted) {
        return compareToKey(m_rows[row], fields, wanted) < 0;
    });
    if (found == rows.end() || compareToKey(m_rows[*found], fields, key) != 0)
        return {};
    return m_rows[*found][result];
}

// Sums the visible rows only, starting at the column's scale (0 for an Integer column).
Decimal Dataset::sum(int field) const
{
    const FieldDef& def = this->field(field);
    if (def.type != FieldType::Integer && def.type != FieldType::Decimal)
        throw InternalFault(m_name + u": field '"_s + def.name + u"' is not an exact number"_s);
    Decimal total(0, def.type == FieldType::Decimal ? def.scale : 0);
    for (int row = nextVisible(0); row >= 0; row = nextVisible(row + 1))
        total += m_rows[row][field].toDecimal();
    return total;
}

double Dataset::sumDouble(int field) const
{
    const FieldDef& def = this->field(field);
    if (def.type != FieldType::Integer && def.type != FieldType::Decimal && def.type != FieldType::Double)
        throw InternalFault(m_name + u": field '"_s + def.name + u"' is not a number"_s);
    double total = 0.0;
    for (int row = nextVisible(0); row >= 0; row = nextVisible(row + 1))
        total += m_rows[row][field].toDouble();
    return total;
}

// For example "A; B;;C" yields the indexes of A, B and C: empty parts are skipped, names are
// trimmed, and an unknown name throws.
std::vector<int> Dataset::fieldIndexes(QStringView list) const
{
    std::vector<int> indexes;
    for (const QStringView name : list.split(u';', Qt::SkipEmptyParts))
        indexes.push_back(fieldIndex(name.trimmed()));
    return indexes;
}

std::vector<Value> Dataset::keyOf(const std::vector<int>& fields, const std::vector<Value>& values) const
{
    if (values.size() != fields.size())
        throw InternalFault(m_name + u": key values do not match the key fields"_s);
    Row key;
    key.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        key.push_back(converted(m_fields[fields[i]], values[i]));
    return key;
}

int Dataset::findRow(const std::vector<int>& fields, const std::vector<Value>& key) const
{
    for (int row = nextVisible(0); row >= 0; row = nextVisible(row + 1)) {
        if (compareToKey(m_rows[row], fields, key) == 0)
            return row;
    }
    return -1;
}

// The index holds the rows that were visible when it was built, sorted ascending on the fields,
// and is reused while it is valid and has the same field list.
const Dataset::KeyIndex& Dataset::lookupIndex(const std::vector<int>& fields) const
{
    if (m_lookupIndex.valid && m_lookupIndex.fields == fields)
        return m_lookupIndex;
    std::vector<int> rows;
    for (int row = nextVisible(0); row >= 0; row = nextVisible(row + 1))
        rows.push_back(row);
    const std::vector<SortKey> keys = ascending(fields);
    std::ranges::stable_sort(rows, [&](int a, int b) { return compareRows(m_rows[a], m_rows[b], keys) < 0; });
    m_lookupIndex = KeyIndex{fields, std::move(rows), true};
    return m_lookupIndex;
}

int Dataset::nextVisible(int from) const
{
    // A negative start counts as 0; -1 means no visible row from there on.
    for (int row = std::max(from, 0); row < totalRowCount(); ++row) {
        if (isVisible(row))
            return row;
    }
    return -1;
}

int Dataset::previousVisible(int from) const
{
    for (int row = std::min(from, totalRowCount() - 1); row >= 0; --row) {
        if (isVisible(row))
            return row;
    }
    return -1;
}

void Dataset::checkRow(int row) const
{
    if (row < 0 || row >= totalRowCount())
        throw InternalFault(m_name + u": row "_s + QString::number(row) + u" out of range"_s);
}

void Dataset::checkField(int field) const
{
    if (field < 0 || field >= fieldCount())
        throw InternalFault(m_name + u": field "_s + QString::number(field) + u" out of range"_s);
}

void Dataset::requireCurrent() const
{
    // An empty table, or a filter that leaves no row visible, leaves no current row; this is a
    // user-level error with the legacy text.
    if (m_current < 0)
        throw emptyDataset();
}

}  // namespace core

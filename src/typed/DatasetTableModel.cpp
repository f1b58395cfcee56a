/*
 * Presents a Dataset as a Qt table model through a list of table row numbers read by walking the
 * dataset from first to eof. Each grid row maps to a table row through that list, and each grid
 * column to a field index through its GridColumn. Displayed and edited text, alignment and font
 * follow from the field type and the column's flags. An edit moves the dataset to the edited row
 * and sets the value there; a failed set goes to the error handler.
 */
#include "DatasetTableModel.h"

#include "core/NumberMask.h"

#include <QFont>

using namespace Qt::StringLiterals;

namespace typed {
namespace {

bool isNumber(core::FieldType type)
{
    return type == core::FieldType::Integer || type == core::FieldType::Decimal || type == core::FieldType::Double;
}

const core::NumberMask& moneyMask()
{
    // Compiled once, on first use, and shared by every model.
    static const core::NumberMask mask = core::NumberMask::compile(u"#,0.00"_s);
    return mask;
}

}  // namespace

DatasetTableModel::DatasetTableModel(ErrorHandler errorHandler, QObject* parent)
    : QAbstractTableModel(parent), m_errorHandler(std::move(errorHandler))
{}

void DatasetTableModel::setTable(core::Dataset* table, std::vector<GridColumn> columns)
{
    beginResetModel();
    m_table = table;
    // A null table also clears the columns, so columnCount returns 0.
    m_columns = table ? std::move(columns) : std::vector<GridColumn>();
    readRows();
    endResetModel();
}

void DatasetTableModel::reload()
{
    beginResetModel();
    readRows();
    endResetModel();
}

void DatasetTableModel::readRows()
{
    m_rows.clear();
    if (!m_table)
        return;
    // Walking the rows moves the dataset's current row. The old row is restored afterwards only
    // when it is still within totalRowCount.
    const int current = m_table->recNo();
    for (m_table->first(); !m_table->eof(); m_table->next())
        m_rows.push_back(m_table->recNo());
    if (current >= 0 && current < m_table->totalRowCount())
        m_table->goTo(current);
}

std::vector<GridColumn> DatasetTableModel::everyField(const core::Dataset& table)
{
    std::vector<GridColumn> columns;
    for (int field = 0; field < table.fieldCount(); ++field)
        columns.push_back({field, table.field(field).name});
    return columns;
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int DatasetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

const core::Value& DatasetTableModel::cell(const QModelIndex& index) const
{
    return m_table->value(tableRow(index.row()), m_columns[index.column()].field);
}

const core::FieldDef& DatasetTableModel::fieldAt(const QModelIndex& index) const
{
    return m_table->field(m_columns[index.column()].field);
}

QString DatasetTableModel::displayText(const QModelIndex& index) const
{
    const core::Value& value = cell(index);
    // Null values and non-decimal fields fall through to toString.
    if (!value.isNull() && fieldAt(index).type == core::FieldType::Decimal)
        return moneyMask().format(value.toDecimal());
    return value.toString();
}

QString DatasetTableModel::editText(const QModelIndex& index) const
{
    const core::Value& value = cell(index);
    if (!value.isNull() && fieldAt(index).type == core::FieldType::Decimal)
        return value.toDecimal().toString().replace(u'.', u',');
    return value.toString();
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_table)
        return {};
    switch (role) {
    case Qt::DisplayRole: return displayText(index);
    case Qt::EditRole: return editText(index);
    case Qt::TextAlignmentRole:
        // Integer, decimal and double fields align right; every other type aligns left.
        return isNumber(fieldAt(index).type) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                             : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (m_columns[index.column()].bold) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default: return {};
    }
}

bool DatasetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Refuses edits on read-only columns and for any role other than EditRole, matching what
    // flags() offers.
    if (!index.isValid() || !m_table || role != Qt::EditRole || m_columns[index.column()].readOnly)
        return false;
    try {
        // setValue writes at the current row, so the dataset must first move to the edited table
        // row.
        m_table->goTo(tableRow(index.row()));
        const QString text = value.toString();
        // Text is kept as typed; around a number or a date blanks mean nothing.
        m_table->setValue(m_columns[index.column()].field,
                          fieldAt(index).type == core::FieldType::String ? text : text.trimmed());
    } catch (const std::exception& e) {
        // The handler gets the error, and returning false leaves the grid showing the old value.
        m_errorHandler(e);
        return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return m_columns[index.column()].readOnly ? flags : flags | Qt::ItemIsEditable;
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_columns.at(static_cast<std::size_t>(section)).title;
    return {};
}

}  // namespace typed

#pragma once

#include "core/Dataset.h"

#include <QAbstractTableModel>
#include <QString>

#include <exception>
#include <functional>
#include <vector>

namespace typed {

// A grid column: a field of the table, its title, and how it is shown.
struct GridColumn {
    int field = 0;
    QString title;
    bool readOnly = false;
    bool bold = false;
};

// The grid of a typing window over a core::Dataset it does not own: the table's visible
// rows (its filter applies) in its current order, one column per GridColumn. Amounts
// show as money ("#,0.00", pt-BR) and are typed as plain numbers ("1234,56"); dates
// show and are typed as dd/MM/yyyy. A typed text that is not a value of the field is
// refused and its error goes to the error handler (the application's); the cell keeps
// its value.
class DatasetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    explicit DatasetTableModel(ErrorHandler errorHandler, QObject* parent = nullptr);

    // Shows `table` through `columns`; nullptr shows nothing. The table must outlive
    // the model or be replaced first.
    void setTable(core::Dataset* table, std::vector<GridColumn> columns);
    // Reads the visible rows again after the table changed outside the model.
    void reload();
    // Every field of `table`, titled with its name, editable.
    static std::vector<GridColumn> everyField(const core::Dataset& table);

    // The table row shown at grid row `row`.
    int tableRow(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const core::Value& cell(const QModelIndex& index) const;
    const core::FieldDef& fieldAt(const QModelIndex& index) const;
    QString displayText(const QModelIndex& index) const;
    QString editText(const QModelIndex& index) const;
    void readRows();

    ErrorHandler m_errorHandler;
    core::Dataset* m_table = nullptr;
    std::vector<GridColumn> m_columns;
    std::vector<int> m_rows;
};

}  // namespace typed

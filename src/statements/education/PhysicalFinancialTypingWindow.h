#pragma once

#include "typed/BoundTable.h"
#include "typed/DatasetTableModel.h"

#include <QDialog>

#include <functional>

class QIdentityProxyModel;
class QTableView;

namespace veror {

class PhysicalFinancialForm;

// The typing window of the physical-financial results (`TfrmEnsino9aDigitacao`,
// `TfrmEnsino9BDigitacao`): the month's lines of groups 1 to 3 in a grid where every
// cell can be typed over (GRUPO, NOME, QUANT and the month's amount), a new line with
// the Insert key, the import of the payroll system's staff categories ("Importar do
// ZEP") and "&Fechar". The table is bound to the typed-value file: closing the window,
// by any means, writes it back.
class PhysicalFinancialTypingWindow : public QDialog {
    Q_OBJECT
public:
    using ErrorHandler = typed::DatasetTableModel::ErrorHandler;
    // Asks which payroll export to import; empty when the user gives up.
    using FileChooser = std::function<QString(QWidget* parent)>;

    // Opens the month's lines of the form's file; reading errors propagate.
    PhysicalFinancialTypingWindow(PhysicalFinancialForm& form, QWidget* parent = nullptr,
                                  ErrorHandler errorHandler = {}, FileChooser chooseFile = {});

    QTableView& grid() { return *m_grid; }
    QAbstractItemModel& model();
    // "Importar do ZEP".
    void importPayroll();
    // Adds a line of the month at the end of the grid.
    void addLine();

protected:
    void done(int result) override;

private:
    void showMonth();
    void commitPendingEdit();

    PhysicalFinancialForm& m_form;
    ErrorHandler m_errorHandler;
    FileChooser m_chooseFile;
    typed::BoundTable m_table;
    typed::DatasetTableModel* m_model;
    QIdentityProxyModel* m_shown;
    QTableView* m_grid;
};

}  // namespace veror

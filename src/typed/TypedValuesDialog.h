#pragma once

#include "DatasetTableModel.h"
#include "GuardedAction.h"

#include "core/Prompter.h"

#include <QDialog>

#include <exception>
#include <functional>

class QLabel;
class QPushButton;
class QTableView;

namespace typed {

// The frame both typing windows share: the title strip, the grid and the buttons
// "Iniciar/Reiniciar..." (restartPeriod), "Importação" (only says it is being
// developed) and "Fechar". Closing the window, by any means, first commits an edit in
// progress and runs closePeriod(); when that fails the error goes to the error handler
// and the window stays open, so no typed value is lost.
//
// Errors of the buttons and of the grid never cross the event loop: they go to the
// error handler, the application's one handler of errors.
class TypedValuesDialog : public QDialog {
    Q_OBJECT
public:
    using ErrorHandler = DatasetTableModel::ErrorHandler;

    QTableView& grid() { return *m_grid; }
    DatasetTableModel& model() { return *m_model; }

protected:
    TypedValuesDialog(const QString& caption, const QString& restartCaption, core::Prompter& prompter,
                      ErrorHandler errorHandler, QWidget* parent);

    // Writes the period back to its file; may throw.
    virtual void closePeriod() = 0;
    // Asks, then rebuilds the period; may throw.
    virtual void restartPeriod() = 0;

    core::Prompter& prompter() { return m_prompter; }
    // Runs `action`; an error goes to the error handler. True when it ran to the end.
    bool guarded(const std::function<void()>& action) { return runGuarded(m_errorHandler, action); }
    // Commits the value being typed in the grid, if any.
    void commitPendingEdit();

    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void showImport();

    core::Prompter& m_prompter;
    ErrorHandler m_errorHandler;
    QLabel* m_title = nullptr;
    QTableView* m_grid = nullptr;
    DatasetTableModel* m_model = nullptr;
};

}  // namespace typed

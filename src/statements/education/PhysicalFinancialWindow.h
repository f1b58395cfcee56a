#pragma once

#include "report/Progress.h"

#include <QDialog>

#include <exception>
#include <functional>

class QProgressBar;

namespace veror {

class PhysicalFinancialForm;

// The window of the physical-financial results, shown modally by the dispatch: its
// title panel, "Exibir" (`BTNVISUALIZAR`), "Digitar" (`SpeedButton3`), "Recalcular"
// (`btncalcular`) and the progress bar the recomputation advances. The form prints
// through it as long as it is open.
//
// An error of a button goes to the error handler when one is given; without one it
// leaves the click (the application's event handler reports it).
class PhysicalFinancialWindow : public QDialog, public report::Progress {
    Q_OBJECT
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    PhysicalFinancialWindow(PhysicalFinancialForm& form, QWidget* parent = nullptr, ErrorHandler errorHandler = {});
    ~PhysicalFinancialWindow() override;

    void BTNVISUALIZARClick();
    void btncalcularClick();
    // "Digitar": computes and shows an empty month first, then opens the typing window.
    void SpeedButton3Click();

    QProgressBar& progressBar() { return *m_progress; }

    void start(const QString& caption, int steps) override;
    void step(int done) override;
    bool cancelled() const override { return false; }

private:
    void resetProgress();

    PhysicalFinancialForm& m_form;
    ErrorHandler m_errorHandler;
    report::Progress* m_previousProgress;
    QProgressBar* m_progress;
};

}  // namespace veror

/*
 * Shows a small busy window while a statement computes, and lets that window act as the
 * `report::Progress` the services hold. `WindowedRunner::run` prepares the form first, so template
 * errors come before any window. It then shows and repaints the window and points the services'
 * progress at it for the run. A scope guard puts the previous progress back. Modal forms skip the
 * window and show themselves.
 */
#include "StatementWindow.h"

#include "TitleStrip.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veror {

StatementWindow::StatementWindow(const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), m_progress(new QProgressBar)
{
    setWindowTitle(title);
    auto* button = new QPushButton(u"Aguarde !!!"_s);
    button->setFlat(true);
    QFont bold = button->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    button->setFont(bold);
    m_progress->setTextVisible(false);
    // A 0..0 range makes the bar a busy indicator until `start` gives it a real count.
    m_progress->setRange(0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TitleStrip(u"  VER-OR "_s + title));
    layout->addWidget(button, 1);
    layout->addWidget(m_progress);
    setFixedSize(360, 150);
}

void StatementWindow::start(const QString&, int steps)
{
    // Example: `steps` 0 gives a range of 0..1 instead of 0..0, so a statement with no steps shows
    // an empty bar rather than the busy animation.
    m_progress->setRange(0, std::max(steps, 1));
    m_progress->setValue(0);
    // User input is excluded, so the window repaints without letting clicks reach the window
    // during the run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StatementWindow::step(int done)
{
    m_progress->setValue(done);
    // Events are processed only every 50 steps (50, 100, ...), which keeps repainting from slowing
    // large runs.
    if (done % 50 == 0)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WindowedRunner::run(const CatalogueEntry& entry, const QString& form, const RunContext& context)
{
    const std::unique_ptr<AnnexForm> statement = m_registry.prepare(entry, form, context);
    if (entry.modal) {
        statement->showModal(m_parent);
        return;
    }
    const std::unique_ptr<StatementWindow> window =
        std::make_unique<StatementWindow>(entry.caption.section(u" - "_s, 0, 0), m_parent);
    window->show();
    window->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    report::Progress*& progress = m_registry.services().progress;
    // The guard is declared after the window, so it is destroyed first: the previous progress is
    // back in place before the window goes, also when the statement throws.
    const auto restore = qScopeGuard([&progress, previous = progress] { progress = previous; });
    progress = window.get();
    statement->SpeedButton1Click();
}

}  // namespace veror

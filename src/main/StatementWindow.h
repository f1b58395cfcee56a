#pragma once

#include "StatementRegistry.h"

#include "report/Progress.h"

#include <QWidget>

class QProgressBar;
class QPushButton;

namespace veror {

// The small window a statement shows while it computes: its title strip, a progress
// bar along the bottom and the "Aguarde !!!" button.
class StatementWindow : public QWidget, public report::Progress {
    Q_OBJECT
public:
    explicit StatementWindow(const QString& title, QWidget* parent = nullptr);

    void start(const QString& caption, int steps) override;
    void step(int done) override;
    bool cancelled() const override { return false; }

    QProgressBar* progressBar() const { return m_progress; }

private:
    QProgressBar* m_progress;
};

// Runs statements inside their window: the form and its template are ready before the
// window shows; the window is repainted before the work and released after it, also
// when the work fails (the error goes on to the handler, whose message then stands
// alone instead of beside a window that waits for nothing).
class WindowedRunner : public StatementRunner {
public:
    WindowedRunner(StatementRegistry& registry, QWidget* parent) : m_registry(registry), m_parent(parent) {}

    bool isAvailable(const QString& form) const override { return m_registry.isAvailable(form); }
    void run(const CatalogueEntry& entry, const QString& form, const RunContext& context) override;
    void editLayout(const QString& form, const QString& templatePath) override
    {
        m_registry.editLayout(form, templatePath);
    }

private:
    StatementRegistry& m_registry;
    QWidget* m_parent;
};

}  // namespace veror

#pragma once

#include "StatementRegistry.h"

#include "report/Progress.h"

#include <QWidget>

class QProgressBar;
class QPushButton;

namespace veror {

// The small window a statement shows while it computes: its title strip, a progress
// bar along the bottom and the "Aguarde !!!" button. It stays on the screen when the
// generation fails, until the user closes it.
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

// Runs statements inside their window: shown and repainted before the work, closed
// after it; left open when the work fails (the error goes on to the handler).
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

#pragma once

#include "AnnexForm.h"
#include "StatementRunner.h"

#include <functional>
#include <map>
#include <memory>

namespace veror {

using AnnexFactory = std::function<std::unique_ptr<AnnexForm>(StatementServices&, const RunContext&)>;

// The statement forms of the program by class name, and their life cycle: create, load
// the user's template, generate, release.
class StatementRegistry : public StatementRunner {
public:
    explicit StatementRegistry(StatementServices services) : m_services(std::move(services)) {}

    void add(const QString& form, AnnexFactory factory) { m_factories[form] = std::move(factory); }
    std::unique_ptr<AnnexForm> create(const QString& form, const RunContext& context);
    StatementServices& services() { return m_services; }

    bool isAvailable(const QString& form) const override { return m_factories.contains(form); }
    void run(const CatalogueEntry& entry, const QString& form, const RunContext& context) override;
    void editLayout(const QString& form, const QString& templatePath) override;

    // The designer, opened on a form's layout; set by the window (none in batch runs).
    std::function<void(AnnexForm&, const QString& templatePath)> designer;

private:
    StatementServices m_services;
    std::map<QString, AnnexFactory> m_factories;
};

}  // namespace veror

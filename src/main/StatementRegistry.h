#pragma once

#include "AnnexForm.h"
#include "StatementRunner.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace veror {

// The statement forms of the program by class name, and their life cycle: create, load
// the user's template, generate, release.
class StatementRegistry : public StatementRunner {
public:
    explicit StatementRegistry(StatementServices services) : m_services(std::move(services)) {}

    // Registers a form class by what it declares of itself (`Form::Info`).
    template <class Form>
    void add()
    {
        m_forms[Form::Info.form] = {&Form::Info, [](StatementServices& services, const RunContext& context) {
                                        return std::unique_ptr<AnnexForm>(std::make_unique<Form>(services, context));
                                    }};
    }
    std::unique_ptr<AnnexForm> create(const QString& form, const RunContext& context);
    StatementServices& services() { return m_services; }
    // Every registered form, by class name.
    std::vector<const StatementInfo*> forms() const;

    // Creates the form and loads the user's template when the catalogue names one: all
    // that can fail before the statement's window shows.
    std::unique_ptr<AnnexForm> prepare(const CatalogueEntry& entry, const QString& form, const RunContext& context);

    bool isAvailable(const QString& form) const override { return m_forms.contains(form); }
    void run(const CatalogueEntry& entry, const QString& form, const RunContext& context) override;
    void editLayout(const QString& form, const QString& templatePath) override;

    // The designer, opened on a form's layout; set by the window (none in batch runs).
    std::function<void(const report::ReportLayout& layout, const QString& templatePath)> designer;

private:
    using Factory = std::function<std::unique_ptr<AnnexForm>(StatementServices&, const RunContext&)>;
    struct Registered {
        const StatementInfo* info = nullptr;
        Factory create;
    };
    const Registered& registered(const QString& form) const;

    StatementServices m_services;
    std::map<QString, Registered> m_forms;
};

}  // namespace veror

#pragma once

#include "FirebirdTestSupport.h"

#include "core/DataModule.h"
#include "main/AnnexForm.h"
#include "main/ReportSink.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace testing_support {

// Keeps what a statement delivered instead of showing it.
class CapturingSink : public veror::ReportSink {
public:
    void deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext&) override
    {
        delivered.push_back({name, std::move(pages)});
    }
    struct Delivery {
        QString name;
        std::vector<report::Page> pages;
    };
    std::vector<Delivery> delivered;
};

// An installation with an empty accounting database of the year (the whole schema and
// the program's stored procedures), opened through the data module as the program
// opens it, with a client record.
class StatementFixture {
public:
    explicit StatementFixture(int year = 2016);

    core::DataModule& dm() { return *m_dm; }
    // Runs ";"-separated statements (inserts) and commits.
    void run(const QString& statements);
    veror::StatementServices& services() { return m_services; }
    veror::RunContext context(int month) const;
    // The laid-out text of the last statement delivered, page by page.
    QString printed() const;
    QStringList printedLines() const;

    RecordingPrompter prompter;
    CapturingSink sink;

private:
    QTemporaryDir m_dir;
    int m_year;
    std::unique_ptr<core::DataModule> m_dm;
    veror::StatementServices m_services;
};

// The statement forms the program registers, by what each declares of itself.
std::vector<veror::StatementInfo> registeredForms();

}  // namespace testing_support

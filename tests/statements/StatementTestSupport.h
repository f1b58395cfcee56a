#pragma once

#include "FirebirdTestSupport.h"
#include "Porte.h"

#include "core/DataModule.h"
#include "main/AnnexForm.h"
#include "main/ReportSink.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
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

// An installation with an empty accounting database of the year (the whole schema),
// opened through the data module as the program opens it, with the program's stored
// procedures and a client record.
class StatementFixture {
public:
    // characterSet: the database's default character set ("NONE" for an old database).
    static constexpr int DefaultYear = 2016;

    explicit StatementFixture(int year = DefaultYear, const QByteArray& characterSet = QByteArrayLiteral("WIN1252"));
    // An installation on a generated year of the demo municipality, as large as `porte`
    // with `entries` ledger entries, instead of an empty database.
    static std::unique_ptr<StatementFixture> onDemoYear(int year, std::int64_t entries, kaldademo::Porte porte);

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
    using DatabaseMaker = std::function<void(const QString& path)>;
    StatementFixture(int year, const DatabaseMaker& makeDatabase);

    QTemporaryDir m_dir;
    int m_year;
    std::unique_ptr<core::DataModule> m_dm;
    veror::StatementServices m_services;
};

// A test suite whose tests all read one database, filled once for the suite: its
// SetUpTestSuite calls open() with the insert scripts (and the year).
template <typename Suite>
class SharedDatabaseSuite : public ::testing::Test {
protected:
    static void open(const QStringList& inserts, int year = StatementFixture::DefaultYear)
    {
        fixture = std::make_unique<StatementFixture>(year);
        for (const QString& statements : inserts)
            fixture->run(statements);
    }
    static void TearDownTestSuite() { fixture.reset(); }

    static inline std::unique_ptr<StatementFixture> fixture;
};

// The statement forms the program registers, by what each declares of itself.
std::vector<veror::StatementInfo> registeredForms();

}  // namespace testing_support

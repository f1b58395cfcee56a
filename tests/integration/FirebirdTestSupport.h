#pragma once

#include "core/Prompter.h"
#include "core/Value.h"
#include "core/fb/Connection.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace testing_support {

// Records every message instead of showing it; answers questions with `answer`.
class RecordingPrompter : public core::Prompter {
public:
    struct Shown {
        QString title;
        QString text;
        core::MessageIcon icon;
        core::Answer defaultAnswer = core::Answer::Yes;  // of a question
    };
    void inform(const QString& title, const QString& text, core::MessageIcon icon) override
    {
        shown.push_back({title, text, icon});
    }
    core::Answer ask(const QString& title, const QString& text, bool, core::Answer defaultAnswer,
                     core::MessageIcon icon) override
    {
        shown.push_back({title, text, icon, defaultAnswer});
        if (answers.empty())
            return answer;
        const core::Answer next = answers.front();
        answers.erase(answers.begin());
        return next;
    }
    QStringList texts() const
    {
        QStringList result;
        for (const Shown& s : shown)
            result.append(s.text);
        return result;
    }

    std::vector<Shown> shown;
    std::vector<core::Answer> answers;  // answered in order, then `answer`
    core::Answer answer = core::Answer::Yes;
};

// The rows a query returns, one text per row with its values joined by " | " (floating
// amounts with two decimals), for comparing with the rows a test works out by hand.
QStringList rows(fb::Connection& connection, const QString& sql);

// The database user the tests connect as; scripts/test registers it on the server.
fb::ConnectionParams databaseParams(const QString& database);

// The server of the network-mode tests ("127.0.0.1"), empty when none was started.
QString networkServer();

// A throw-away database file in a temporary folder, created through the embedded
// engine and deleted with the folder.
class ScratchDatabase {
public:
    ScratchDatabase();
    ~ScratchDatabase();

    const QString& path() const { return m_path; }
    const QString& folder() const { return m_folderPath; }
    fb::Connection& connection() { return *m_connection; }
    // Runs statements (";"-separated, no procedure bodies) and commits.
    void run(const QString& script);

private:
    QTemporaryDir m_folder;
    QString m_folderPath;
    QString m_path;
    std::unique_ptr<fb::Connection> m_connection;
};

// A table with a column of every type the program reads, and a check that values put in
// through parameters come back exact (decimals, accents, CHAR padding, nulls, blobs).
extern const QString RoundTripSchema;
void insertRoundTripRow(fb::Connection& connection, int id, const core::Value& nome, const core::Value& valor);
void checkRoundTrip(fb::Connection& connection);

// The message of a year database that cannot be reached.
extern const QString NotFound2016;

// An installation: a program folder with KALDA.INI and a root holding
// ARQ2016/KALDA2016.FDB, open to the server process of the network tests.
class Installation {
public:
    Installation();
    QString programFolder() const { return m_dir.path() + u"/prog/"_s; }
    QString root() const { return m_dir.path() + u"/KALDA_8/"_s; }
    QString database() const { return root() + u"ARQ2016/KALDA2016.FDB"_s; }

    void writeKalda(const QString& body) const;
    // Creates the database with the tables of the data module's shared queries.
    void createDatabase() const;

private:
    QTemporaryDir m_dir;
};

}  // namespace testing_support

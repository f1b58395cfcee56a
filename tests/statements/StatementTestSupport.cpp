/*
 * Builds a throwaway installation for statement tests: a temporary program folder whose KALDA.INI
 * points at a fresh database of the year, a data module opened over it, then a client record and
 * the program's stored procedures. Tests feed insert scripts through run(), take a RunContext for
 * a month from context(), and read back as text only the last delivery the capturing sink
 * received.
 */
#include "StatementTestSupport.h"

#include "KaldaDatabase.h"
#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"
#include "main/ProcedureInstaller.h"
#include "main/StatementRegistry.h"
#include "report/PageTextDump.h"
#include "statements/Statements.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace testing_support {

namespace {

// Program folder with KALDA.INI (local mode) and the year's empty database; returns the
// program folder.
QString prepareInstallation(const QString& base, int year)
{
    // For 2016 the database lands at <base>/KALDA_8/ARQ2016/KALDA2016.FDB, and the INI's
    // Caminho_Base_Dados holds the root with its trailing slash.
    const QString root = base + u"/KALDA_8/"_s;
    const QString program = base + u"/prog/"_s;
    const QString yearFolder = root + u"ARQ"_s + QString::number(year);
    QDir().mkpath(program);
    QDir().mkpath(yearFolder);
    // The new database is closed right away, so the data module is what opens it, in the
    // constructor.
    kaldadb::createDatabase(yearFolder + u"/KALDA"_s + QString::number(year) + u".FDB"_s)->close();
    QFile ini(program + u"KALDA.INI"_s);
    ini.open(QIODevice::WriteOnly);
    ini.write(
        (u"[KALDA]\r\nAno="_s + QString::number(year) + u"\r\nCaminho_Base_Dados="_s + root + u"\r\n"_s).toUtf8());
    return program;
}

}  // namespace

// Members start in declaration order, so m_dir exists before prepareInstallation uses its path,
// and m_dm exists before m_services binds *m_dm.
StatementFixture::StatementFixture(int year)
    : m_year(year),
      m_dm(std::make_unique<core::DataModule>(core::Folders(prepareInstallation(m_dir.path(), year)), prompter,
                                              core::DatabaseCredentials{u"VAZBRBNL0"_s, u"mulb"_s, {}})),
      m_services{*m_dm, prompter, sink, nullptr, QDate(2016, 4, 5)}
{
    m_dm->open();
    run(u"INSERT INTO CADCLI (CGC, CLNT1, CID, MEXER, CONN, CON, PREN, PRE) VALUES ('00.000.000/0001-00', "
        u"'PREFEITURA MUNICIPAL DE TESTE', 'Vila Teste', '"_s
        + QString::number(year) + u"', 'Maria Contadora', 'Contadora', 'João Prefeito', 'Prefeito')"_s);
    // What the program installs at start: the procedures several statements read.
    run(u"CREATE EXCEPTION ERRO '';\n"_s + veror::ProcedureInstaller::script());
}

void StatementFixture::run(const QString& statements)
{
    // Each call is one transaction, committed only after the whole script has run.
    fb::Transaction transaction(m_dm->Conexao());
    fb::runScript(transaction, statements);
    transaction.commit();
}

veror::RunContext StatementFixture::context(int month) const
{
    veror::RunContext context;
    context.month = month;
    context.year = m_year;
    return context;
}

QString StatementFixture::printed() const
{
    // An empty string when nothing was delivered; otherwise only the pages of the latest delivery.
    return sink.delivered.empty() ? QString() : report::dumpPages(sink.delivered.back().pages);
}

QStringList StatementFixture::printedLines() const
{
    QStringList lines;
    if (!sink.delivered.empty())
        for (const report::Page& page : sink.delivered.back().pages)
            lines += report::textLines(page);
    return lines;
}

std::vector<veror::StatementInfo> registeredForms()
{
    StatementFixture fixture;  // a registry stands on a data module
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    std::vector<veror::StatementInfo> forms;
    for (const veror::StatementInfo* info : registry.forms())
        forms.push_back(*info);
    return forms;
}

}  // namespace testing_support

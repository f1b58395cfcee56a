/*
 * Each TemporaryDatabase copies one template file, built once per process, into its own temporary
 * folder, gives the copy owner read and write permission and opens a connection to it. The
 * destructor closes that connection; the folder, the first member declared, is removed after it.
 */
#include "TemporaryDatabase.h"

#include "KaldaDatabase.h"

#include "core/Error.h"
#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kaldadb {
namespace {

// The empty database every TemporaryDatabase copies, built on first use and detached
// so its file can be copied.
const QString& templatePath()
{
    // Both statics live until the process ends, so the template stays for every later copy; the
    // lambda runs only on the first call.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(u"MODELO.FDB"_s);
        createDatabase(file)->close();
        return file;
    }();
    return path;
}

}  // namespace

TemporaryDatabase::TemporaryDatabase() : m_path(m_folder.filePath(u"KALDA.FDB"_s))
{
    if (!QFile::copy(templatePath(), m_path))
        throw core::Error(u"Não foi possível copiar o banco de dados modelo para "_s + m_path);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    m_connection = std::make_unique<fb::Connection>(connectionParams(m_path));
    m_connection->open();
}

TemporaryDatabase::~TemporaryDatabase()
{
    m_connection->close();
}

void TemporaryDatabase::run(const QString& statements)
{
    fb::Transaction transaction(*m_connection);
    fb::runScript(transaction, statements);
    transaction.commit();
}

}  // namespace kaldadb

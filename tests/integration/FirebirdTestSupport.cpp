#include "FirebirdTestSupport.h"

#include "core/fb/ScriptRunner.h"
#include "core/fb/Transaction.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace testing_support {

fb::ConnectionParams databaseParams(const QString& database)
{
    return fb::ConnectionParams{database, u"FBCLIENT.DLL"_s, u"VAZBRBNL0"_s, u"mulb"_s, u"RoleName"_s};
}

QString networkServer()
{
    return qEnvironmentVariable("VEROR_TEST_FB_SERVER");
}

ScratchDatabase::ScratchDatabase()
    : m_folderPath(m_folder.path() + u'/'), m_path(m_folderPath + u"TESTE.FDB"_s),
      m_connection(std::make_unique<fb::Connection>(databaseParams(m_path)))
{
    m_connection->create();
    // The network-mode server runs as another process: let it open the file too.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                      | QFile::ReadOther | QFile::WriteOther);
    QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                               | QFile::WriteOther | QFile::ExeOther);
}

ScratchDatabase::~ScratchDatabase()
{
    m_connection->close();
}

void ScratchDatabase::run(const QString& script)
{
    fb::Transaction transaction(*m_connection);
    fb::runScript(transaction, script);
    transaction.commit();
}

}  // namespace testing_support

/*
 * Resolves the folders the program reads from and writes to, starting from the executable's folder
 * and the KALDA.INI settings. Every call reads KALDA.INI again, with no cache. DIRETORIO_INI first
 * reads the program folder's copy to decide whether a per-user copy under APPDATA applies,
 * creating that copy when needed. RETORNA_DIRETORIO then reads the chosen file and builds the
 * data, database or template folder from the server, base path and year settings.
 */
#include "Folders.h"

#include "Error.h"
#include "KaldaIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace core {
namespace {

const QString LocalSeparator = QDir::separator();

}  // namespace

Folders::Folders(QString programFolder) : m_programFolder(std::move(programFolder))
{}

QString Folders::perUserFolder()
{
    const QString appData = qEnvironmentVariable("APPDATA");
    if (appData.trimmed().isEmpty())
        return {};
    // Follows the separator APPDATA already uses, so the path does not mix '/' and '\'.
    const QString separator = appData.contains(u'/') ? u"/"_s : u"\\"_s;
    return appData + separator + u"Norvane"_s + separator + u"KALDA_8"_s + separator;
}

QString Folders::DIRETORIO_INI(const QString& fileName) const
{
    const KaldaIni master = KaldaIni::read(m_programFolder);
    // The terminal setting is always taken from the program folder's file, never from a user copy.
    if (master.terminalServices.trimmed() != u"S"_s)
        return m_programFolder;

    const QString userFolder = perUserFolder();
    if (userFolder.isEmpty())
        return m_programFolder;
    if (!QFileInfo::exists(userFolder + fileName)) {
        // QFile::copy never overwrites: a copy made meanwhile by another session stays.
        if (!QDir().mkpath(userFolder) || !QFile::copy(m_programFolder + fileName, userFolder + fileName))
            return m_programFolder;
    }
    // Returns the user folder only when the file is actually there, whoever created it.
    return QFileInfo::exists(userFolder + fileName) ? userFolder : m_programFolder;
}

QString Folders::RETORNA_DIRETORIO(const QString& kind) const
{
    const KaldaIni ini = KaldaIni::read(DIRETORIO_INI(KaldaIni::FileName));
    // A non-empty server name means network mode. The data folder is then under the server
    // directory, and the database path is prefixed with "server:".
    const bool network = !ini.servidor.isEmpty();
    const QString workstationRoot = network ? ini.diretorioServidor : ini.caminhoBaseDados;
    const QString yearFolder = u"ARQ"_s + ini.ano;
    const QString upperKind = kind.toUpper();

    if (upperKind == u"D"_s)
        return workstationRoot + yearFolder + LocalSeparator;
    if (upperKind == u"B"_s) {
        if (!network)
            return ini.caminhoBaseDados + yearFolder + LocalSeparator;
        const QString serverSeparator = ini.soServidor == u"LINUX"_s ? u"/"_s : u"\\"_s;
        // For example, server "srv" on LINUX with base "/kalda/" gives "srv:/kalda/ARQ" + year +
        // "/".
        return ini.servidor + u':' + ini.caminhoBaseDados + yearFolder + serverSeparator;
    }
    if (upperKind == u"RTM"_s) {
        const QString folder = workstationRoot + u"RTM"_s + LocalSeparator;
        // mkdir creates a single level, so this fails when the parent of the RTM folder is
        // missing.
        if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
            throw Error(u"Não é possível criar o diretório: "_s + folder);
        return folder;
    }
    return {};
}

}  // namespace core

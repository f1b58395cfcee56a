/*
 * Builds a private Firebird root for the embedded engine, then points the FIREBIRD variable at it.
 * systemRoot() finds the one installation, and prepare() derives the settings from it. prepare()
 * names the folder after a fingerprint of what it was made from, and build() fills a temporary
 * folder that is then renamed into place. useForEmbeddedEngine() runs this at most once per
 * process and only sets FIREBIRD when it was unset, so it must run before the client library reads
 * that variable.
 */
#include "EngineRoot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <mutex>

using namespace Qt::StringLiterals;

namespace fb {
namespace {

// The one file of the root that is written rather than linked.
const QString SettingsFile = u"firebird.conf"_s;
// Folder of character-set files; it is copied, so it is skipped when linking.
const QString CharacterSets = u"intl"_s;

// An unreadable file and an empty one both give an empty array, and prepare() refuses either.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The system's settings with the engine's mode replaced.
QByteArray settingsFrom(const QByteArray& system)
{
    // Anchored per line, so a commented "#ServerMode = Super" line is kept while every active
    // ServerMode line is dropped, leaving only the one appended below.
    static const QRegularExpression mode(u"^\\s*ServerMode\\s*=.*$"_s, QRegularExpression::MultilineOption);
    QString settings = QString::fromUtf8(system);
    settings.remove(mode);
    settings += u"\n# One page cache per attachment: workers reading at once do not contend for one.\n"
                u"ServerMode = SuperClassic\n"_s;
    return settings.toUtf8();
}

// What the root is made from: a change to any of it makes another root.
QString fingerprint(const QString& systemRoot, const QByteArray& settings)
{
    // Changing the root path, any settings byte, or any intl file's name, size or modification
    // time gives another hash, and with it another folder name.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QFileInfo(systemRoot).canonicalFilePath().toUtf8());
    hash.addData(settings);
    const QDir characterSets(QDir(systemRoot).filePath(CharacterSets));
    // Sorted by name, so the same files always feed the hash in the same order.
    for (const QFileInfo& file : characterSets.entryInfoList(QDir::Files, QDir::Name))
        hash.addData(
            (file.fileName() + QString::number(file.size()) + QString::number(file.lastModified().toMSecsSinceEpoch()))
                .toUtf8());
    // Keeps the first 16 hex digits, i.e. 64 bits of the SHA-1, which is enough to tell roots
    // apart in a folder name.
    return QString::fromLatin1(hash.result().toHex().left(16));
}

bool build(const QString& systemRoot, const QByteArray& settings, const QString& folder)
{
    const QDir system(systemRoot);
    const QDir made(folder);
    // Each other entry, files and folders alike, becomes a link to the system's own, so the made
    // root follows the installation without copying it.
    for (const QString& entry : system.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry == SettingsFile || entry == CharacterSets)
            continue;
        if (!QFile::link(system.filePath(entry), made.filePath(entry)))
            return false;
    }
    QFile file(made.filePath(SettingsFile));
    // A short write or a failed flush fails the whole build, so a partial settings file is never
    // renamed into place.
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size() || !file.flush())
        return false;
    const QDir characterSets(system.filePath(CharacterSets));
    // An installation without intl is still usable; the root then simply has none.
    if (!characterSets.exists())
        return true;
    if (!made.mkdir(CharacterSets))
        return false;
    // Only plain files are copied; subfolders of intl are not.
    for (const QString& entry : characterSets.entryList(QDir::Files))
        if (!QFile::copy(characterSets.filePath(entry), made.filePath(CharacterSets + u'/' + entry)))
            return false;
    return true;
}

// The one installation of this machine, where the packages put it; none when there are
// several (which would the client library load?) or none.
std::optional<QString> systemRoot()
{
    QStringList found;
    // A candidate needs both a settings file and a plugins folder, which is the same test
    // prepare() applies.
    const auto consider = [&found](const QString& path) {
        if (QFileInfo::exists(path + u'/' + SettingsFile) && QFileInfo(path + u"/plugins"_s).isDir())
            found << path;
    };
    // Walks /usr/lib/<architecture>/firebird/<version>, where distribution packages install, then
    // adds the /opt location.
    for (const QString& architecture : QDir(u"/usr/lib"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& version :
             QDir(u"/usr/lib/"_s + architecture + u"/firebird"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            consider(u"/usr/lib/"_s + architecture + u"/firebird/"_s + version);
    consider(u"/opt/firebird"_s);
    if (found.size() != 1)
        return std::nullopt;
    return found.front();
}

}  // namespace

std::optional<QString> EngineRoot::prepare(const QString& systemRoot, const QString& cacheFolder)
{
    const QByteArray system = contentsOf(QDir(systemRoot).filePath(SettingsFile));
    if (system.isEmpty() || !QFileInfo(QDir(systemRoot).filePath(u"plugins"_s)).isDir())
        return std::nullopt;
    const QByteArray settings = settingsFrom(system);
    const QString folder = QDir(cacheFolder).filePath(u"firebird-"_s + fingerprint(systemRoot, settings));
    const QString madeSettings = QDir(folder).filePath(SettingsFile);
    // Already built by this or an earlier process: reuse it as it is.
    if (QFileInfo::exists(madeSettings))
        return folder;
    if (!QDir().mkpath(cacheFolder))
        return std::nullopt;
    // The temporary folder sits beside the final one, in the same parent, so the rename below is a
    // move within one folder.
    QTemporaryDir aside(folder + u"-XXXXXX"_s);
    if (!aside.isValid() || !build(systemRoot, settings, aside.path()))
        return std::nullopt;
    // On success the folder must outlive the QTemporaryDir; on failure it is removed when aside
    // goes out of scope.
    if (QDir().rename(aside.path(), folder)) {
        aside.setAutoRemove(false);
        return folder;
    }
    // Another process put the same root in place first.
    if (QFileInfo::exists(madeSettings))
        return folder;
    return std::nullopt;
}

void EngineRoot::useForEmbeddedEngine()
{
    static std::once_flag once;
    // Every failure leaves FIREBIRD unset, so the engine runs with the system's own configuration.
    std::call_once(once, [] {
        if (qEnvironmentVariableIsSet("FIREBIRD"))
            return;
        const std::optional<QString> system = systemRoot();
        if (!system)
            return;
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (cache.isEmpty())
            return;
        if (const std::optional<QString> root = prepare(*system, cache + u"/ver-or"_s))
            qputenv("FIREBIRD", QFile::encodeName(*root));
    });
}

}  // namespace fb

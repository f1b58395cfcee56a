/*
 * Scans one folder, hidden files included, and deletes each file whose whole name matches the
 * scratch pattern and that no running program holds open; other files and subfolders stay.
 */
#include "LeftoverScratchFiles.h"

#include "core/Platform.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

void removeLeftoverScratchFiles(const QString& folder)
{
    // <INS>-<ANEXO>-<MM>.pdf followed by the six characters of the scratch file's name.
    static const QRegularExpression scratchName(u"^[A-Za-z0-9]+-[A-Za-z0-9]+-[0-9]{2}\\.pdf\\.[A-Za-z0-9]{6}$"_s);
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QString path = dir.filePath(name);
        if (scratchName.match(name).hasMatch() && !core::platform::fileHeldByRunningProgram(path))
            QFile::remove(path);
    }
}

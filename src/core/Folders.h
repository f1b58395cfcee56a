#pragma once

#include <QString>

namespace core {

// The folders the program derives from KALDA.INI. Every answer is recomputed from the
// files at the time of the call and ends with a separator. Folders of this workstation
// use this platform's separator; the database path in network mode uses the server's
// ("/" for a LINUX server, "\" otherwise), because the server resolves it.
class Folders {
public:
    // programFolder: the folder of the running executable, with its trailing separator.
    explicit Folders(QString programFolder);

    const QString& programFolder() const { return m_programFolder; }

    // The folder to read `fileName` (always KALDA.INI) from. On a terminal server
    // (TERMINAL_SERVICES=S in the program folder's copy) each user reads a private copy
    // under APPDATA, made once from the program folder's file and never refreshed;
    // when that copy cannot be made the program folder is used.
    QString DIRETORIO_INI(const QString& fileName) const;

    // Kind "D": year data folder; "B": database folder as the Firebird client must name
    // it; "RTM": template folder, created (one level) when missing — throws core::Error
    // "Não é possível criar o diretório: ..." when it cannot be. Other kinds: empty.
    QString RETORNA_DIRETORIO(const QString& kind) const;

    // APPDATA + "Norvane" + "KALDA_8", or empty when APPDATA is blank.
    static QString perUserFolder();

private:
    QString m_programFolder;
};

}  // namespace core

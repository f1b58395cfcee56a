#pragma once

#include <QString>

namespace core {

// The accounting system's settings, section KALDA of KALDA.INI, with the defaults that
// apply when the file or a key is missing. Read anew at every use: the accounting
// system may change the file while this program runs.
struct KaldaIni {
    static inline const QString FileName = QStringLiteral("KALDA.INI");

    QString ano;                // financial year; empty when missing
    QString servidor;           // database server host; empty = local mode
    QString soServidor;         // server operating system, "WINDOWS" when missing
    QString caminhoBaseDados;   // installation root as the database server sees it
    QString diretorioServidor;  // the same root as this workstation sees it (network mode)
    QString dll;                // client library file name; "FBCLIENT.DLL" when missing or empty
    QString terminalServices;   // "S" gives each user a private copy of KALDA.INI

    // Reads folder + "KALDA.INI" (folder ends with a separator).
    static KaldaIni read(const QString& folder);

    static bool existsIn(const QString& folder);
    // What a new installation without KALDA.INI in `folder` needs to hear: where to
    // write the file and what it holds.
    static QString missingFileAdvice(const QString& folder);
};

}  // namespace core

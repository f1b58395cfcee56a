#pragma once

#include <QString>

namespace core {

// The program's own output settings, section TCEMV of CONFIG.INI in the program
// folder. Missing file or key = the defaults below. Read anew at every use.
struct ConfigIni {
    static inline const QString FileName = QStringLiteral("CONFIG.INI");

    QString impVisualizar = QStringLiteral("SIM");  // "SIM": statements open in the preview
    int impCopias = 1;                              // printed copies
    QString impOrdenador = QStringLiteral("SIM");   // "SIM": the officer signs with the statement
    int tc02Ordem = 0;                              // ordering of the accounts of Anexo 02
    QString siteTribunal;                           // the court's web site, opened by the banner
    // The character set of the texts of an old database created without one (NONE).
    QString charsetBaseAntiga = QStringLiteral("WIN1252");

    bool preview() const { return impVisualizar.toUpper() == QStringLiteral("SIM"); }

    static ConfigIni read(const QString& programFolder);
    // Writes the four output keys atomically, keeping any other line of the file (the
    // court's site and the old databases' character set are set by whoever installs the program).
    void write(const QString& programFolder) const;
};

}  // namespace core

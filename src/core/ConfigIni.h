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

    bool preview() const { return impVisualizar.toUpper() == QStringLiteral("SIM"); }

    static ConfigIni read(const QString& programFolder);
    // Writes the four keys atomically, keeping any other line of the file.
    void write(const QString& programFolder) const;
};

}  // namespace core

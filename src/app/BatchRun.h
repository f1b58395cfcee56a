#pragma once

#include <QStringList>

class QCommandLineParser;

namespace core {
class Folders;
}

// The command-line generation of statements:
//   tcemv8 --gerar INS/ANEXO[,INS/ANEXO...] | --todos  --mes M  [--vinculo GRUPO[/CODIGO]]
//          [--saida DIR] [--sim-anual] [--zeradas sim|nao] [--remanejamentos sim|nao]
// Each statement runs through the same dispatch as a click in the window, its
// questions answered by the options, and becomes DIR/<INS>-<ANEXO>-<MM>.pdf.
struct BatchOptions {
    QStringList keys;  // empty with `all`
    bool all = false;
    int month = 0;
    QString vinculoGrupo;
    QString vinculoCodigo;
    QString outputFolder;
    bool annualAnyway = false;
    bool zeroBalances = true;
    bool reallocations = true;

    static void addTo(QCommandLineParser& parser);
    // The names of the batch options on the command line.
    static QStringList given(const QCommandLineParser& parser);
    // Reads the options; a missing or unusable value gives an error message, else empty.
    QString readFrom(const QCommandLineParser& parser);

private:
    QString vinculoWidthError() const;
};

// Runs the statements; 0 when every one of them was produced.
int runBatch(const BatchOptions& options, const core::Folders& folders);

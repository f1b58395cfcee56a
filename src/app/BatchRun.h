#pragma once

#include "OutputFormats.h"

#include <QStringList>

class QCommandLineParser;

namespace core {
class Folders;
}

// The command-line generation of statements:
//   tcemv8 --gerar INS/ANEXO[,INS/ANEXO...] | --todos  --mes M  [--vinculo GRUPO[/CODIGO]]
//          [--saida DIR] [--formato pdf|xlsx|pdf,xlsx] [--sim-anual] [--zeradas sim|nao]
//          [--remanejamentos sim|nao] [--trabalhadores N]
//   tcemv8 --conferir --mes M [--sim-anual] [--saida DIR] [--formato ...]   (also beside --gerar or --todos)
// Each statement runs through the same dispatch as a click in the window, its
// questions answered by the options, and becomes DIR/<INS>-<ANEXO>-<MM>.pdf and/or
// .xlsx. The conferência checks the month's statements against each other:
// DIR/CONFERENCIA-MM.pdf (and/or .xlsx) and one line per check on the standard output.
// The statements run on N workers at a time, each with its own connection; files and
// messages are those of a run of one statement after the other.
struct BatchOptions {
    QStringList keys;  // empty with `all`
    bool all = false;
    int month = 0;
    QString vinculoGrupo;
    QString vinculoCodigo;
    QString outputFolder;
    OutputFormats formats;  // --formato
    bool annualAnyway = false;
    bool zeroBalances = true;
    bool reallocations = true;
    bool review = false;  // --conferir
    int workers = 1;      // statements generated at the same time

    static void addTo(QCommandLineParser& parser);
    // The names of the batch options on the command line.
    static QStringList given(const QCommandLineParser& parser);
    // Reads the options; a missing or unusable value gives an error message, else empty.
    QString readFrom(const QCommandLineParser& parser);
    // As many workers as the machine has processors.
    static int defaultWorkers();
    static constexpr int MaxWorkers = 64;

private:
    QString vinculoWidthError() const;
};

// Exit code of a run whose statements were produced but whose conferência diverges.
constexpr int ReviewDivergesExitCode = 4;

// Runs the statements and the conferência; 0 when every statement asked for was produced
// and every check agrees, ReviewDivergesExitCode when a check diverges.
int runBatch(const BatchOptions& options, const core::Folders& folders);

#pragma once

#include <QString>

// Ctrl-C and the system's request to end the program. The Firebird client library sets
// handlers of its own when it loads, which shut the database engine down and let the
// program carry on without its connection; installed after the library, these take the
// signals back so that the program decides: a batch stops between two statements, the
// window closes.
namespace TerminationSignals {

void install();
// The signal received since install(), 0 when none.
int received();
// The exit code of a program ended by the signal (128 + its number).
int exitCode();
// "Execução interrompida ..." naming the signal, for the error stream.
QString message();

}  // namespace TerminationSignals

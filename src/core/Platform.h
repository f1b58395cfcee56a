#pragma once

#include <QString>

// The few things the program asks of the operating system directly; everything else
// goes through Qt.
namespace core::platform {

// The code of the last failed system call of this thread (errno, GetLastError()), to be
// read right after the call.
int lastSystemError();

// What a failed write or creation of a file means to the user, by that code: "disco
// cheio", "sem permissão de gravação", "a pasta não existe"; empty when the code says
// nothing more specific.
QString fileFailureCause(int code);

// True when a running program has the file open.
bool fileHeldByRunningProgram(const QString& path);

// Calls `onSignal` with the signal's number, on a thread of its own, each time Ctrl-C
// or a termination request arrives, instead of interrupting whatever thread the system
// picks: the database engine's threads do not expect to be interrupted. Call it before
// any other thread starts, so that every later thread leaves the signals to it.
void watchTerminationSignals(void (*onSignal)(int));

}  // namespace core::platform

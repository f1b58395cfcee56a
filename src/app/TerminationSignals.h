#pragma once

#include <QString>

#include <functional>

namespace core {
class DataModule;
}

// Ctrl-C and the system's request to end the program, at any moment: while connecting,
// in the window, between two statements of a batch or in the middle of one.
//
// The signals are taken on a thread of their own from the very start, so they never
// interrupt the database engine (which would otherwise shut itself down under the
// program, or be caught half-way in its own bookkeeping). When one comes, the database
// operation under way is cancelled and the program is left a few seconds to end in
// order (the window closes, a batch stops before its next statement, the connection is
// released); a program still running after them, or a second signal, ends at once.
namespace TerminationSignals {

// The stage of the run, for the message.
enum class Stage { Starting, Statements };

// First thing in main(), before any other thread starts.
void install();
// Called on the signal's thread when a signal comes: cancels what the database is
// doing for the program. Empty to stop.
void setInterruption(std::function<void()> interruption);
void setStage(Stage stage);
// The signal received, 0 when none.
int received();
// The exit code of a program ended by the signal (128 + its number).
int exitCode();
// What the error stream says about the end: "Execução interrompida ..." between
// statements, "Execução cancelada ..." before the first one.
QString message();
// Writes the message on the error stream and gives the exit code.
int reportEnd();

}  // namespace TerminationSignals

// While it lives, a termination signal cancels the statement under way on the data
// module's connection.
class InterruptionOnSignal {
public:
    explicit InterruptionOnSignal(core::DataModule& dm);
    ~InterruptionOnSignal();
    InterruptionOnSignal(const InterruptionOnSignal&) = delete;
    InterruptionOnSignal& operator=(const InterruptionOnSignal&) = delete;
};

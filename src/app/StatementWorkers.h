#pragma once

#include "BatchConsole.h"

namespace core {
class DataModule;
}
class BatchWorker;
struct BatchOptions;
class StatementQueue;
class CancelOnSignal;

// Runs the statements of a queue on the run's own worker and, when asked for more
// workers, on as many threads more, each with a connection of its own to the same
// database: the statements of a package take every core the machine has. A worker whose
// connection cannot be opened takes no statement; the others run them all.
class StatementWorkers {
public:
    StatementWorkers(const BatchOptions& options, core::DataModule& dm, BatchWorker& worker, BatchConsole& console)
        : m_options(options), m_dm(dm), m_worker(worker), m_console(console)
    {}

    void run(StatementQueue& queue, int workers);

private:
    void runOnThread(StatementQueue& queue, CancelOnSignal& cancel);
    static void work(StatementQueue& queue, BatchWorker& worker, BatchConsole& console);

    const BatchOptions& m_options;
    core::DataModule& m_dm;
    BatchWorker& m_worker;
    BatchConsole& m_console;
};

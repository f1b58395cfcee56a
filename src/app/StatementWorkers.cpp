#include "StatementWorkers.h"

#include "BatchWorker.h"
#include "ConsolePrompter.h"
#include "StatementQueue.h"
#include "TerminationSignals.h"

#include "core/DataModule.h"

#include <QThread>

#include <memory>
#include <mutex>
#include <set>

// The connections a termination signal cancels: the run's own and those of the workers.
class CancelOnSignal {
public:
    explicit CancelOnSignal(core::DataModule& own) : m_own(own)
    {
        TerminationSignals::setInterruption([this] {
            std::lock_guard lock(m_guard);
            m_own.Conexao().cancelOperation();
            for (core::DataModule* worker : m_workers)
                worker->Conexao().cancelOperation();
        });
    }
    // The run goes on on its own connection alone (the conferência).
    ~CancelOnSignal()
    {
        TerminationSignals::setInterruption([&own = m_own] { own.Conexao().cancelOperation(); });
    }
    CancelOnSignal(const CancelOnSignal&) = delete;
    CancelOnSignal& operator=(const CancelOnSignal&) = delete;

    void add(core::DataModule& worker)
    {
        std::lock_guard lock(m_guard);
        m_workers.insert(&worker);
    }
    void remove(core::DataModule& worker)
    {
        std::lock_guard lock(m_guard);
        m_workers.erase(&worker);
    }

private:
    core::DataModule& m_own;
    std::mutex m_guard;
    std::set<core::DataModule*> m_workers;
};

void StatementWorkers::run(StatementQueue& queue, int workers)
{
    CancelOnSignal cancel(m_dm);
    // Qt threads, not bare ones: the PDF writer's objects start timers, which need one.
    std::vector<std::unique_ptr<QThread>> threads;
    for (int n = 1; n < workers; ++n) {
        threads.emplace_back(QThread::create([this, &queue, &cancel] { runOnThread(queue, cancel); }));
        threads.back()->start();
    }
    m_console.setHolding(true);
    work(queue, m_worker, m_console);
    m_console.setHolding(false);
    for (const auto& thread : threads)
        thread->wait();
}

void StatementWorkers::runOnThread(StatementQueue& queue, CancelOnSignal& cancel)
{
    BatchConsole console;
    console.setHolding(true);
    ConsolePrompter prompter(console);
    core::DataModule dm(m_dm.folders(), prompter, core::DatabaseCredentials::fromEnvironment());
    try {
        dm.Conexao().setParams(m_dm.Conexao().params());
        dm.Conexao().open();
    } catch (const std::exception&) {
        return;
    }
    cancel.add(dm);
    try {
        BatchWorker worker(m_options, dm, prompter, console);
        worker.host().setVinculoNames(m_worker.host().vinculoNames());
        console.takeHeld();  // what the worker said while starting, the run has said already
        work(queue, worker, console);
    } catch (const std::exception&) {
        // Only starting throws (a statement's error is the statement's): the others go on.
    }
    cancel.remove(dm);
}

void StatementWorkers::work(StatementQueue& queue, BatchWorker& worker, BatchConsole& console)
{
    while (const auto job = queue.take()) {
        const BatchWorker::Outcome outcome = worker.run(*job->entry);
        queue.finish(*job, outcome, console.takeHeld());
    }
}

/*
 * Hands out statements in order under one mutex and stores each outcome in the slot of its index.
 * It writes the held lines of finished statements from the front, so the output follows the list
 * order whatever order the workers finish in. An Interrupted outcome stops further jobs from being
 * handed out.
 */
#include "StatementQueue.h"

#include "TerminationSignals.h"

#include <algorithm>

StatementQueue::StatementQueue(std::vector<const veror::CatalogueEntry*> statements)
    : m_statements(std::move(statements)), m_results(m_statements.size())
{}

std::optional<StatementQueue::Job> StatementQueue::take()
{
    std::lock_guard lock(m_guard);
    // A signal seen here stops new jobs even before any statement has reported Interrupted.
    if (m_interrupted || m_next == m_statements.size() || TerminationSignals::received())
        return std::nullopt;
    const std::size_t index = m_next++;
    return Job{index, m_statements[index]};
}

void StatementQueue::finish(const Job& job, BatchWorker::Outcome outcome, std::vector<BatchConsole::Line> lines)
{
    std::lock_guard lock(m_guard);
    m_results[job.index] = {true, outcome, std::move(lines)};
    if (outcome == BatchWorker::Outcome::Interrupted)
        m_interrupted = true;
    writeReadyLines();
}

// A statement after one stopped by a signal says nothing: the run ends there, as it
// would have ended had the statements run one after the other.
void StatementQueue::writeReadyLines()
{
    // With statements 0 and 2 finished and 1 still running, only 0's lines go out; when 1
    // finishes, 1 and 2 follow. An Interrupted slot halts writing for good, as m_written never
    // passes it.
    while (m_written < m_results.size() && m_results[m_written].finished) {
        const Result& result = m_results[m_written];
        if (result.outcome == BatchWorker::Outcome::Interrupted)
            return;
        BatchConsole::write(result.lines);
        ++m_written;
    }
}

int StatementQueue::notGenerated() const
{
    std::lock_guard lock(m_guard);
    return static_cast<int>(std::count_if(m_results.begin(), m_results.end(), [](const Result& result) {
        return result.finished && result.outcome == BatchWorker::Outcome::NotGenerated;
    }));
}

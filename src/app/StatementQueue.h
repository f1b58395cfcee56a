#pragma once

#include "BatchConsole.h"
#include "BatchWorker.h"

#include <mutex>
#include <optional>
#include <vector>

namespace veror {
struct CatalogueEntry;
}

// The statements of a batch run, taken one at a time, in order, by the workers that
// run them. A statement's lines are written as soon as those of every statement before
// it are: the run reads exactly as if the statements had run one after the other.
class StatementQueue {
public:
    explicit StatementQueue(std::vector<const veror::CatalogueEntry*> statements);

    struct Job {
        std::size_t index;
        const veror::CatalogueEntry* entry;
    };
    // The next statement to run; none when every one was taken or a statement was
    // stopped by a termination signal.
    std::optional<Job> take();
    // The statement's outcome and the lines it said.
    void finish(const Job& job, BatchWorker::Outcome outcome, std::vector<BatchConsole::Line> lines);

    // Statements that ran and made no PDF.
    int notGenerated() const;

private:
    struct Result {
        bool finished = false;
        BatchWorker::Outcome outcome = BatchWorker::Outcome::NotGenerated;
        std::vector<BatchConsole::Line> lines;
    };
    void writeReadyLines();

    std::vector<const veror::CatalogueEntry*> m_statements;
    mutable std::mutex m_guard;
    std::vector<Result> m_results;
    std::size_t m_next = 0;     // the next statement to hand out
    std::size_t m_written = 0;  // the statements whose lines were written
    bool m_interrupted = false;
};

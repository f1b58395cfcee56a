#pragma once

#include <QString>

namespace report {

// How long work reports its progress without opening a window: a dialog in the
// program, nothing in batch, a recording fake in tests. When cancelled() turns true
// the worker stops by throwing core::Cancelled.
class Progress {
public:
    virtual ~Progress() = default;

    // steps is 0 when the total is not known in advance (rows of a pipeline).
    virtual void start(const QString& caption, int steps) = 0;
    virtual void step(int done) = 0;
    virtual bool cancelled() const = 0;
};

}  // namespace report

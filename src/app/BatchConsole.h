#pragma once

#include <QString>

#include <vector>

// Where the lines of a batch run go: the paths of the files written on the standard
// output, the messages on the error stream. A console may hold its lines back instead:
// statements run side by side keep theirs until every statement before them has
// spoken, so the run says exactly what a run of one statement after the other says, in
// the same order.
class BatchConsole {
public:
    struct Line {
        bool error = false;  // the error stream, else the standard output
        QString text;
    };

    void out(const QString& text) { add({false, text}); }
    void err(const QString& text) { add({true, text}); }

    // While holding, the lines are kept until taken; otherwise they are written at once.
    void setHolding(bool holding) { m_holding = holding; }
    // The lines kept so far; the console goes on keeping the next ones.
    std::vector<Line> takeHeld() { return std::exchange(m_held, {}); }

    static void write(const std::vector<Line>& lines);

private:
    void add(Line line);

    bool m_holding = false;
    std::vector<Line> m_held;
};

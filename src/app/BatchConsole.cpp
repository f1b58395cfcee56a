/*
 * Sends each line either into the held list or straight to its stream: stderr for errors, else
 * stdout.
 */
#include "BatchConsole.h"

#include <QTextStream>

void BatchConsole::add(Line line)
{
    if (m_holding)
        m_held.push_back(std::move(line));
    else
        write({line});
}

void BatchConsole::write(const std::vector<Line>& lines)
{
    for (const Line& line : lines)
        QTextStream(line.error ? stderr : stdout) << line.text;
}

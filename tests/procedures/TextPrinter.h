#pragma once

#include <QString>

#include <ostream>

// Test failures show texts as texts (not as arrays of characters). Every test file of
// this folder includes it, so all of them print QString and QStringList the same way.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

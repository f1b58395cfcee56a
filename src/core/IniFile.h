#pragma once

#include <QString>
#include <QStringList>

namespace core {

// A settings file with the semantics of the Windows profile routines the accounting
// system writes its files for: section and key names are matched without regard to
// case, the first occurrence of a key wins, a value is the text after "=" with the
// surrounding blanks (and one pair of enclosing quotes) removed, and nothing else is
// interpreted: a backslash is an ordinary character. A missing file reads as empty.
//
// Lines are kept as they were read so that writing a key changes that line only.
class IniFile {
public:
    static IniFile load(const QString& path);

    bool contains(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Windows ReadInteger: a missing key or a value that is not an integer gives the default.
    int intValue(const QString& section, const QString& key, int defaultValue) const;

    // Replaces the key's line, or adds it at the end of its section (creating the section).
    void setValue(const QString& section, const QString& key, const QString& value);
    // Writes atomically (temporary file, then rename): the old file stays whole if
    // anything fails. Throws core::Error naming the path when the file cannot be written.
    void save(const QString& path) const;

private:
    struct Location {
        int sectionLine = -1;  // line of "[section]", -1 when absent
        int keyLine = -1;      // line of "key=value", -1 when absent
        int sectionEnd = 0;    // one past the section's last line
    };
    Location find(const QString& section, const QString& key) const;

    QStringList m_lines;
};

}  // namespace core

/*
 * Holds an INI file as a list of text lines and answers lookups by scanning them. find locates the
 * section, the key and the end of the section's content. value, contains and intValue read through
 * find, and setValue uses it to replace, insert or append a line. Lines that were not touched,
 * including comments and spacing, stay as they were until save writes everything back with CRLF
 * endings.
 */
#include "IniFile.h"

#include "AtomicFile.h"

#include "Error.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace core {
namespace {

// The accounting system writes its settings in the Windows code page; files saved as
// UTF-8 by a modern editor are read as such.
QString decode(const QByteArray& bytes)
{
    // The whole file falls back to Latin-1 when any byte sequence is not valid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

bool isSectionLine(const QString& trimmed)
{
    return trimmed.startsWith(u'[') && trimmed.contains(u']');
}

QString sectionName(const QString& trimmed)
{
    return trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed();
}

QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

}  // namespace

IniFile IniFile::load(const QString& path)
{
    IniFile ini;
    QFile file(path);
    // A missing or unreadable file gives an empty IniFile, not an error: every lookup returns its
    // default.
    if (!file.open(QIODevice::ReadOnly))
        return ini;
    QString text = decode(file.readAll());
    text.replace(u"\r\n"_s, u"\n"_s);
    ini.m_lines = text.split(u'\n');
    // Drops the empty piece left by the final newline, so a load and save cycle does not add a
    // blank line each time.
    if (!ini.m_lines.isEmpty() && ini.m_lines.back().isEmpty())
        ini.m_lines.removeLast();
    return ini;
}

IniFile::Location IniFile::find(const QString& section, const QString& key) const
{
    Location location;
    bool inSection = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString trimmed = m_lines[i].trimmed();
        if (isSectionLine(trimmed)) {
            if (inSection)
                return location;  // only the first section of that name counts
            inSection = sectionName(trimmed).compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                location.sectionLine = i;
            continue;
        }
        if (!inSection)
            continue;
        // sectionEnd tracks the line after the last non-blank line, so new keys go after the last
        // entry and before any blank lines that separate sections.
        if (!trimmed.isEmpty())
            location.sectionEnd = i + 1;
        const qsizetype equals = trimmed.indexOf(u'=');
        // A key needs a name before '='. Lines starting with ';' are skipped as keys but still
        // count for sectionEnd. If a key appears twice, the first occurrence wins.
        if (location.keyLine < 0 && equals > 0 && !trimmed.startsWith(u';')
            && trimmed.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            location.keyLine = i;
    }
    return location;
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    return find(section, key).keyLine >= 0;
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Location location = find(section, key);
    if (location.keyLine < 0)
        return defaultValue;
    const QString& line = m_lines[location.keyLine];
    // The value is everything after the first '=', trimmed, with one pair of matching quotes
    // removed: NOME = "a b" gives a b.
    return unquoted(line.mid(line.indexOf(u'=') + 1));
}

int IniFile::intValue(const QString& section, const QString& key, int defaultValue) const
{
    bool ok = false;
    // An absent key reads as an empty text, which fails toInt, so both absent and non-numeric
    // values give defaultValue.
    const int parsed = value(section, key).toInt(&ok);
    return ok ? parsed : defaultValue;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const Location location = find(section, key);
    const QString line = key + u'=' + value;
    if (location.keyLine >= 0) {
        m_lines[location.keyLine] = line;
    } else if (location.sectionLine >= 0) {
        // Inserts right after the header when the section holds no non-blank line.
        m_lines.insert(std::max(location.sectionEnd, location.sectionLine + 1), line);
    } else {
        // Keeps a blank line between the previous content and the new section.
        if (!m_lines.isEmpty() && !m_lines.back().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        m_lines.append(line);
    }
}

void IniFile::save(const QString& path) const
{
    // Always encodes as UTF-8, so a file read as Latin-1 is written back as UTF-8, which decode
    // then reads as such.
    AtomicFile::writeWhole(path, (m_lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
}

}  // namespace core

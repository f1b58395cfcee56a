#include "AtomicFile.h"

#include "Error.h"
#include "Platform.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace core {
namespace {

// Small writes (the PDF writer writes a few bytes at a time) are gathered up to this
// size before they reach the disk.
constexpr qint64 BufferSize = 256 * 1024;

// The scratch file of QSaveFile: unnamed where the file system allows it, so a program
// killed while writing leaves nothing behind; written unbuffered, so a failing write
// is seen at once, with the system's own reason.
class DiskScratchFile : public ScratchFile {
public:
    explicit DiskScratchFile(const QString& path) : m_file(path) {}

    bool open() override { return check(m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)); }
    qint64 write(const char* data, qint64 size) override
    {
        const qint64 written = m_file.write(data, size);
        check(written == size);
        return written;
    }
    bool flush() override { return check(m_file.flush()); }
    bool commit() override { return check(m_file.commit()); }
    QString failure() const override
    {
        const QString cause = platform::fileFailureCause(m_systemError);
        return cause.isEmpty() ? m_file.errorString() : cause;
    }

private:
    bool check(bool ok)
    {
        if (!ok && m_systemError == 0)
            m_systemError = platform::lastSystemError();
        return ok;
    }

    QSaveFile m_file;
    int m_systemError = 0;
};

}  // namespace

std::unique_ptr<ScratchFile> ScratchFile::beside(const QString& path)
{
    return std::make_unique<DiskScratchFile>(path);
}

AtomicFile::AtomicFile(const QString& path) : AtomicFile(path, ScratchFile::beside(path))
{}

AtomicFile::AtomicFile(const QString& path, std::unique_ptr<ScratchFile> scratch)
    : m_path(path), m_existed(QFile::exists(path)), m_scratch(std::move(scratch))
{}

AtomicFile::~AtomicFile() = default;

bool AtomicFile::open(OpenMode mode)
{
    if (!m_scratch->open()) {
        fail();
        return false;
    }
    return QIODevice::open(mode);
}

qint64 AtomicFile::writeData(const char* data, qint64 size)
{
    if (m_failed)
        return -1;
    m_buffer.append(data, size);
    if (m_buffer.size() >= BufferSize)
        writeBuffer();
    return m_failed ? -1 : size;
}

void AtomicFile::writeBuffer()
{
    if (!m_failed && !m_buffer.isEmpty() && m_scratch->write(m_buffer.constData(), m_buffer.size()) != m_buffer.size())
        fail();
    m_buffer.clear();
}

void AtomicFile::fail()
{
    if (!m_failed)
        m_failure = m_scratch->failure();
    m_failed = true;
}

void AtomicFile::commit()
{
    writeBuffer();
    if (!m_failed && !m_scratch->flush())
        fail();
    if (!m_failed && !m_scratch->commit())
        fail();
    QIODevice::close();
    if (m_failed) {
        m_scratch.reset();  // removes the scratch file
        throw Error(failureMessage());
    }
}

QString AtomicFile::failureMessage() const
{
    QString message = u"Não foi possível gravar o arquivo \"%1\": %2."_s.arg(m_path, m_failure);
    if (m_existed)
        message += u" O arquivo anterior não foi alterado."_s;
    return message;
}

void AtomicFile::writeWhole(const QString& path, const QByteArray& bytes)
{
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(file.failureMessage());
    file.write(bytes);
    file.commit();
}

}  // namespace core

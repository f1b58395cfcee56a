#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

namespace core {

// Where the new contents of a file wait until they are whole.
class ScratchFile {
public:
    virtual ~ScratchFile() = default;  // a scratch file never committed goes with it

    // Opens the scratch file beside the destination.
    virtual bool open() = 0;
    // Writes all of `size` bytes; anything less is a failure.
    virtual qint64 write(const char* data, qint64 size) = 0;
    virtual bool flush() = 0;
    // Closes the scratch file and puts it in the destination's place in one step.
    virtual bool commit() = 0;
    // Why the last step failed, as the user reads it ("disco cheio").
    virtual QString failure() const = 0;

    // The scratch file of the real disk.
    static std::unique_ptr<ScratchFile> beside(const QString& path);
};

// A file written whole or not at all. Writers (the PDF writer, a data packet) write into
// it as into any device; commit() puts the new contents in the file's place. Any
// failure on the way (a short write, a failed flush, a failed close) is kept and
// reported by commit(); the file keeps its earlier contents byte for byte and the
// scratch file is removed.
class AtomicFile : public QIODevice {
public:
    explicit AtomicFile(const QString& path);
    AtomicFile(const QString& path, std::unique_ptr<ScratchFile> scratch);
    ~AtomicFile() override;

    const QString& path() const { return m_path; }
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // Throws core::Error: "Não foi possível gravar o arquivo "..."": the cause.
    void commit();
    // The error of a failed open() or commit().
    QString failureMessage() const;

    // The whole contents at once; throws as commit() does.
    static void writeWhole(const QString& path, const QByteArray& bytes);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void writeBuffer();
    void fail();

    QString m_path;
    bool m_existed;
    std::unique_ptr<ScratchFile> m_scratch;
    QByteArray m_buffer;
    QString m_failure;
    bool m_failed = false;
};

}  // namespace core

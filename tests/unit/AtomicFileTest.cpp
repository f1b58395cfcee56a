#include "core/AtomicFile.h"
#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Earlier = "%PDF-1.4 assinado pelo contador\n%%EOF\n";

// A disk that takes `room` bytes and then fails at the step the case names; what it
// took is kept so the test can tell whether the scratch file would remain.
struct FailingDisk {
    enum class Step { Write, Flush, Close, None };
    Step failsAt = Step::None;
    qint64 room = 0;
    QByteArray taken;
    bool committed = false;
    bool removed = false;
};

class FailingScratch : public core::ScratchFile {
public:
    explicit FailingScratch(FailingDisk& disk) : m_disk(disk) {}
    ~FailingScratch() override { m_disk.removed = !m_disk.committed; }

    bool open() override { return true; }
    qint64 write(const char* data, qint64 size) override
    {
        qint64 accepted = size;
        if (m_disk.failsAt == FailingDisk::Step::Write)
            accepted = std::min(size, m_disk.room - m_disk.taken.size());
        m_disk.taken.append(data, accepted);
        return accepted;
    }
    bool flush() override { return m_disk.failsAt != FailingDisk::Step::Flush; }
    bool commit() override
    {
        m_disk.committed = m_disk.failsAt != FailingDisk::Step::Close;
        return m_disk.committed;
    }
    QString failure() const override { return u"disco cheio"_s; }

private:
    FailingDisk& m_disk;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<ausente>");
}

}  // namespace

// A short write, a failed flush and a failed close each leave the earlier file byte for
// byte, remove the scratch file and name the file and the cause; the writer is told as
// soon as a write fails, so it stops early.
TEST(AtomicFile, AnyFailedStepKeepsTheEarlierFileAndSaysWhy)
{
    const struct {
        const char* name;
        FailingDisk::Step step;
        qint64 room;
    } cases[] = {
        {"short write after 300 KB", FailingDisk::Step::Write, 300 * 1024},
        {"nothing written at all", FailingDisk::Step::Write, 0},
        {"failed flush", FailingDisk::Step::Flush, 0},
        {"failed close", FailingDisk::Step::Close, 0},
    };
    const QByteArray block(1024, 'x');
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"13-1-03.pdf"_s);
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(Earlier);
        earlier.close();

        FailingDisk disk;
        disk.failsAt = c.step;
        disk.room = c.room;
        auto file = std::make_unique<core::AtomicFile>(path, std::make_unique<FailingScratch>(disk));
        ASSERT_TRUE(file->open(QIODevice::WriteOnly)) << c.name;
        qint64 refusedAt = -1;
        for (int i = 0; i < 2048 && refusedAt < 0; ++i)
            if (file->write(block) < 0)
                refusedAt = i;
        try {
            file->commit();
            ADD_FAILURE() << c.name << ": reported success";
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(),
                      u"Não foi possível gravar o arquivo \""_s + path
                          + u"\": disco cheio. O arquivo anterior não foi alterado."_s)
                << c.name;
        }
        EXPECT_TRUE(disk.removed) << c.name;
        EXPECT_EQ(contents(path), Earlier) << c.name;
        if (c.step == FailingDisk::Step::Write)
            EXPECT_GE(refusedAt, 0) << c.name << ": the writer was never told";
        else
            EXPECT_EQ(disk.taken.size(), 2048 * 1024) << c.name;
    }
}

// On the real disk: the new contents take the file's place, nothing else is left in the
// folder, and a folder that does not exist is named as the cause.
TEST(AtomicFile, RealDiskReplacesTheFileAndLeavesNoScratch)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"MVIN14.XML"_s);
    core::AtomicFile::writeWhole(path, "antes");
    core::AtomicFile::writeWhole(path, "depois");
    EXPECT_EQ(contents(path), QByteArray("depois"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"MVIN14.XML"_s});

    const QString missing = folder.filePath(u"SEM_PASTA/MVIN14.XML"_s);
    try {
        core::AtomicFile::writeWhole(missing, "x");
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), u"Não foi possível gravar o arquivo \""_s + missing + u"\": a pasta não existe."_s);
    }
}

#include "AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Earlier = "%PDF-1.4 assinado\n%%EOF\n";

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool privateMountsAvailable()
{
    return app_testing::runProgram(u"unshare"_s, {u"-m"_s, u"true"_s}, 10000).exitCode == 0;
}

}  // namespace

// The output folder on a full file system (a 1 MB tmpfs of a private mount namespace,
// filled up): the run fails and says which file and why, the earlier PDF keeps its
// bytes and no scratch file is left beside it.
TEST(OutputFiles, FullDiskKeepsTheEarlierPdfAndFailsTheRun)
{
    if (!privateMountsAvailable())
        GTEST_SKIP() << "no private mount namespaces here (unshare -m needs root): the full disk is not simulated";
    const app_testing::ProgramInstallation installation;
    QTemporaryDir mountPoint;
    const QString script = uR"(
mount -t tmpfs -o size=1024k tmpfs "$1" || exit 99
printf '%s' "$3" > "$1/13-1-03.pdf"
head -c 2M /dev/zero > "$1/cheio" 2>/dev/null
"$2" --gerar 13/1 --mes 3 --saida "$1"
echo "exit=$?" >&2
ls -A "$1" >&2
echo "conteudo:" >&2
cat "$1/13-1-03.pdf" >&2
)"_s;
    const app_testing::ProgramRun run =
        app_testing::runProgram(u"unshare"_s,
                                {u"-m"_s, u"--propagation"_s, u"private"_s, u"sh"_s, u"-c"_s, script, u"sh"_s,
                                 mountPoint.path(), installation.program(), QString::fromLatin1(Earlier)});
    ASSERT_TRUE(run.finished);
    ASSERT_NE(run.exitCode, 99) << "tmpfs could not be mounted: " << run.err.toStdString();
    const QString pdf = mountPoint.path() + u"/13-1-03.pdf"_s;
    EXPECT_EQ(run.out, QString()) << "the path of a file not written was printed";
    EXPECT_TRUE(run.err.contains(u"Não foi possível gravar o arquivo \""_s + pdf
                                 + u"\": disco cheio. O arquivo anterior não foi alterado."_s))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"\nexit=1\n13-1-03.pdf\ncheio\nconteudo:\n"_s + QString::fromLatin1(Earlier)))
        << run.err.toStdString();
}

// A run killed outright (SIGKILL) while writing leaves at most scratch files; the next
// run in the folder removes them: only names of that pattern, and only those no
// running program holds (here, one this test keeps open).
TEST(OutputFiles, NextRunRemovesTheScratchFilesOfAKilledRun)
{
    const app_testing::ProgramInstallation installation(app_testing::YearData::Demo);
    QTemporaryDir output;
    QProcess killed;
    killed.start(installation.program(),
                 {u"--todos"_s, u"--mes"_s, u"12"_s, u"--sim-anual"_s, u"--saida"_s, output.path()});
    ASSERT_TRUE(killed.waitForReadyRead(120000));
    QThread::msleep(300);
    killed.kill();
    killed.waitForFinished();

    const QString orphan = output.filePath(u"13-1-12.pdf.IgeaYc"_s);
    const QString held = output.filePath(u"13-5-12.pdf.Ab12Cd"_s);
    const QString notOurs = output.filePath(u"relatorio.pdf.Xy12Ab"_s);
    for (const QString& path : {orphan, held, notOurs})
        writeFile(path, "%PDF-1.4 pela metade");
    QFile holding(held);
    ASSERT_TRUE(holding.open(QIODevice::ReadOnly));

    const app_testing::ProgramRun next =
        installation.start({u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"12"_s, u"--saida"_s, output.path()});
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
    QStringList scratch = QDir(output.path()).entryList({u"*.pdf.*"_s}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(scratch, (QStringList{u"13-5-12.pdf.Ab12Cd"_s, u"relatorio.pdf.Xy12Ab"_s}));
}

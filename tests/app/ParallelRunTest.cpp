#include "AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using app_testing::pdfText;
using app_testing::ProgramInstallation;
using app_testing::ProgramRun;
using app_testing::YearData;

namespace {

// Allocations without their kind of credit and advances whose accounted total is out
// of step with their documents: Anexo 18 and Anexo 08 put them right in the database
// before they read it.
const QString OutOfStepRows = uR"(
    UPDATE DESDIS SET CREDITO = NULL WHERE EXTRA = 'N';
    UPDATE DESPESAD SET TOTALPRESTACAO = 0)"_s;

const QString RowsAnexos18And08Write = u"SELECT FICHA, CREDITO FROM DESDIS ORDER BY FICHA"_s;
const QString AdvancesAnexo08Writes = u"SELECT PKEMP, TOTALPRESTACAO FROM DESPESAD ORDER BY PKEMP"_s;

struct PackageRun {
    ProgramRun run;
    QTemporaryDir output;
};

void runDecemberPackage(const ProgramInstallation& installation, int workers, PackageRun& package)
{
    package.run = installation.start({u"--todos"_s, u"--mes"_s, u"12"_s, u"--trabalhadores"_s, QString::number(workers),
                                      u"--saida"_s, package.output.path()});
}

}  // namespace

// The December package, annual statements and all, on two workers: the same PDFs, page
// for page, the same lines in the same order, and the same rows written by the
// statements that write to the accounting database, as on one worker.
TEST(ParallelRun, TwoWorkersGiveWhatOneWorkerGives)
{
    const ProgramInstallation sequential(YearData::Demo);
    const ProgramInstallation parallel(YearData::Demo);
    for (const ProgramInstallation* installation : {&sequential, &parallel})
        installation->run(OutOfStepRows);

    PackageRun one, two;
    runDecemberPackage(sequential, 1, one);
    runDecemberPackage(parallel, 2, two);

    ASSERT_TRUE(one.run.finished && two.run.finished);
    EXPECT_EQ(one.run.exitCode, 0) << one.run.err.toStdString();
    EXPECT_EQ(two.run.exitCode, 0) << two.run.err.toStdString();
    EXPECT_EQ(QString(two.run.out).replace(two.output.path(), u"DIR"_s),
              QString(one.run.out).replace(one.output.path(), u"DIR"_s));
    EXPECT_EQ(two.run.err, one.run.err);
    const QStringList files = QDir(one.output.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(files.contains(u"13-18-12.pdf"_s) && files.contains(u"13-8-12.pdf"_s))
        << files.join(u' ').toStdString();
    EXPECT_EQ(QDir(two.output.path()).entryList(QDir::Files, QDir::Name), files);
    for (const QString& file : files)
        EXPECT_EQ(pdfText(QDir(two.output.path()).filePath(file)), pdfText(QDir(one.output.path()).filePath(file)))
            << file.toStdString();

    for (const QString& sql : {RowsAnexos18And08Write, AdvancesAnexo08Writes})
        EXPECT_EQ(parallel.rows(sql), sequential.rows(sql)) << sql.toStdString();
    EXPECT_EQ(parallel.rows(u"SELECT COUNT(*) FROM DESDIS WHERE EXTRA = 'N' AND CREDITO IS NULL"_s),
              QStringList{u"0"_s});
}

// A statement that fails (its template is no layout) fails the run; the statements
// around it, on the other worker and after it, are produced all the same.
TEST(ParallelRun, FailingStatementFailsTheRunWithoutStoppingTheOthers)
{
    const ProgramInstallation installation;
    const QString templates = QDir(installation.dataFolder()).filePath(u"../RTM"_s);
    ASSERT_TRUE(QDir().mkpath(templates));
    QFile broken(QDir(templates).filePath(u"TCE_MV_05.RTM"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("isto não é um layout");
    broken.close();

    QTemporaryDir output;
    const ProgramRun run = installation.start({u"--gerar"_s, u"13/1,13/5,13/17,13/19"_s, u"--mes"_s, u"3"_s,
                                               u"--trabalhadores"_s, u"2"_s, u"--saida"_s, output.path()});

    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QDir(output.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{u"13-1-03.pdf"_s, u"13-17-03.pdf"_s, u"13-19-03.pdf"_s}));
    EXPECT_TRUE(run.err.contains(u"TCE_MV_05.RTM"_s)) << run.err.toStdString();
    EXPECT_TRUE(
        run.err.endsWith(u"Não gerado: Anexo 05 - Demonstrativo da Evolução e Execução Orçamentária (Mensal)\n"_s))
        << run.err.toStdString();
    const QStringList paths = run.out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(
        paths,
        (QStringList{QDir(output.path()).filePath(u"13-1-03.pdf"_s), QDir(output.path()).filePath(u"13-17-03.pdf"_s),
                     QDir(output.path()).filePath(u"13-19-03.pdf"_s)}));
}

// The number of workers is checked like every other option.
TEST(ParallelRun, WorkersOutOfRangeAreRefused)
{
    const ProgramInstallation installation;
    for (const QString& workers : {u"0"_s, u"dois"_s, u"65"_s}) {
        const ProgramRun run =
            installation.start({u"--gerar"_s, u"13/1"_s, u"--mes"_s, u"3"_s, u"--trabalhadores"_s, workers});
        EXPECT_EQ(run.exitCode, 2) << workers.toStdString();
        EXPECT_TRUE(run.err.contains(u"Informe o número de trabalhadores com --trabalhadores (1 a 64)."_s))
            << run.err.toStdString();
    }
}

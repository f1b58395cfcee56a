/*
 * Runs the program in review mode against one demo installation shared by the whole suite and
 * reads the check lines it prints and the PDF it writes. The fixture builds the installation once,
 * and each test object gets its own empty output folder. The fault test plants SQL, runs the
 * review and takes the SQL out again before asserting, so the shared database is back to clean for
 * the next fault and the next test.
 */
#include "AppTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using app_testing::pdfText;

namespace {

// Splits at every newline, so trailing newlines leave empty items, which only an empty prefix
// would match.
QStringList linesStarting(const QString& out, const QString& start)
{
    QStringList found;
    for (const QString& line : out.split(u'\n'))
        if (line.startsWith(start))
            found << line;
    return found;
}

// One fault planted in a clean year, the check it must make diverge and by how much,
// and how it is taken out again.
struct PlantedFault {
    // Label passed to SCOPED_TRACE, naming the fault in any failure message.
    const char* what;
    // SQL run against the shared installation before the review; may hold several statements
    // separated by semicolons.
    QString plant;
    // SQL that deletes exactly the planted rows, found by their 900001 or 900002 keys.
    QString remove;
    // Appended after the review's own options.
    QStringList arguments;
    // Expected right after "DIVERGE: " and before a colon.
    QString check;
    // Amount as printed, with a decimal comma; accepted with or without a leading minus.
    QString difference;
};

class Review : public ::testing::Test {
protected:
    // Built once per suite, so every test sees whatever an earlier test left in the database.
    static void SetUpTestSuite() { installation = new app_testing::ProgramInstallation(app_testing::YearData::Demo); }
    static void TearDownTestSuite()
    {
        delete installation;
        installation = nullptr;
    }

    app_testing::ProgramRun review(const QStringList& arguments) const
    {
        // The fixed options come first and the caller's after, so --mes arrives last.
        return installation->start(QStringList{u"--conferir"_s, u"--saida"_s, output.path()} + arguments);
    }

    // Inline static, so it needs no definition outside the class; it is null outside the suite.
    static inline app_testing::ProgramInstallation* installation = nullptr;
    // A member, so each test gets a fresh folder and earlier PDFs never satisfy its checks.
    QTemporaryDir output;
};

}  // namespace

// The generated year keeps the books as a municipality keeps them: in March and in
// December (with the annual statements) every check agrees and the page says so.
TEST_F(Review, CleanYearAgreesInMarchAndDecember)
{
    for (const QString& month : {u"3"_s, u"12"_s}) {
        SCOPED_TRACE(month.toStdString());
        const app_testing::ProgramRun run = review({u"--mes"_s, month});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
        EXPECT_TRUE(linesStarting(run.out, u"DIVERGE"_s).isEmpty()) << run.out.toStdString();
        // A clean month must report at least eight agreeing checks, so a review that checked
        // nothing fails here.
        EXPECT_GE(linesStarting(run.out, u"confere: "_s).size(), 8) << run.out.toStdString();
        EXPECT_TRUE(linesStarting(run.out, u"ATENÇÃO"_s).isEmpty()) << run.out.toStdString();
        // The month is zero-padded to two digits: "3" gives CONFERENCIA-03.pdf and "12" gives
        // CONFERENCIA-12.pdf.
        const QString pdf = output.filePath(u"CONFERENCIA-%1.pdf"_s.arg(month.toInt(), 2, 10, QChar(u'0')));
        ASSERT_TRUE(QFile::exists(pdf)) << run.out.toStdString();
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(u"CONFERÊNCIA DOS DEMONSTRATIVOS"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"APLICAÇÕES MÍNIMAS"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"DIVERGE"_s)) << text.toStdString();
    }
}

// Each fault planted in the clean year makes its own check diverge, and no other, by
// the planted amount; the run ends with exit code 4.
TEST_F(Review, EachPlantedFaultDivergesItsOwnCheckByItsAmount)
{
    const PlantedFault faults[] = {
        {"a bank movement without its ledger entry",
         u"INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) "
         u"SELECT 900001, MIN(CONTA), '2016-03-15', 0, 123.45 FROM DESCON WHERE TIPO IS NULL"_s,
         u"DELETE FROM ORDCAI WHERE NUMORD = 900001"_s,
         {u"--mes"_s, u"3"_s},
         u"Bancos: saldo das contas bancárias"_s,
         u"123,45"_s},
        {"a revenue entry without its ledger entry",
         u"INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN, CONTA) "
         u"SELECT 900001, MIN(FICHA), 250.10, '2016-02-10', NULL FROM RECDIS WHERE CODRE STARTING WITH '1'"_s,
         u"DELETE FROM RECEIT WHERE LANCAMENTO = 900001"_s,
         {u"--mes"_s, u"3"_s},
         u"Receita arrecadada até o mês"_s,
         u"250,10"_s},
        {"an alteration missing from the allocations",
         u"INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) "
         u"SELECT 900001, MIN(FICHA), -77.00, '2016-06-10', (SELECT MIN(DECRETO) FROM CADDECRETO), 9 "
         u"FROM DESDIS WHERE EXTRA = 'S'"_s,
         u"DELETE FROM DESALD WHERE LANCAMENTO = 900001"_s,
         {u"--mes"_s, u"12"_s},
         u"Alterações orçamentárias do exercício"_s,
         u"77,00"_s},
        {"a payment outside the budget execution (an allocation without its budgetary mark)",
         u"INSERT INTO DESDIS (FICHA, EXTRA, BALCO, VINGRUPO, VINCODIGO) VALUES (900001, NULL, '325101', '001', '001');"
         u"INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) "
         u"SELECT 900001, 900001, 900001, MIN(CODIF), '2016-03-02', 61.50, 'OR', '001', '001' FROM DESFOR;"
         u"INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (900001, '2016-03-20', 'S');"
         u"INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (900001, 900001, 0, 61.50);"
         u"INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) "
         u"SELECT 900001, MIN(CONTA), 'X00001', 61.50 FROM DESCON WHERE TIPO IS NULL"_s,
         u"DELETE FROM CHEQORD WHERE ORDPG = 900001; DELETE FROM ORDPAGEMP WHERE ORDPG = 900001;"
         u"DELETE FROM ORDPAG WHERE ORDPG = 900001; DELETE FROM DESPES WHERE PKEMP = 900001;"
         u"DELETE FROM DESDIS WHERE FICHA = 900001"_s,
         {u"--mes"_s, u"3"_s},
         u"Pagamentos orçamentários do mês"_s,
         u"61,50"_s},
        {"money moved out of a fund account outside the fund's register",
         u"INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) "
         u"SELECT 900001, MIN(CONTA), '2016-12-05', 88.80, 0 FROM DESCON WHERE TIPO = 'FU';"
         u"INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) "
         u"SELECT 900002, MIN(CONTA), '2016-12-05', 0, 88.80 FROM DESCON WHERE TIPO IS NULL"_s,
         u"DELETE FROM ORDCAI WHERE NUMORD IN (900001, 900002)"_s,
         {u"--mes"_s, u"12"_s},
         u"FUNDEB: saldo das contas do fundo"_s,
         u"88,80"_s},
    };
    for (const PlantedFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Each fault is planted alone, so exactly one check may diverge.
        installation->run(fault.plant);
        const app_testing::ProgramRun run = review(fault.arguments);
        // Removed before any ASSERT can return, so a failing fault never stays behind to disturb
        // the later faults.
        installation->run(fault.remove);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 4) << run.out.toStdString() << run.err.toStdString();
        const QStringList diverging = linesStarting(run.out, u"DIVERGE"_s);
        EXPECT_EQ(diverging.size(), 1) << run.out.toStdString();
        // front() needs a non-empty list; the size mismatch is already reported above.
        if (diverging.isEmpty())
            continue;
        EXPECT_TRUE(diverging.front().startsWith(u"DIVERGE: "_s + fault.check + u':'))
            << diverging.front().toStdString();
        EXPECT_TRUE(diverging.front().endsWith(u"diferença "_s + fault.difference)
                    || diverging.front().endsWith(u"diferença -"_s + fault.difference))
            << diverging.front().toStdString();
    }
}

#include "AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <SheetReader.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The amounts a PDF prints, in reading order, as "1234.50". "Valor (R$ 1,00)" is a
// heading's unit, not an amount.
QStringList pdfAmounts(const QString& path)
{
    static const QRegularExpression amount(u"(?<![\\d.,])-?\\d{1,3}(?:\\.\\d{3})*,\\d{2}(?![\\d,])"_s);
    const QString text = app_testing::pdfText(path).remove(u"R$ 1,00"_s);
    QStringList amounts;
    for (const QRegularExpressionMatch& match : amount.globalMatch(text))
        amounts << match.captured().remove(u'.').replace(u',', u'.');
    return amounts;
}

// The sheet's cells of two decimals, in row order: its amounts (codes and counts printed
// without decimals are left out, as the PDF's are).
QStringList sheetAmounts(const sheet_testing::XlsxSheet& sheet)
{
    QStringList amounts;
    for (const auto& row : sheet.rows)
        for (const sheet_testing::XlsxCell& cell : row)
            if (cell.type == u"n"_s && cell.format.contains(u".00"_s)) {
                const double value = cell.value.toDouble() * (cell.format.contains(u'%') ? 100 : 1);
                amounts << QString::number(value, 'f', 2);
            }
    return amounts;
}

QString firstDifference(const QStringList& printed, const QStringList& held)
{
    const auto [p, h] = std::mismatch(printed.begin(), printed.end(), held.begin(), held.end());
    return u"after %1 equal: printed %2, sheet %3"_s.arg(p - printed.begin())
        .arg(p == printed.end() ? u"-"_s : *p, h == held.end() ? u"-"_s : *h);
}

bool isSubsequence(const QStringList& part, const QStringList& whole)
{
    auto at = whole.begin();
    for (const QString& item : part) {
        at = std::find(at, whole.end(), item);
        if (at == whole.end())
            return false;
        ++at;
    }
    return true;
}

// The managerial analyses also draw their figures as charts: scales, reference lines and
// bars whose values their tables already hold; the sheet has the tables.
bool drawsCharts(const QString& statement)
{
    return statement.startsWith(u"99-"_s);
}

// Runs every statement of the month as PDF and spreadsheet and checks each spreadsheet
// against its PDF: every amount printed is a number of the same value, in the same order.
QString checkEveryStatement(const app_testing::ProgramInstallation& installation, const QString& folder, int month)
{
    const app_testing::ProgramRun run = installation.start(
        {u"--todos"_s, u"--mes"_s, QString::number(month), u"--saida"_s, folder, u"--formato"_s, u"pdf,xlsx"_s});
    if (!run.finished || run.exitCode != 0)
        return u"the run ended with %1: %2"_s.arg(run.exitCode).arg(run.err);
    const QDir dir(folder);
    QStringList pdfs = dir.entryList({u"*.pdf"_s}, QDir::Files, QDir::Name);
    QStringList sheets = dir.entryList({u"*.xlsx"_s}, QDir::Files, QDir::Name);
    for (QString& name : pdfs)
        name.chop(4);
    for (QString& name : sheets)
        name.chop(5);
    if (pdfs != sheets || pdfs.size() < 30)
        return u"PDFs %1, spreadsheets %2"_s.arg(pdfs.join(u' '), sheets.join(u' '));
    QStringList problems;
    for (const QString& statement : pdfs) {
        const sheet_testing::XlsxSheet sheet = sheet_testing::readXlsx(dir.filePath(statement + u".xlsx"_s));
        const QStringList printed = pdfAmounts(dir.filePath(statement + u".pdf"_s));
        const QStringList held = sheetAmounts(sheet);
        const bool agrees = drawsCharts(statement) ? isSubsequence(held, printed) && !held.isEmpty() : held == printed;
        if (!sheet.error.isEmpty() || !agrees)
            problems << u"%1: %2 printed, %3 in the sheet, %4 %5"_s.arg(statement)
                            .arg(printed.size())
                            .arg(held.size())
                            .arg(firstDifference(printed, held), sheet.error);
    }
    return problems.join(u'\n');
}

// The texts of a sheet's cells that are text.
QStringList sheetTexts(const sheet_testing::XlsxSheet& sheet)
{
    QStringList texts;
    for (const auto& row : sheet.rows)
        for (const sheet_testing::XlsxCell& cell : row)
            if (cell.type == u"s"_s)
                texts << cell.value;
    return texts;
}

}  // namespace

// Every statement of a demo year, December with the annual ones and March of an older
// year with its own statements, exports its printed amounts; the fichas of Anexo 05 and
// the units' codes keep their zeros as text, and the accents are intact.
TEST(Spreadsheet, EveryStatementHoldsTheAmountsItsPdfPrints)
{
    for (const auto& [year, month] : {std::pair{2016, 12}, std::pair{2005, 3}}) {
        const app_testing::ProgramInstallation installation(app_testing::YearData::Demo, year);
        QTemporaryDir output;
        const QString problems = checkEveryStatement(installation, output.path(), month);
        EXPECT_TRUE(problems.isEmpty()) << year << ":\n" << problems.toStdString();
        if (year != 2016)
            continue;

        const sheet_testing::XlsxSheet anexo05 = sheet_testing::readXlsx(output.filePath(u"13-5-12.xlsx"_s));
        const QStringList texts = sheetTexts(anexo05);
        static const QRegularExpression code(u"^0\\d{4}$"_s);
        const QStringList codes = texts.filter(code);
        QStringList printedCodes;
        for (const QRegularExpressionMatch& match :
             QRegularExpression(u"(?<![\\d.,])0\\d{4}(?![\\d.,])"_s)
                 .globalMatch(app_testing::pdfText(output.filePath(u"13-5-12.pdf"_s))))
            printedCodes << match.captured();
        printedCodes.removeDuplicates();
        EXPECT_GT(codes.size(), 10);
        for (const QString& printed : printedCodes)
            EXPECT_TRUE(codes.contains(printed)) << printed.toStdString();
        EXPECT_TRUE(texts.contains(u"DEMONSTRATIVO DA EVOLUÇÃO E EXECUÇÃO ORÇAMENTÁRIA"_s));
        EXPECT_TRUE(texts.contains(u"PREFEITURA MUN. SÃO JOSÉ DO VALE"_s));
    }
}

// A statement printed from the user's template exports what the template prints: its
// own heading, the same amounts as its PDF. With --formato xlsx the spreadsheet is the
// only file.
TEST(Spreadsheet, UserTemplateExportsToo)
{
    const app_testing::ProgramInstallation installation(app_testing::YearData::Demo);
    const QString templateFile = installation.templateFolder() + u"TCE_MV_05.RTM"_s;
    QDir().mkpath(installation.templateFolder());
    ASSERT_EQ(installation.start({u"--modelo"_s, u"13/5"_s, templateFile}).exitCode, 0);
    QFile layout(templateFile);
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    QByteArray json = layout.readAll();
    layout.close();
    const QByteArray heading = R"("heading": ["Saldo de", "Dotação"])";
    ASSERT_TRUE(json.contains(heading));
    json.replace(heading, R"("heading": ["Saldo Livre", "do Modelo"])");
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly | QIODevice::Truncate));
    layout.write(json);
    layout.close();

    QTemporaryDir output;
    const app_testing::ProgramRun both = installation.start(
        {u"--gerar"_s, u"13/5"_s, u"--mes"_s, u"3"_s, u"--saida"_s, output.path(), u"--formato"_s, u"pdf,xlsx"_s});
    ASSERT_EQ(both.exitCode, 0) << both.err.toStdString();
    EXPECT_TRUE(app_testing::pdfText(output.filePath(u"13-5-03.pdf"_s)).contains(u"Saldo Livre"_s));
    const sheet_testing::XlsxSheet sheet = sheet_testing::readXlsx(output.filePath(u"13-5-03.xlsx"_s));
    EXPECT_TRUE(sheetTexts(sheet).contains(u"Saldo Livre\ndo Modelo"_s))
        << sheetTexts(sheet).join(u" | ").toStdString();
    const QStringList held = sheetAmounts(sheet);
    EXPECT_GT(held.size(), 100);
    EXPECT_EQ(held, pdfAmounts(output.filePath(u"13-5-03.pdf"_s)));

    QTemporaryDir only;
    const app_testing::ProgramRun sheetOnly = installation.start(
        {u"--gerar"_s, u"13/5"_s, u"--mes"_s, u"3"_s, u"--saida"_s, only.path(), u"--formato"_s, u"xlsx"_s});
    EXPECT_EQ(sheetOnly.exitCode, 0) << sheetOnly.err.toStdString();
    EXPECT_EQ(sheetOnly.out, only.filePath(u"13-5-03.xlsx"_s) + u'\n');
    EXPECT_EQ(QDir(only.path()).entryList(QDir::Files), QStringList{u"13-5-03.xlsx"_s});
    EXPECT_EQ(sheet_testing::readXlsx(only.filePath(u"13-5-03.xlsx"_s)).lines(), sheet.lines());
}

#include "LayoutBuilders.h"

#include <report/DatasetPipeline.h>
#include <report/LayoutFile.h>
#include <report/PreviewWindow.h>
#include <report/ReportEngine.h>
#include <report/SheetRecording.h>
#include <report/XlsxExporter.h>

#include <core/Error.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <SheetReader.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace report;
using namespace report::test;

namespace {

// Expenses of two organs: fichas that are codes with zeros, accounts with dots, amounts
// up to the largest the statements print, a rate printed with "%" (one a ratio that prints
// as 21,41% though its value converted to four decimals would round to 21,42) and a date.
core::Dataset expenses()
{
    return table(
        u"despesas"_s,
        {text(u"ORGAO"_s),
         text(u"NORGAO"_s),
         {u"FICHA"_s, core::FieldType::Integer, 0, 0, false},
         text(u"CONTA"_s),
         money(u"MES"_s),
         money(u"ACUMULADO"_s),
         {u"TAXA"_s, core::FieldType::Double, 0, 0, false},
         {u"DATA"_s, core::FieldType::Date, 0, 0, false}},
        {{u"02"_s, u"SECRETARIA DE EDUCAÇÃO"_s, 292, u"1721.01.05.05"_s, cents(99999999999999), cents(123456), 12.5,
          QDate(2016, 3, 31)},
         {u"02"_s, u"SECRETARIA DE EDUCAÇÃO"_s, 7, u"3.3.90.30.00"_s, cents(1), cents(-5050), -0.125,
          QDate(2016, 3, 1)},
         {u"03"_s, u"SECRETARIA DE SAÚDE"_s, 10, u"3.1.90.11.00"_s, cents(0), cents(2), 21.414999999, QDate()}});
}

// The layout of fixtures/sheet-export.json bound to the expenses, with a statement's own
// text for the balance: an amount it formatted itself.
struct ExpenseReport {
    core::Dataset data = expenses();
    DatasetPipeline pipeline{u"despesas"_s, data};
    ReportEngine engine{LayoutFile::load(Fixtures + u"/sheet-export.json"_s)};

    ExpenseReport()
    {
        engine.addPipeline(pipeline);
        engine.onBeforePrint(u"saldo"_s, [](ElementPrint& print) { print.text = u"1.234,56"_s; });
    }
};

const QStringList ExpectedLines = {
    u"A1:PREFEITURA MUNICIPAL DE SÃO JOSÉ DO VALE | F1:Março/2016"_s,
    u"A2:Ficha | B2:Conta | C2:Despesa Empenhada – No Mês | D2:Despesa Empenhada – Até o Mês | E2:Aplicação\\n% | "
    u"F2:Data do\\nPagamento"_s,
    u"A3:02 | B3:SECRETARIA DE EDUCAÇÃO"_s,
    u"A4:00292 | B4:1721.01.05.05 | C4=999999999999.99 [#,##0.00] | D4=1234.56 [#,##0.00] | E4=0.125 [#,##0.00%] | "
    u"F4@2016-03-31 [dd/mm/yyyy]"_s,
    u"A5:00007 | B5:3.3.90.30.00 | C5=0.01 [#,##0.00] | D5=-50.5 [#,##0.00] | E5=-0.0013 [#,##0.00%] | "
    u"F5@2016-03-01 [dd/mm/yyyy]"_s,
    u"A6:03 | B6:SECRETARIA DE SAÚDE"_s,
    u"A7:00010 | B7:3.1.90.11.00 | C7=0 [#,##0.00] | D7=0.02 [#,##0.00] | E7=0.2141 [#,##0.00%]"_s,
    u"A8:TOTAL GERAL | C8=1000000000000 [#,##0.00] | D8=1184.08 [#,##0.00]"_s,
    u"A9:Saldo a aplicar | C9=1234.56 [#,##0.00]"_s,
};

}  // namespace

// The sheet holds what the pages print, in their order: the title row without the page
// number, the headings as one row (a heading over two columns joined to each), every
// group heading, row and total. Amounts are numbers of the printed value (the largest
// exact, a total the printed total, an amount a statement wrote itself too), the rate a
// percentage of the printed rate ("-0,13%", not -0.125 %; "21,41%"), the date a date,
// fichas and accounts text with their zeros and dots; the headings stay in view and
// filter the rows, and the columns are wide enough for their figures and heading words.
TEST(SheetExport, HoldsThePrintedFiguresAsNumbersAndCodesAsText)
{
    // Beside the pages of a PDF, or alone without pages: the same sheet.
    const std::pair<const char*, std::function<void(ExpenseReport&, XlsxExporter&)>> ways[] = {
        {"with the pages",
         [](ExpenseReport& report, XlsxExporter& sheet) {
             EXPECT_EQ(report.engine.stream([](Page&&) {}, nullptr, &sheet), 1);
         }},
        {"alone", [](ExpenseReport& report, XlsxExporter& sheet) { report.engine.tabulate(sheet); }},
    };
    for (const auto& [way, write] : ways) {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"despesas.xlsx"_s);
        ExpenseReport report;
        XlsxExporter sheet(path, u"Anexo 05"_s, report.engine.layout());
        write(report, sheet);
        sheet.finish();

        const sheet_testing::XlsxSheet read = sheet_testing::readXlsx(path);
        ASSERT_TRUE(read.error.isEmpty()) << way << ' ' << read.error.toStdString();
        EXPECT_EQ(read.sheets, 1) << way;
        EXPECT_EQ(read.name, u"Anexo 05"_s) << way;
        EXPECT_EQ(read.lines(), ExpectedLines) << way;
        EXPECT_EQ(read.freeze, u"A3"_s) << way;
        EXPECT_EQ(read.filter, u"A2:F9"_s) << way;
        // No figure shows as "####", no heading breaks inside a word.
        EXPECT_GE(read.widths.at(u"C"_s), QStringLiteral("999.999.999.999,99").size()) << way;
        EXPECT_GE(read.widths.at(u"F"_s), QStringLiteral("Pagamento").size()) << way;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"despesas.xlsx"_s}) << way;
    }
}

// The preview records the values as it lays the pages out and exports the same sheet
// under the PDF's name with ".xlsx".
TEST(SheetExport, PreviewExportsTheSameSheet)
{
    QTemporaryDir folder;
    ExpenseReport report;
    SheetRecording recording(report.engine.layout());
    PreviewWindow preview(report.engine.run(nullptr, &recording), u"Anexo 05"_s);
    preview.setSuggestedFileName(u"Anexo 05 - 03-2016.pdf"_s);
    preview.setSheet(std::move(recording));

    EXPECT_EQ(preview.suggestedSheetName(), u"Anexo 05 - 03-2016.xlsx"_s);
    const QString path = folder.filePath(preview.suggestedSheetName());
    preview.saveAsSpreadsheet(path);
    EXPECT_EQ(sheet_testing::readXlsx(path).lines(), ExpectedLines);
}

// A spreadsheet replaces the earlier one whole or not at all: a run that fails midway
// leaves the earlier file as it was and no scratch file beside it; a file that cannot be
// written says which and why.
TEST(SheetExport, FailureKeepsTheEarlierFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"13-5-03.xlsx"_s);
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("anterior");
    }
    {
        ExpenseReport report;
        XlsxExporter sheet(path, u"Anexo 05"_s, report.engine.layout());
        EXPECT_THROW(report.engine.stream([](Page&&) { throw core::Cancelled(); }, nullptr, &sheet), core::Cancelled);
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("anterior"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"13-5-03.xlsx"_s});

    const QString unwritable = path + u"/planilha.xlsx"_s;  // under a file, not a folder
    ExpenseReport report;
    XlsxExporter sheet(unwritable, u"Anexo 05"_s, report.engine.layout());
    report.engine.stream([](Page&&) {}, nullptr, &sheet);
    try {
        sheet.finish();
        ADD_FAILURE() << "no error";
    } catch (const core::Error& error) {
        EXPECT_TRUE(error.message().startsWith(u"Não foi possível gravar o arquivo \""_s + unwritable + u"\": "_s))
            << error.message().toStdString();
    }
}

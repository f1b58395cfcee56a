// Time and peak memory to lay out and write a 1,000-page report of a 10-column statement
// (code, name and eight amounts; a group per class with totals; "Página N de M") as a PDF
// or as a spreadsheet (XLSX), the pages going to the PDF as the engine lays them out; the
// spreadsheet alone lays out no pages, its rows written as the bands are laid out.
// Goals on the project's 2-core machine: 1,000 pages in under 3 s with a peak under
// 150 MB, and memory flat in the page count (in the row count for the spreadsheet). Run
// it at 64000 and at 128000 rows: the memory the report takes beyond its data must stay
// about the same at 2,000 pages.
//   report_bench [rows] [pdf|xlsx] [file]   (default 64,000 rows, about 1,000 pages, to a
//                                            PDF; the file is kept at `file` when given,
//                                            for looking at it)
#include "core/Dataset.h"
#include "report/DatasetPipeline.h"
#include "report/LayoutFile.h"
#include "report/PdfExporter.h"
#include "report/ReportEngine.h"
#include "report/XlsxExporter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

const QStringList Amounts = {u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s, u"A7"_s, u"A8"_s};

QString element(const QString& kind, const QString& name, double x, double width, const QString& extra)
{
    return u"{\"element\": \""_s + kind + u"\", \"name\": \""_s + name + u"\", \"x\": "_s + QString::number(x)
        + u", \"y\": 0, \"width\": "_s + QString::number(width) + u", \"height\": 4"_s + extra + u"}"_s;
}

QByteArray layoutJson()
{
    QStringList detail = {element(u"field"_s, u"codigo"_s, 0, 18, u", \"field\": \"CODIGO\""_s),
                          element(u"field"_s, u"nome"_s, 19, 50, u", \"field\": \"NOME\""_s)};
    QStringList totals = {element(u"label"_s, u"rotulo"_s, 19, 50, u", \"text\": \"TOTAL DA CLASSE\""_s)};
    double x = 70;
    for (const QString& amount : Amounts) {
        const QString money = u", \"mask\": \"#,0.00;-#,0.00\", \"align\": \"right\""_s;
        detail.append(element(u"field"_s, amount, x, 16.5, u", \"field\": \""_s + amount + u"\""_s + money));
        totals.append(element(u"total"_s, u"t"_s + amount, x, 16.5,
                              u", \"field\": \""_s + amount + u"\", \"over\": \"classe\""_s + money));
        x += 17;
    }
    const QString json = uR"({"format": "veror-layout", "formatVersion": 1, "title": "Benchmark", "pipeline": "linhas",
 "groups": [{"name": "classe", "field": "CLASSE"}],
 "bands": [
  {"band": "pageHeader", "name": "cabecalho", "height": 10, "elements": [
    {"element": "label", "name": "titulo", "x": 0, "y": 0, "width": 120, "height": 5, "text": "DEMONSTRATIVO DE TESTE"},
    {"element": "variable", "name": "pagina", "variable": "pageNOfM", "x": 150, "y": 0, "width": 50, "height": 5, "align": "right"}]},
  {"band": "detail", "name": "detalhe", "height": 4, "elements": [)"_s
        + detail.join(u", "_s) + uR"(]},
  {"band": "groupFooter", "name": "rodape", "group": "classe", "height": 4, "elements": [)"_s
        + totals.join(u", "_s) + uR"(]}]})"_s;
    return json.toUtf8();
}

// A figure of /proc/self/status in megabytes: VmHWM (peak) or VmRSS (now).
long memoryMb(const QByteArray& figure)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(figure + ':'))
            return line.mid(figure.size() + 1).trimmed().split(' ').front().toLong() / 1024;
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 64000;

    std::vector<core::FieldDef> fields = {{u"CLASSE"_s, core::FieldType::Integer},
                                          {u"CODIGO"_s, core::FieldType::String, 10},
                                          {u"NOME"_s, core::FieldType::String, 50}};
    for (const QString& amount : Amounts)
        fields.push_back({amount, core::FieldType::Decimal, 15, 2});
    core::Dataset table(u"linhas"_s, fields);
    for (int row = 0; row < rows; ++row) {
        table.appendRow();
        table.setValue(0, row / 500);
        table.setValue(1, QString::number(100000 + row));
        table.setValue(2, u"CONTA DE TESTE NÚMERO "_s + QString::number(row));
        for (int a = 0; a < Amounts.size(); ++a)
            table.setValue(3 + a, core::Decimal(static_cast<std::int64_t>(row) * 1237 % 99999999 - 5000000 * a, 2));
    }

    const long dataMb = memoryMb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    report::ReportEngine engine(report::LayoutFile::parse(layoutJson(), u"benchmark"_s));
    report::DatasetPipeline pipeline(u"linhas"_s, table);
    engine.addPipeline(pipeline);
    const bool spreadsheet = argc > 2 && QByteArray(argv[2]) == "xlsx";
    QTemporaryDir folder;
    const QString path =
        argc > 3 ? QString::fromLocal8Bit(argv[3]) : folder.filePath(spreadsheet ? u"bench.xlsx"_s : u"bench.pdf"_s);
    int pages = 0;
    if (spreadsheet) {
        report::XlsxExporter sheet(path, u"Benchmark"_s, engine.layout());
        engine.tabulate(sheet);
        sheet.finish();
    } else {
        report::PdfExporter pdf(path, u"Benchmark"_s);
        pages = engine.stream([&](report::Page&& page) { pdf.add(std::move(page)); });
        pdf.finish();
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const long peakMb = memoryMb("VmHWM");

    const QString size = spreadsheet ? u"%1 rows"_s.arg(rows) : u"%1 rows, %2 pages"_s.arg(rows).arg(pages);
    QTextStream(stdout) << size << u": "_s << QString::number(seconds, 'f', 2)
                        << (spreadsheet ? u" s with the spreadsheet ("_s : u" s with the PDF ("_s)
                        << QString::number(cpuSeconds, 'f', 2) << u" s of CPU; goal: under 3 s for 1,000 pages), "_s
                        << u"peak memory "_s << peakMb << u" MB (goal: under 150 MB), of which "_s << peakMb - dataMb
                        << u" MB beyond the data (goal: about the same at 2,000 pages)\n"_s;
    return 0;
}

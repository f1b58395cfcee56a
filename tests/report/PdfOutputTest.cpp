#include "LayoutBuilders.h"

#include <report/DatasetPipeline.h>
#include <report/LayoutFile.h>
#include <report/PageTextDump.h>
#include <report/PdfExporter.h>
#include <report/PrinterOutput.h>
#include <report/RecordPipeline.h>
#include <report/ReportEngine.h>
#include <report/TextMeasure.h>

#include <core/Error.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace report;
using namespace report::test;

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext -layout spreads columns with runs of blanks; one blank is enough to compare.
QStringList pdfPages(const QString& pdf)
{
    QStringList pages = run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).split(u'\f');
    for (QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split(u'\n'))
            if (const QString simple = line.simplified(); !simple.isEmpty())
                lines << simple;
        page = lines.join(u'\n');
    }
    while (!pages.isEmpty() && pages.back().isEmpty())
        pages.removeLast();
    return pages;
}

// A small trial balance: three classes of 25 accounts each, with amounts that make the
// class totals easy to check by hand.
core::Dataset trialBalance()
{
    std::vector<core::FieldDef> fields{text(u"ORDEM"_s), text(u"balco"_s), text(u"Nome_Conta"_s)};
    for (const char16_t* name : {u"DevAnt", u"CreAnt", u"DevMov", u"CreMov", u"DevSal", u"CreSal"})
        fields.push_back(money(QString::fromUtf16(name)));
    core::Dataset data(u"balancete"_s, fields);
    for (int c = 1; c <= 3; ++c) {
        for (int i = 1; i <= 25; ++i) {
            const core::Decimal previous = cents(1000 * c + i), movement = cents(150 * i);
            data.appendRow();
            data.setValue(0, QString::number(c));
            data.setValue(1, u"%1.1.1.%2"_s.arg(c).arg(i, 2, 10, QChar(u'0')));
            data.setValue(2, u"Conta %1.%2"_s.arg(c).arg(i));
            data.setValue(3, previous);
            data.setValue(4, cents(0));
            data.setValue(5, movement);
            data.setValue(6, cents(0));
            data.setValue(7, previous + movement);
            data.setValue(8, cents(0));
        }
    }
    return data;
}

// Runs `use` on the engine of the trial balance over `data`, its captions filled in.
template <typename Use>
auto onTrialBalance(core::Dataset& data, Use use)
{
    DatasetPipeline pipeline(u"balancete"_s, data);
    RecordPipeline observation = RecordPipeline::observation(u"Saldos conferidos com o razão analítico."_s);
    ReportEngine engine(LayoutFile::load(Fixtures + u"/ledger.json"_s));
    engine.addPipeline(pipeline);
    engine.addPipeline(observation);
    const std::pair<QString, QString> captions[] = {
        {u"P"_s, u"PREFEITURA MUNICIPAL DE EXEMPLO"_s},  {u"PMES"_s, u"Março/2016"_s},
        {u"cidade"_s, u"MARUVA, 31 de março de 2016"_s}, {u"nome1"_s, u"FULANO DE TAL"_s},
        {u"cargo1"_s, u"Prefeito Municipal"_s},          {u"nome2"_s, u"BELTRANO DA SILVA"_s},
        {u"cargo2"_s, u"Contador CRC 1234"_s},
    };
    for (const auto& [name, caption] : captions)
        engine.onBeforePrint(name, [caption](ElementPrint& e) { e.text = caption; });
    return use(engine);
}

std::vector<Page> trialBalancePages(core::Dataset& data)
{
    return onTrialBalance(data, [](ReportEngine& engine) { return engine.run(); });
}

TEST(PdfOutput, TrialBalanceReadsBackAsLaidOut)
{
    core::Dataset data = trialBalance();
    const std::vector<Page> pages = trialBalancePages(data);
    ASSERT_EQ(pages.size(), 2u);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"balancete-amostra.pdf"_s);
    PdfExporter::write(pages, pdf, u"Razão de Teste"_s);

    const QStringList text = pdfPages(pdf);
    ASSERT_EQ(text.size(), 2);
    const QStringList first = text[0].split(u'\n');
    EXPECT_EQ(first.mid(0, 5),
              (QStringList{u"RAZÃO DE TESTE Página 1 de 2"_s, u"PREFEITURA MUNICIPAL DE EXEMPLO Março/2016"_s,
                           u"Contas Saldos Anteriores Movimento Saldos Atuais"_s,
                           u"Código Nome da Conta Devedores Credores Débito Crédito Devedores Credores"_s,
                           u"1.1.1.01 Conta 1.1 10,01 1,50 11,51"_s}));
    // Class 1: 25 accounts of 10,00 + i cents before, 1,50 × i in the month.
    EXPECT_TRUE(first.contains(u"TOTAL DO SISTEMA 253,25 0,00 487,50 0,00 740,75 0,00"_s)) << text[0].toStdString();
    EXPECT_TRUE(first.contains(u"TOTAL DO SISTEMA 503,25 0,00 487,50 0,00 990,75 0,00"_s));

    const QStringList second = text[1].split(u'\n');
    EXPECT_EQ(second[0], u"RAZÃO DE TESTE Página 2 de 2"_s) << text[1].toStdString();
    EXPECT_TRUE(second.contains(u"TOTAL DO SISTEMA 753,25 0,00 487,50 0,00 1.240,75 0,00"_s));
    EXPECT_EQ(second.mid(second.size() - 5),
              (QStringList{u"MARUVA, 31 de março de 2016"_s,
                           u"__________________________________ __________________________________"_s,
                           u"BELTRANO DA SILVA FULANO DE TAL"_s, u"Contador CRC 1234 Prefeito Municipal"_s,
                           u"Saldos conferidos com o razão analítico."_s}));

    // Every font is embedded, so the court sees what was printed.
    const QStringList fonts = run(u"pdffonts"_s, {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        EXPECT_TRUE(font.startsWith(u"LiberationSans"_s) || font.contains(u"+LiberationSans"_s)) << font.toStdString();
        EXPECT_TRUE(font.contains(QRegularExpression(u"Identity-H\\s+yes\\b"_s))) << font.toStdString();
    }
}

// Written page by page as the engine lays them out, the PDF reads as the one written
// from all the pages at once.
TEST(PdfOutput, PagesStreamedFromTheEngineReadAsAWholeReport)
{
    core::Dataset data = trialBalance();
    QTemporaryDir folder;
    const QString whole = folder.filePath(u"inteiro.pdf"_s), streamed = folder.filePath(u"por-pagina.pdf"_s);
    PdfExporter::write(trialBalancePages(data), whole, u"Razão de Teste"_s);
    PdfExporter pdf(streamed, u"Razão de Teste"_s);
    const int count = onTrialBalance(
        data, [&](ReportEngine& engine) { return engine.stream([&](Page&& page) { pdf.add(std::move(page)); }); });
    pdf.finish();

    EXPECT_EQ(count, 2);
    const QStringList text = pdfPages(streamed);
    ASSERT_EQ(text.size(), 2);
    EXPECT_EQ(text, pdfPages(whole));
    EXPECT_TRUE(text[1].startsWith(u"RAZÃO DE TESTE Página 2 de 2\n"_s)) << text[1].toStdString();
}

// The pages are written while the next ones are laid out: a layout stopped after its
// first page (cancelled, or a failing statement) leaves the earlier file as it was and
// no scratch file beside it.
TEST(PdfOutput, LayoutStoppedMidwayKeepsTheEarlierFile)
{
    core::Dataset data = trialBalance();
    QTemporaryDir folder;
    const QString path = folder.filePath(u"balancete.pdf"_s);
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("anterior");
    }
    {
        PdfExporter pdf(path, u"Razão de Teste"_s);
        int delivered = 0;
        EXPECT_THROW(onTrialBalance(data,
                                    [&](ReportEngine& engine) {
                                        return engine.stream([&](Page&& page) {
                                            if (++delivered == 2)
                                                throw core::Cancelled();
                                            pdf.add(std::move(page));
                                        });
                                    }),
                     core::Cancelled);
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("anterior"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"balancete.pdf"_s});
}

TEST(PdfOutput, UnwritableFileIsNamedWhenTheFirstPageComes)
{
    PdfExporter pdf(u"/nenhuma/pasta/relatorio.pdf"_s, u"Relatório"_s);
    try {
        pdf.add(Page{QSizeF(210, 297), {}, {}});
        FAIL() << "no error";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.message(),
                  u"Não foi possível gravar o arquivo \"/nenhuma/pasta/relatorio.pdf\": a pasta não existe."_s);
    }
}

constexpr double RasterDpi = 300, MmPerInch = 25.4;

// The first page of a PDF as a reader sees it: rasterised by pdftoppm.
QImage firstPageImage(const QString& pdf)
{
    const QString prefix = QFileInfo(pdf).dir().filePath(u"pagina"_s);
    run(u"pdftoppm"_s, {u"-r"_s, QString::number(RasterDpi), u"-gray"_s, u"-singlefile"_s, pdf, prefix});
    return QImage(prefix + u".pgm"_s);
}

// Where the ink of one line of the page begins, in millimetres from the sheet's left edge.
double inkStartMm(const QImage& page, const QRectF& line)
{
    const auto pixel = [](double mm) { return static_cast<int>(mm / MmPerInch * RasterDpi); };
    for (int x = 0; x < page.width(); ++x)
        for (int y = pixel(line.top()); y <= pixel(line.bottom()); ++y)
            if (qGray(page.pixel(x, y)) < 128)
                return x / RasterDpi * MmPerInch;
    return -1;
}

// Amounts wider than their 18 mm cells, as the trial balance's money columns of the
// years up to 2012 receive them: the reader sees every digit and the sign.
TEST(PdfOutput, AmountWiderThanItsCellShowsWhole)
{
    ReportLayout layout;
    layout.pipeline = u"contas"_s;
    layout.bands = {band(BandKind::Detail, u"detalhe"_s, 5,
                         {field(u"valor"_s, 60, 18, u"VALOR"_s, u"#,0.00;-#,0.00"_s, HAlign::Right)})};
    core::Dataset data = table(u"contas"_s, {money(u"VALOR"_s)},
                               {{cents(98868028291)}, {cents(-2345281224)}, {cents(-123456789012345)}});
    DatasetPipeline pipeline(u"contas"_s, data);
    ReportEngine engine(layout);
    engine.addPipeline(pipeline);
    const std::vector<Page> pages = engine.run();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(cutTexts(pages[0]).empty());

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"valores.pdf"_s);
    PdfExporter::write(pages, pdf, u"Valores"_s);
    EXPECT_EQ(pdfPages(pdf), QStringList{u"988.680.282,91\n-23.452.812,24\n-1.234.567.890.123,45"_s});
    // The first digit (or the sign) is drawn where the whole text begins, not at the cell's edge.
    const QImage page = firstPageImage(pdf);
    ASSERT_FALSE(page.isNull());
    for (const DrawItem& item : pages[0].items) {
        const double start = item.rect.right() - TextMeasure::widthMm(item.font, item.text);
        EXPECT_NEAR(inkStartMm(page, item.rect), start, 0.3) << item.text.toStdString();
    }
}

// A shaded rectangle without outline, laid out after the text of its row (as a band's own
// elements come after its table blocks), is painted beneath it: the text stays black on
// the grey, and no frame is drawn around the grey.
TEST(PdfOutput, ShadingLiesBeneathTheText)
{
    DrawItem text;
    text.rect = QRectF(10, 10, 60, 5);
    text.text = u"████"_s;
    text.font.pointSize = 12;
    DrawItem shade;
    shade.kind = DrawItem::Kind::Rectangle;
    shade.rect = QRectF(5, 8, 80, 9);
    shade.penWidth = 0;
    shade.fill = u"#dddddd"_s;
    Page page{QSizeF(100, 30), {text, shade}, {}};

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"sombra.pdf"_s);
    PdfExporter::write({page}, pdf, u"Sombra"_s);
    const QImage image = firstPageImage(pdf);
    ASSERT_FALSE(image.isNull());
    const auto grey = [&](double xMm, double yMm) {
        return qGray(
            image.pixel(static_cast<int>(xMm / MmPerInch * RasterDpi), static_cast<int>(yMm / MmPerInch * RasterDpi)));
    };
    EXPECT_NEAR(grey(80, 12), 0xdd, 3);    // shaded, beyond the text
    EXPECT_LT(grey(12, 12.5), 64);         // the text's ink over the shade
    EXPECT_NEAR(grey(5.05, 12), 0xdd, 3);  // the left edge: grey, no rule
    EXPECT_EQ(grey(90, 12), 255);          // outside: white
}

// Laid-out pages, or a report laid out as it prints: the copies are collated, the
// report and then the report again, each page whole.
TEST(PdfOutput, PrinterMakesTheCopiesAsked)
{
    core::Dataset data = trialBalance();
    const std::vector<Page> pages = trialBalancePages(data);
    class LaidOutAgain : public ReportRun {
    public:
        explicit LaidOutAgain(const std::vector<Page>& pages) : m_pages(pages) {}
        const ReportLayout& layout() const override { return m_layout; }
        std::vector<Page> pages(PrintedBandListener*) override { return m_pages; }
        int stream(const std::function<void(Page&&)>& deliver, PrintedBandListener*) override
        {
            for (Page page : m_pages)
                deliver(std::move(page));
            return static_cast<int>(m_pages.size());
        }
        void tabulate(PrintedBandListener&) override {}

    private:
        const std::vector<Page>& m_pages;
        ReportLayout m_layout;
    } report(pages);
    for (const bool streamed : {false, true}) {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"copias.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (streamed)
            printReport(printer, report, 3);
        else
            printPages(printer, pages, 3);
        const QString info = run(u"pdfinfo"_s, {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+6\\n"_s))) << info.toStdString();
        const QStringList text = pdfPages(pdf);
        ASSERT_EQ(text.size(), 6);
        EXPECT_TRUE(text[2].contains(u"Página 1 de 2"_s));
        EXPECT_TRUE(text[5].contains(u"Página 2 de 2"_s));
    }
}

}  // namespace

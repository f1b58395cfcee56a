// A printed amount is never cut: the built-in layouts' money columns receive amounts wider
// than they were drawn for, and the page still shows every digit and the sign.
#include "StatementTestSupport.h"

#include "general/TFrmAnexo01.h"

#include "report/PageTextDump.h"
#include "report/Pipeline.h"
#include "report/ReportEngine.h"
#include "report/TextMeasure.h"
#include "report/ValueFormatter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Amounts from a cent to the hundreds of billions, positive and negative.
const std::vector<core::Decimal> Amounts = {
    core::Decimal(1, 2),                // 0,01
    core::Decimal(999999, 2),           // 9.999,99
    core::Decimal(98868028291, 2),      // 988.680.282,91
    core::Decimal(-2345281224, 2),      // -23.452.812,24
    core::Decimal(-99999999999, 2),     // -999.999.999,99
    core::Decimal(99999999999999, 2),   // 999.999.999.999,99
    core::Decimal(-99999999999999, 2),  // -999.999.999.999,99
};

// A pipeline whose every field holds the same amount on a row, one row per amount: each
// row is a group of its own, so group totals, report totals and details all print them.
class AmountPipeline : public report::Pipeline {
public:
    AmountPipeline(QString name, std::vector<QString> fields) : m_name(std::move(name)), m_fields(std::move(fields)) {}

    QString name() const override { return m_name; }
    int fieldCount() const override { return static_cast<int>(m_fields.size()); }
    QString fieldName(int field) const override { return m_fields.at(field); }
    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    bool eof() const override { return m_row >= static_cast<int>(Amounts.size()); }
    const core::Value& value(int) const override
    {
        m_value = core::Value(Amounts.at(m_row));
        return m_value;
    }

private:
    QString m_name;
    std::vector<QString> m_fields;
    int m_row = 0;
    mutable core::Value m_value;
};

bool isMoneyMask(const QString& mask)
{
    return mask.contains(u"0.00"_s);
}

// Every field each pipeline of the layout is read by (the main pipeline is the layout's).
std::map<QString, std::set<QString>> fieldsByPipeline(const report::ReportLayout& layout)
{
    std::map<QString, std::set<QString>> fields;
    for (const report::Group& group : layout.groups)
        fields[layout.pipeline].insert(group.field);
    for (const report::Band& band : layout.bands)
        for (const report::Element& element : band.elements)
            if (!element.field.isEmpty())
                fields[element.pipeline.isEmpty() ? layout.pipeline : element.pipeline].insert(element.field);
    return fields;
}

// A large municipality's March: 988.680.282,91 deposited and 23.452.812,24 of advances
// in credit, which the trial balance prints as a negative debit balance. At 8 pt both are
// wider than the 18 mm money columns.
const QString LargeLedger = uR"(
INSERT INTO CONPLA VALUES ('100000', 'ATIVO', 'D');
INSERT INTO CONPLA VALUES ('110000', 'ATIVO FINANCEIRO', 'D');
INSERT INTO CONPLA VALUES ('111100', 'DISPONIVEL', 'D');
INSERT INTO CONPLA VALUES ('112100', 'CREDITOS', 'D');
INSERT INTO CONPLA VALUES ('200000', 'PASSIVO', 'C');
INSERT INTO CONPLA VALUES ('210000', 'PASSIVO FINANCEIRO', 'C');
INSERT INTO CONPLA VALUES ('211100', 'DEPOSITOS', 'C');
INSERT INTO CONPLA_KALDA VALUES ('111101', 1, 'BANCO CONTA MOVIMENTO', 'D');
INSERT INTO CONPLA_KALDA VALUES ('112101', 1, 'ADIANTAMENTOS', 'D');
INSERT INTO CONPLA_KALDA VALUES ('211101', 1, 'CONSIGNACOES', 'C');
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, IE, EMPRESA) VALUES (1, '111101', '2016-03-10', 988680282.91, NULL, 2, 1);
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, IE, EMPRESA) VALUES (2, '211101', '2016-03-10', NULL, 988680282.91, 2, 1);
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, IE, EMPRESA) VALUES (3, '112101', '2016-03-20', NULL, 23452812.24, 2, 1);
)"_s;

}  // namespace

TEST(PrintedAmounts, TrialBalanceAmountsWiderThanTheirColumnsPrintWhole)
{
    testing_support::StatementFixture fixture;
    fixture.run(LargeLedger);
    veror::TFrmAnexo01 form(fixture.services(), fixture.context(3));
    form.SpeedButton1Click();

    ASSERT_FALSE(fixture.sink.delivered.empty());
    for (const report::Page& page : fixture.sink.delivered.back().pages)
        for (const report::DrawItem& item : report::cutTexts(page))
            ADD_FAILURE() << "cut: " << item.text.toStdString();
    const QStringList printed = fixture.printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(printed.contains(u"111101 | BANCO CONTA MOVIMENTO | 988.680.282,91 | 988.680.282,91"_s))
        << all.toStdString();
    EXPECT_TRUE(printed.contains(u"112101 | ADIANTAMENTOS | 23.452.812,24 | -23.452.812,24"_s)) << all.toStdString();
}

// Whatever the amount, every money column of every built-in layout prints it whole: what
// is drawn on the page (not only the PDF's hidden text) holds every character.
TEST(PrintedAmounts, EveryMoneyColumnOfEveryLayoutPrintsTheWholeAmount)
{
    for (const veror::StatementInfo& info : testing_support::registeredForms()) {
        SCOPED_TRACE(info.form.toStdString());
        report::ReportLayout layout = veror::AnnexForm::builtInLayout(info);
        int moneyElements = 0;
        for (report::Band& band : layout.bands)
            for (report::Element& element : band.elements)
                if (isMoneyMask(element.mask)) {
                    ++moneyElements;
                    element.blankWhenZero = false;
                }
        ASSERT_GT(moneyElements, 0);

        report::ReportEngine engine(layout);
        std::vector<std::unique_ptr<AmountPipeline>> pipelines;
        for (const auto& [name, fields] : fieldsByPipeline(layout)) {
            pipelines.push_back(
                std::make_unique<AmountPipeline>(name, std::vector<QString>(fields.begin(), fields.end())));
            engine.addPipeline(*pipelines.back());
        }
        const std::vector<report::Page> pages = engine.run();

        int amountsDrawn = 0;
        for (const report::Page& page : pages) {
            for (const report::TextRun& run : report::textRuns(page))
                if (run.text.contains(u','))
                    ++amountsDrawn;
            for (const report::DrawItem& cut : report::cutTexts(page))
                ADD_FAILURE() << "cut on the page: " << cut.text.toStdString();
        }
        EXPECT_GE(amountsDrawn, static_cast<int>(Amounts.size()));
    }
}

// An amount up to the hundreds of millions prints whole at its column's own font, without
// shrinking, under either money mask of the statements (the second keeps a blank before the
// minus sign).
TEST(PrintedAmounts, EveryMoneyColumnHoldsNineDigitsAtItsOwnFont)
{
    const std::set<QString> moneyMasks = {u"#,0.00;-#,0.00"_s, u"#,#0.00; -#,#0.00"_s};
    const core::Value widest(core::Decimal(-99999999999, 2));
    for (const veror::StatementInfo& info : testing_support::registeredForms()) {
        SCOPED_TRACE(info.form.toStdString());
        const report::ReportLayout layout = veror::AnnexForm::builtInLayout(info);
        int amounts = 0;
        for (const report::Band& band : layout.bands)
            for (const report::Element& e : band.elements)
                if (moneyMasks.contains(e.mask)) {
                    ++amounts;
                    const QString text = report::ValueFormatter(e.mask).format(widest);
                    EXPECT_LE(report::TextMeasure::widthMm(e.font, text), e.width)
                        << e.name.toStdString() << " " << text.toStdString();
                }
        EXPECT_GT(amounts, 0);
    }
}

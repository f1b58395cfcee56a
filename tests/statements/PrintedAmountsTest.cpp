#include "StatementTestSupport.h"

#include "main/StatementRegistry.h"
#include "report/PageTextDump.h"
#include "report/Pipeline.h"
#include "report/ReportEngine.h"
#include "statements/Statements.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Amounts from a cent to the hundreds of billions, positive and negative.
const std::vector<core::Decimal> Amounts = {
    core::Decimal(1, 2),                   // 0,01
    core::Decimal(999999, 2),              // 9.999,99
    core::Decimal(98868028291, 2),         // 988.680.282,91
    core::Decimal(-2345281224, 2),         // -23.452.812,24
    core::Decimal(-99999999999, 2),        // -999.999.999,99
    core::Decimal(99999999999999, 2),      // 999.999.999.999,99
    core::Decimal(-99999999999999, 2),     // -999.999.999.999,99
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

}  // namespace

// Whatever the amount, every money column of every built-in layout prints it whole: what
// is drawn on the page (not only the PDF's hidden text) holds every character.
TEST(PrintedAmounts, EveryMoneyColumnOfEveryLayoutPrintsTheWholeAmount)
{
    testing_support::StatementFixture fixture;
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    for (const veror::StatementInfo* info : registry.forms()) {
        SCOPED_TRACE(info->form.toStdString());
        report::ReportLayout layout = veror::AnnexForm::builtInLayout(*info);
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
            pipelines.push_back(std::make_unique<AmountPipeline>(name, std::vector<QString>(fields.begin(), fields.end())));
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

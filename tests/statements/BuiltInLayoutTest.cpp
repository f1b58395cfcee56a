#include "main/FrameBlocks.h"

#include "report/TextMeasure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QStringList Signatures = {u"nome1"_s, u"cargo1"_s, u"nome2"_s, u"cargo2"_s, u"pplbNomeOrdenador"_s,
                                u"pplbCargoOrdenador"_s, u"pplbLinhaOrdenador"_s, u"obs"_s, u"anexo"_s};

struct BuiltInLayout {
    const char* name;
    QString resource;
    QStringList hooked;  // the elements the statement's form fills or watches by name
};

class BuiltInLayoutTest : public testing::TestWithParam<BuiltInLayout> {};

TEST_P(BuiltInLayoutTest, HasTheElementsItsStatementFills)
{
    const report::ReportLayout layout = veror::loadBuiltInLayout(GetParam().resource);
    QStringList names;
    for (const report::Band& band : layout.bands)
        for (const report::Element& element : band.elements)
            names << element.name;
    EXPECT_THAT(names, testing::IsSupersetOf(GetParam().hooked + Signatures));
}

// An amount up to the hundreds of millions prints whole at the column's own font.
TEST_P(BuiltInLayoutTest, EveryAmountColumnHoldsNineDigits)
{
    const report::ReportLayout layout = veror::loadBuiltInLayout(GetParam().resource);
    int amounts = 0;
    for (const report::Band& band : layout.bands)
        for (const report::Element& e : band.elements)
            if (e.mask == u"#,0.00;-#,0.00"_s) {
                ++amounts;
                EXPECT_LE(report::TextMeasure::widthMm(e.font, u"-999.999.999,99"_s), e.width) << e.name.toStdString();
            }
    EXPECT_GT(amounts, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, BuiltInLayoutTest,
    testing::Values(
        BuiltInLayout{"anexo01", u":/layouts/anexo01.json"_s,
                      {u"P"_s, u"PMES"_s, u"cidade"_s, u"totalDevAnt"_s, u"totalCreAnt"_s, u"totalDevMov"_s,
                       u"totalCreMov"_s, u"totalDevSal"_s, u"totalCreSal"_s}},
        BuiltInLayout{"anexo01_2013", u":/layouts/anexo01_2013.json"_s, {u"P"_s, u"PMES"_s, u"cidade"_s}},
        BuiltInLayout{"anexo02", u":/layouts/anexo02.json"_s,
                      {u"Nome"_s, u"MesRef"_s, u"cidade"_s, u"ppLabel19"_s, u"ppVariable1"_s}},
        BuiltInLayout{"anexo05", u":/layouts/anexo05.json"_s,
                      {u"Nome"_s, u"MesRef"_s, u"Cidade"_s, u"EmpMes"_s, u"EmpAcu"_s, u"LIQMES"_s, u"LIQACU"_s,
                       u"PAGOMES"_s, u"PAGOACU"_s, u"ANUMES"_s, u"ANUACU"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A printed amount is never cut: the built-in layouts' money columns receive amounts wider
// than they were drawn for, and the page still shows every digit and the sign.
#include "StatementTestSupport.h"

#include "general/TFrmAnexo01.h"

#include "report/PageTextDump.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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

}  // namespace

#include "StatementTestSupport.h"

#include "education/TFrmEnsino1.h"
#include "health/TFrmSaude12_2005.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Decimal;
using veror::RevenueBase;
using veror::TFrmEnsino1;
using veror::TFrmSaude12_2005;

namespace {

// Revenue budget lines: IPTU (two lines), ISS, FPM, a fund revenue and ICMS.
const QString Allocations = uR"(
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (1, '1112.02.00', 'OR');
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (2, '1112.02.01', 'OR');
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (3, '1113.05.00', 'OR');
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (4, '1721.01.02', 'OR');
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (5, '1325.00.00', 'FU');
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (6, '1722.01.01', 'OR');
)"_s;

// Collections of the year:
//   IPTU  Jan 1.000,00 + 200,00, Mar 300,00, Apr 5.000,00 (after March)
//   ISS   Jan 50,00, Mar 0,00 (nothing in the month)
//   FPM   only in April
//   fund  Feb 80,00 (caught only by the OR of the fund line's condition)
//   ICMS  Jan 400,00, Mar a reversal of 100,00
const QString Collections = uR"(
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (1, 1, 1000.00, '2016-01-04');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (2, 2, 200.00, '2016-01-31');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (3, 1, 300.00, '2016-03-31');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (4, 1, 5000.00, '2016-04-01');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (5, 3, 50.00, '2016-01-15');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (6, 4, 900.00, '2016-04-10');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (7, 5, 80.00, '2016-02-10');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (8, 6, 400.00, '2016-01-20');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (9, 6, -100.00, '2016-03-05');
)"_s;

// The health lines, inserted out of ORDEM: the database's order is the print order. The
// fund line's condition holds an OR that, unbracketed, would take the fund's February
// collection into the month of any reference month.
const QString HealthLines = uR"(
INSERT INTO MVS1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('1', 1, 1, 'RECEITA DE IMPOSTOS', '');
INSERT INTO MVS1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('1', 1, 3, 'IPTU', 'RECDIS.CODRE LIKE ''1112.02%''');
INSERT INTO MVS1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('1', 1, 2, 'ISS', 'RECDIS.CODRE LIKE ''1113.05%''');
INSERT INTO MVS1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('1', 2, 4, 'COTA-PARTE FPM', 'RECDIS.CODRE LIKE ''1721%''');
INSERT INTO MVS1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO)
  VALUES ('1', 2, 5, 'FUNDO', 'RECDIS.CODRE = ''1724'' OR RECDIS.TIPO = ''FU''');
INSERT INTO MVS1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('8', 1, 6, 'OUTRO ANEXO', 'RECDIS.FICHA = 1');
)"_s;

// The education lines, also out of ORDEM, with the demo's kind of fund condition.
const QString EducationLines = uR"(
INSERT INTO MVE1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('1', 2, 2, 'COTA-PARTE ICMS', 'RECDIS.CODRE LIKE ''1722%''');
INSERT INTO MVE1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('1', 1, 1, 'ISS', 'RECDIS.CODRE LIKE ''1113.05%''');
INSERT INTO MVE1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('1', 2, 3, 'COTA-PARTE FPM', 'RECDIS.CODRE LIKE ''1721%''');
INSERT INTO MVE1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO)
  VALUES ('1', 3, 4, 'FUNDO', 'RECDIS.CODRE LIKE ''1724%'' OR (RECDIS.CODRE LIKE ''1325%'' AND RECDIS.TIPO = ''FU'')');
INSERT INTO MVE1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('8', 1, 5, 'DESPESA', 'DESDIS.TIPO = ''FM''');
)"_s;

// "ORDEM NOMRE MES ANO PERCE" per line, in the order computed; a null PERCE is "-".
QStringList lines(const core::Dataset& table)
{
    QStringList result;
    for (int row = 0; row < table.totalRowCount(); ++row) {
        const core::Value& perce = table.value(row, table.fieldIndex(u"PERCE"));
        result += QString::number(table.value(row, table.fieldIndex(u"ORDEM")).toInt()) + u' '
            + table.value(row, table.fieldIndex(u"NOMRE")).toString() + u' '
            + table.value(row, table.fieldIndex(u"MES")).toDecimal().toString() + u' '
            + table.value(row, table.fieldIndex(u"ANO")).toDecimal().toString() + u' '
            + (perce.isNull() ? u"-"_s : perce.toDecimal().toString());
    }
    return result;
}

class RevenueBaseStatements : public testing_support::SharedDatabaseSuite<RevenueBaseStatements> {
protected:
    static void SetUpTestSuite() { open({Allocations, Collections, HealthLines, EducationLines}); }
};

}  // namespace

TEST(RevenueBaseShare, PercentOfTheYearToDate)
{
    struct Case {
        Decimal month, year;
        std::optional<Decimal> share;
    };
    const Case cases[] = {
        {Decimal(30000, 2), Decimal(150000, 2), Decimal(2000, 2)},  // 300 of 1.500: 20,00
        {Decimal(100, 2), Decimal(300, 2), Decimal(3333, 2)},       // 33,333.. rounds down
        {Decimal(200, 2), Decimal(300, 2), Decimal(6667, 2)},       // 66,666.. rounds up
        {Decimal(0, 2), Decimal(5000, 2), Decimal(0, 2)},           // nothing in the month: 0,00
        {Decimal(-5000, 2), Decimal(10000, 2), Decimal(-5000, 2)},  // a reversal: negative
        {Decimal(100, 2), Decimal(-300, 2), Decimal(-3333, 2)},
        {Decimal(5000, 2), Decimal(0, 2), std::nullopt},  // nothing up to the month: blank
    };
    for (const Case& c : cases)
        EXPECT_EQ(RevenueBase::share(c.month, c.year), c.share) << c.month.toString().toStdString();
}

// March: IPTU 300,00 of 1.500,00 (the 5.000,00 of April counts in neither column); ISS
// nothing in March of 50,00; FPM only in April: zeros, blank share; the fund line only its
// February 80,00 in the year. Totals 300,00 of 1.630,00: 18,40 %, not the sum of the
// lines' shares.
TEST_F(RevenueBaseStatements, LinesInTheDatabaseOrder)
{
    TFrmSaude12_2005 form(fixture->services(), fixture->context(3));
    form.compute();
    EXPECT_EQ(lines(form.qrReceitas()),
              (QStringList{
                  u"1 RECEITA DE IMPOSTOS 0.00 0.00 -"_s,
                  u"3 IPTU 300.00 1500.00 20.00"_s,
                  u"2 ISS 0.00 50.00 0.00"_s,
                  u"4 COTA-PARTE FPM 0.00 0.00 -"_s,
                  u"5 FUNDO 0.00 80.00 0.00"_s,
              }));
}

TEST_F(RevenueBaseStatements, JanuaryMonthEqualsYear)
{
    TFrmSaude12_2005 form(fixture->services(), fixture->context(1));
    form.compute();
    EXPECT_EQ(lines(form.qrReceitas()),
              (QStringList{
                  u"1 RECEITA DE IMPOSTOS 0.00 0.00 -"_s,
                  u"3 IPTU 1200.00 1200.00 100.00"_s,
                  u"2 ISS 50.00 50.00 100.00"_s,
                  u"4 COTA-PARTE FPM 0.00 0.00 -"_s,
                  u"5 FUNDO 0.00 0.00 -"_s,
              }));
}

TEST_F(RevenueBaseStatements, Printed)
{
    veror::RunContext run = fixture->context(3);
    run.observation = u"Receitas conferidas."_s;
    TFrmSaude12_2005 form(fixture->services(), run);
    form.SpeedButton1Click();

    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO XII"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s));
    EXPECT_TRUE(printed.contains(u"DEMONSTRATIVO DAS RECEITAS DE IMPOSTOS E TRANSFERÊNCIAS"_s));
    EXPECT_TRUE(printed.contains(u"RECEITA DE IMPOSTOS | 0,00 | 0,00"_s));
    EXPECT_TRUE(printed.contains(u"IPTU | 300,00 | 1.500,00 | 20,00"_s));
    EXPECT_TRUE(printed.contains(u"ISS | 0,00 | 50,00 | 0,00"_s));
    EXPECT_TRUE(printed.contains(u"COTA-PARTE FPM | 0,00 | 0,00"_s));
    EXPECT_TRUE(printed.contains(u"TOTAL GERAL | 300,00 | 1.630,00 | 18,40"_s));
    EXPECT_TRUE(all.contains(u"Receitas conferidas."_s));
}

// March: ICMS reversed 100,00 of its 400,00: -100,00 of 300,00, -33,33 %; ISS nothing in
// March of 50,00: 0,00 %; FPM nothing up to March: blank; the fund only in February.
// Totals -100,00 of 430,00: -23,26 %.
TEST_F(RevenueBaseStatements, EducationLinesWithAReversal)
{
    TFrmEnsino1 form(fixture->services(), fixture->context(3));
    form.compute();
    EXPECT_EQ(lines(form.qrReceitas()),
              (QStringList{
                  u"2 COTA-PARTE ICMS -100.00 300.00 -33.33"_s,
                  u"1 ISS 0.00 50.00 0.00"_s,
                  u"3 COTA-PARTE FPM 0.00 0.00 -"_s,
                  u"4 FUNDO 0.00 80.00 0.00"_s,
              }));

    form.SpeedButton1Click();
    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO I"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PARA CALCULO DOS 25% DA EDUCAÇÃO (Arts. 3o. e 13o.)"_s));
    EXPECT_TRUE(printed.contains(u"COTA-PARTE ICMS | -100,00 | 300,00 | -33,33"_s));
    EXPECT_TRUE(printed.contains(u"ISS | 0,00 | 50,00 | 0,00"_s));
    EXPECT_TRUE(printed.contains(u"COTA-PARTE FPM | 0,00 | 0,00"_s));
    EXPECT_TRUE(printed.contains(u"TOTAL GERAL | -100,00 | 430,00 | -23,26"_s));
}

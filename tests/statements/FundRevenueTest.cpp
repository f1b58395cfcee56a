#include "StatementTestSupport.h"

#include "education/TFrmEnsino11A.h"
#include "education/TFrmEnsino6.h"
#include "education/TFrmEnsino7_2005.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using veror::TFrmEnsino11A;
using veror::TFrmEnsino6;
using veror::TFrmEnsino7_2005;

namespace {

// Fund transfer codes: 1724.01 with two budget lines, 1724.02 with one, 1724.03 with
// none. Earnings lines: 1325.01.02.00 not typed as fund ('OR'), 1325.01.01 typed 'FU'
// (the old rule's only), 1325.01.02.01 typed 'FU' (both rules).
const QString Codes = uR"(
INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1724.01.00.00', 'Transferências do FUNDEB');
INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1724.02.00.00', 'Complementação da União');
INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1724.03.00.00', 'Código sem ficha');
INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1325.01.02.00', 'Rendimentos do fundo');
INSERT INTO RECDIS (FICHA, CODRE, TIPO, TOTOR) VALUES (10, '1724.01.00.00', 'FU', 10000.00);
INSERT INTO RECDIS (FICHA, CODRE, TIPO, TOTOR) VALUES (11, '1724.01.00.00', 'FU', 2000.00);
INSERT INTO RECDIS (FICHA, CODRE, TIPO, TOTOR) VALUES (12, '1724.02.00.00', 'FU', 500.00);
INSERT INTO RECDIS (FICHA, CODRE, TIPO, TOTOR) VALUES (20, '1325.01.02.00', 'OR', 50.00);
INSERT INTO RECDIS (FICHA, CODRE, TIPO, TOTOR) VALUES (21, '1325.01.01.00', 'FU', 40.00);
INSERT INTO RECDIS (FICHA, CODRE, TIPO, TOTOR) VALUES (22, '1325.01.02.01', 'FU', 30.00);
INSERT INTO CONPLA (BALCO, TITCO) VALUES ('312101', 'FUNDEB - MOVIMENTO');
INSERT INTO CONPLA (BALCO, TITCO) VALUES ('312102', 'FUNDEB - APLICAÇÃO');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, AGENCIA) VALUES ('8001-1', '312101', 'FUNDEB MOVIMENTO', '001', '0123');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, AGENCIA) VALUES ('8002-2', '312102', 'FUNDEB APLICAÇÃO', '104', '0456');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, AGENCIA) VALUES ('9001-0', '311101', 'MOVIMENTO GERAL', '001', '0123');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, AGENCIA) VALUES ('7001-5', '312101', 'FUNDEB ABRIL', '237', '0789');
)"_s;

// Postings, none in January:
//   1724.01  Feb 1.000,00 (line 10), Mar 500,00 (line 10) and 250,00 (line 11), Apr 700,00
//   1724.02  Feb 300,00
//   1325     line 20 Mar 10,00; line 21 Mar 20,00; line 22 Feb 5,00 and Mar 1,00
// The April posting's account (7001-5) must not be listed in March; the account of line
// 21 (9001-0) only receives earnings the later rule does not count.
const QString Postings = uR"(
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN, CONTA) VALUES (1, 10, 1000.00, '2016-02-10', '8001-1');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN, CONTA) VALUES (2, 10, 500.00, '2016-03-10', '8001-1');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN, CONTA) VALUES (3, 11, 250.00, '2016-03-31', '8001-1');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN, CONTA) VALUES (4, 10, 700.00, '2016-04-01', '7001-5');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN, CONTA) VALUES (5, 12, 300.00, '2016-02-20', '8001-1');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN, CONTA) VALUES (6, 20, 10.00, '2016-03-31', '8002-2');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN, CONTA) VALUES (7, 21, 20.00, '2016-03-15', '9001-0');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN, CONTA) VALUES (8, 22, 5.00, '2016-02-28', '8002-2');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN, CONTA) VALUES (9, 22, 1.00, '2016-03-01', '8002-2');
)"_s;

// "CODRE NOMRE MES ANO PERCE" per row; an empty value is "-".
QStringList rows(const core::Dataset& table)
{
    QStringList result;
    const auto text = [&](int row, QStringView field) {
        const core::Value& value = table.value(row, table.fieldIndex(field));
        return value.isNull() ? u"-"_s : value.toString();
    };
    for (int row = 0; row < table.totalRowCount(); ++row)
        result += QStringList{text(row, u"CODRE"), text(row, u"NOMRE"), text(row, u"MES"), text(row, u"ANO"),
                              text(row, u"PERCE")}
                      .join(u' ');
    return result;
}

class FundRevenueStatements : public testing_support::SharedDatabaseSuite<FundRevenueStatements> {
protected:
    static void SetUpTestSuite() { open({Codes, Postings}); }
};

}  // namespace

// March. 1724.01: 500,00 + 250,00 of its two budget lines in the month, with February's
// 1.000,00 in the year: 750,00 of 1.750,00, 42,86 %, once. 1724.02: nothing in March of
// 300,00. The sub-total is 750,00 of 2.050,00 (36,59 %), not the 1.500,00 of 3.500,00 a
// line per budget line would add up to.
// Earnings of the fund's 'FU' lines of any 1325 code: 20,00 + 1,00 in March, 26,00 in the
// year (80,77 %). Total 771,00 of 2.076,00: 37,14 %.
TEST_F(FundRevenueStatements, FundefListsEveryCodeAndTheFundTypedEarnings)
{
    TFrmEnsino6 form(fixture->services(), fixture->context(3));
    form.compute();
    EXPECT_EQ(rows(form.qrEmpenhos()),
              (QStringList{
                  u"1724.01.00.00 Transferências do FUNDEB 750.00 1750.00 42.86"_s,
                  u"1724.02.00.00 Complementação da União 0.00 300.00 0.00"_s,
                  u"1724.03.00.00 Código sem ficha - - -"_s,
              }));
    EXPECT_EQ(rows(form.query1()), QStringList{u"1325.00.00.00 Rend. Aplicações Financeiras 21.00 26.00 80.77"_s});

    form.SpeedButton1Click();
    const QStringList printed = fixture->printedLines();
    EXPECT_THAT(printed,
                IsSupersetOf({
                    u"ANEXO VI"_s,
                    u"DEMONSTRATIVO DAS RECEITAS DO FUNDEF"_s,
                    u"I. ESPECIFICAÇÃO DAS RECEITAS DO FUNDEF"_s,
                    u"Transferências do FUNDEB | 750,00 | 1.750,00 | 42,86"_s,
                    u"Complementação da União | 0,00 | 300,00 | 0,00"_s,
                    u"Código sem ficha"_s,
                    u"SUBTOTAL | 750,00 | 2.050,00 | 36,59"_s,
                    u"Rend. Aplicações Financeiras | 21,00 | 26,00 | 80,77"_s,
                    u"RECEITA TOTAL | 771,00 | 2.076,00 | 37,14"_s,
                }))
        << printed.join(u'\n').toStdString();
}

// The later form lists only codes with a budget line, 1724.01 still once; its earnings
// are those of the 1325.01.02 lines whatever their type: 10,00 + 1,00 in March, 16,00 in
// the year (68,75 %). Total 761,00 of 2.066,00: 36,83 %. The accounts that received the
// fund's money up to March print above, the April one and the one of other earnings not.
TEST_F(FundRevenueStatements, FundebListsCodesWithBudgetLinesAndTheirAccounts)
{
    veror::RunContext run = fixture->context(3);
    run.observation = u"Receitas do fundo conferidas."_s;
    TFrmEnsino7_2005 form(fixture->services(), run);
    form.compute();
    EXPECT_EQ(rows(form.qrEmpenhos()),
              (QStringList{
                  u"1724.01.00.00 Transferências do FUNDEB 750.00 1750.00 42.86"_s,
                  u"1724.02.00.00 Complementação da União 0.00 300.00 0.00"_s,
              }));
    EXPECT_EQ(rows(form.query1()),
              QStringList{u"1325.00.00.00 Rend. Aplicações Financeiras FUNDEB 11.00 16.00 68.75"_s});

    form.SpeedButton1Click();
    const QStringList printed = fixture->printedLines();
    EXPECT_THAT(printed,
                IsSupersetOf({
                    u"ANEXO VII"_s,
                    u"DEMONSTRATIVO DAS RECEITAS DO FUNDEB (Art. 8º e 14, I)"_s,
                    u"BANCO | AGENCIA | CONTA | DESCRIÇÃO DA CONTA"_s,
                    u"001 | 0123 | 8001-1 | FUNDEB MOVIMENTO"_s,
                    u"104 | 0456 | 8002-2 | FUNDEB APLICAÇÃO"_s,
                    u"Transferências do FUNDEB | 750,00 | 1.750,00 | 42,86"_s,
                    u"SUB-TOTAL | 750,00 | 2.050,00 | 36,59"_s,
                    u"Rend. Aplicações Financeiras FUNDEB | 11,00 | 16,00 | 68,75"_s,
                    u"RECEITA TOTAL | 761,00 | 2.066,00 | 36,83"_s,
                    u"Receitas do fundo conferidas."_s,
                }))
        << printed.join(u'\n').toStdString();
    const QString all = printed.join(u'\n');
    EXPECT_THAT(all.toStdString(), Not(HasSubstr("Código sem ficha")));
    EXPECT_THAT(all.toStdString(), Not(HasSubstr("7001-5")));
    EXPECT_THAT(all.toStdString(), Not(HasSubstr("9001-0")));
}

// January: nothing collected at all. The totals' percentages print 0,00; a line's share
// stays blank in the FUNDEF form and prints 0,00 in the FUNDEB one.
TEST_F(FundRevenueStatements, NothingCollectedUpToTheMonth)
{
    struct Case {
        const char* form;
        std::function<void(veror::StatementServices&, const veror::RunContext&)> print;
        QStringList expected;
    };
    const Case cases[] = {
        {"TFrmEnsino6",
         [](auto& services, const auto& run) { TFrmEnsino6(services, run).SpeedButton1Click(); },
         {u"Transferências do FUNDEB | 0,00 | 0,00"_s, u"SUBTOTAL | 0,00 | 0,00 | 0,00"_s,
          u"Rend. Aplicações Financeiras | 0,00 | 0,00"_s, u"RECEITA TOTAL | 0,00 | 0,00 | 0,00"_s}},
        {"TFrmEnsino7_2005",
         [](auto& services, const auto& run) { TFrmEnsino7_2005(services, run).SpeedButton1Click(); },
         {u"Transferências do FUNDEB | 0,00 | 0,00 | 0,00"_s, u"SUB-TOTAL | 0,00 | 0,00 | 0,00"_s,
          u"Rend. Aplicações Financeiras FUNDEB | 0,00 | 0,00 | 0,00"_s, u"RECEITA TOTAL | 0,00 | 0,00 | 0,00"_s}},
    };
    for (const Case& c : cases) {
        c.print(fixture->services(), fixture->context(1));
        const QStringList printed = fixture->printedLines();
        EXPECT_THAT(printed, IsSupersetOf(c.expected)) << c.form << '\n' << printed.join(u'\n').toStdString();
    }
}

// The consolidated statement reads every posting of the year whatever the month: in
// March as in December, 1724.01 collected 2.450,00 (April's 700,00 too), 1724.02 300,00,
// the 1325.01.02 lines 16,00. Against the forecasts: 12.000,00 of the two budget lines of
// 1724.01 (20,42 %), 500,00 (60,00 %) and 80,00 (20,00 %). April's account is listed.
TEST_F(FundRevenueStatements, ConsolidatedIgnoresTheMonth)
{
    for (const int month : {3, 12}) {
        TFrmEnsino11A form(fixture->services(), fixture->context(month));
        form.compute();
        const core::Dataset& lines = form.qrEmpenhos();
        ASSERT_EQ(lines.totalRowCount(), 2);
        EXPECT_EQ(lines.value(0, lines.fieldIndex(u"ANO")).toString(), u"2450.00"_s) << month;
        EXPECT_EQ(lines.value(1, lines.fieldIndex(u"ANO")).toString(), u"300.00"_s) << month;

        form.SpeedButton1Click();
        const QStringList printed = fixture->printedLines();
        EXPECT_THAT(printed,
                    IsSupersetOf({
                        u"ANEXO XI A"_s,
                        u"237 | 0789 | 7001-5 | FUNDEB - MOVIMENTO"_s,
                        u"104 | 0456 | 8002-2 | FUNDEB - APLICAÇÃO"_s,
                        u"Transferências do FUNDEB | 2.450,00"_s,
                        u"SUB-TOTAL | 2.750,00"_s,
                        u"Rend. Aplicações Financeiras FUNDEF | 16,00"_s,
                        u"RECEITA TOTAL | 2.766,00"_s,
                        u"Receita do FUNDEB | 12.000,00 | 2.450,00 | 20,42"_s,
                        u"Complementação do FUNDEB | 500,00 | 300,00 | 60,00"_s,
                        u"Rend. Aplicações Financeiras FUNDEF | 80,00 | 16,00 | 20,00"_s,
                        u"RECEITA TOTAL | 12.580,00 | 2.766,00"_s,
                    }))
            << month << '\n'
            << printed.join(u'\n').toStdString();
    }
}

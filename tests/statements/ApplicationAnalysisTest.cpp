#include "StatementTestSupport.h"

#include "managerial/TFrmGerAnaliseAplicacao.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Accounts: K1 own resources (vínculo 001/001 of type "R"), K2 the fund's account ("FU"),
// K3 an ordinary account without own vínculo.
// Allocations: 1 infant education, 2 fundamental, 3 restos a pagar (extra-budgetary,
// 3211), 4 fund teachers' pay, 5 fund other, 6 health on an own vínculo.
// Commitments: 1..7 on allocations 1, 2, 3 (an infant one), 3 (a health one), 4, 5, 6.
const QString Books = uR"(
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, TIPO) VALUES ('001', '001', 'R');
INSERT INTO DESCON (CONTA, TIPO, VINGRUPO, VINCODIGO) VALUES ('K1', NULL, '001', '001');
INSERT INTO DESCON (CONTA, TIPO, VINGRUPO, VINCODIGO) VALUES ('K2', 'FU', '005', '001');
INSERT INTO DESCON (CONTA, TIPO, VINGRUPO, VINCODIGO) VALUES ('K3', NULL, '009', '001');
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (1, '1112.02.00.00', NULL);
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (2, '1721.01.02.00', NULL);
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (3, '9721.01.02.00', NULL);
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (4, '1724.01.00.00', NULL);
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (5, '1325.01.02.00', 'FU');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (1, 'N', '332900', 'EI', '12', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (2, 'N', '332900', 'EF', '12', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (3, 'S', '321101', NULL, NULL, '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (4, 'N', '331900', 'FM', '12', '005', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (5, 'N', '333900', 'FO', '12', '005', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (6, 'N', '333900', 'SD', '10', '001', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (1, 1, 7, '2016-01-04', 'EI', NULL, '001', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (2, 2, 7, '2016-01-04', 'EF', NULL, '001', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (3, 3, 7, '2016-01-04', 'EI', NULL, '001', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (4, 3, 7, '2016-01-04', 'SD', '10.301.0010.2010.0001', '001', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (5, 4, 7, '2016-01-04', 'FM', NULL, '005', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (6, 5, 7, '2016-01-04', 'FO', NULL, '005', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (7, 6, 7, '2016-01-04', 'SD', NULL, '001', '001');
)"_s;

// January: own revenue 10.000,00, a fund deduction stored as -2.000,00, the fund's
//   8.000,00; paid infant 1.500,00, fundamental 500,00, fund teachers 4.000,00, fund
//   other 1.000,00 from the fund's account and 700,00 from K3 (in neither fund column),
//   health 1.234,56.
//   Education (1.500 + 500 + 2.000) / 10.000 = 40,00 %; health 12,3456 %; 50,00 % and 12,50 %.
// February: no revenue at all; infant 300,00 and fund teachers 600,00 paid: 0,00 % everywhere.
// March: own revenue 5.000,00 and the fund's 2.000,00 ("1325" on a fund line); fundamental
//   1.000,00, education payables 250,00, fund 1.200,00 and 300,00, health 800,00 and
//   health payables 100,00 (an April payment is later).
//   Education 1.250 / 5.000 = 25,00 %; health 900 / 5.000 = 18,00 %; 60,00 % and 15,00 %.
const QString Movement = uR"(
INSERT INTO RECEIT VALUES (1, 1, 10000.00, '2016-01-10', 'K1');
INSERT INTO RECEIT VALUES (2, 3, -2000.00, '2016-01-10', 'K1');
INSERT INTO RECEIT VALUES (3, 4, 8000.00, '2016-01-20', 'K2');
INSERT INTO RECEIT VALUES (4, 2, 5000.00, '2016-03-31', 'K1');
INSERT INTO RECEIT VALUES (5, 5, 2000.00, '2016-03-10', 'K2');
INSERT INTO RECEIT VALUES (6, 1, 9999.00, '2016-04-01', 'K1');
INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'K1', 1, '2016-01-15', 1500.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (2, 2, 0, 'K1', 2, '2016-01-15', 500.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (3, 5, 0, 'K2', 5, '2016-01-15', 4000.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (4, 6, 0, 'K2', 6, '2016-01-15', 1000.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (5, 6, 0, 'K3', 6, '2016-01-15', 700.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (6, 7, 0, 'K1', 7, '2016-01-20', 1234.56);
INSERT INTO RATEIO_PAGAMENTO VALUES (7, 1, 0, 'K1', 1, '2016-02-15', 300.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (8, 5, 0, 'K2', 5, '2016-02-15', 600.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (9, 2, 0, 'K1', 2, '2016-03-15', 1000.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (10, 3, 0, 'K1', 3, '2016-03-15', 250.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (11, 5, 0, 'K2', 5, '2016-03-15', 1200.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (12, 6, 0, 'K2', 6, '2016-03-15', 300.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (13, 7, 0, 'K1', 7, '2016-03-31', 800.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (14, 4, 0, 'K1', 4, '2016-03-31', 100.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (15, 2, 0, 'K1', 2, '2016-04-01', 777.00);
)"_s;

// Columns: month; own revenue, deductions, the fund's revenue; infant, fundamental,
// education payables, fund 60, fund 40; health, health payables; then the percentages
// of education, fund 60, fund 40 and health.
const QString January = u"01 | 10.000,00 | 2.000,00 | 8.000,00 | 1.500,00 | 500,00 | 0,00 | 4.000,00 | 1.000,00 | "
                        u"1.234,56 | 0,00 | 40,00% | 50,00% | 12,50% | 12,35%"_s;
const QString February =
    u"02 | 0,00 | 0,00 | 0,00 | 300,00 | 0,00 | 0,00 | 600,00 | 0,00 | 0,00 | 0,00 | 0,00% | 0,00% | 0,00% | 0,00%"_s;
const QString March = u"03 | 5.000,00 | 0,00 | 2.000,00 | 0,00 | 1.000,00 | 250,00 | 1.200,00 | 300,00 | 800,00 | "
                      u"100,00 | 25,00% | 60,00% | 15,00% | 18,00%"_s;

class ApplicationAnalysis : public testing_support::SharedDatabaseSuite<ApplicationAnalysis> {
protected:
    static void SetUpTestSuite() { open({Books, Movement}); }

    static QStringList printedFor(int month)
    {
        veror::TFrmGerAnaliseAplicacao(fixture->services(), fixture->context(month)).SpeedButton1Click();
        return fixture->printedLines();
    }
};

}  // namespace

// March: a line per month and the totals of the three. The total percentages are the
// ratios of the column totals: education (1.800 + 1.500 + 250 + 2.000) / 15.000 = 37,00 %
// (the months' average would be 21,67 %), fund 5.800 / 10.000 and 1.300 / 10.000, health
// 2.134,56 / 15.000 = 14,2304 %.
TEST_F(ApplicationAnalysis, MonthlyLinesAndTotalsOfTheMonths)
{
    const QStringList printed = printedFor(3);
    const QString all = printed.join(u'\n');
    for (const QString& line :
         {u"GERENCIAL"_s, u"Quadro Simplificado para Análise da Aplicação de Recursos (Educação e Saúde)"_s,
          u"RECEITAS | DESPESAS EDUCAÇÃO | DESPESAS SAÚDE | PERCENTUAIS"_s,
          u"MÊS | Rec. Própria | Deduções | FUNDEB | Ens. Infantil | Ens. Fund | Restos Pg | FUNDEB 60 | FUNDEB 40 | "
          u"Rec. Próprio | Restos Pg | Ensino | FUNDEB 60 | FUNDEB 40 | Saúde"_s,
          January, February, March,
          u"Total | 15.000,00 | 2.000,00 | 10.000,00 | 1.800,00 | 1.500,00 | 250,00 | 5.800,00 | 1.300,00 | "
          u"2.034,56 | 100,00 | 37,00% | 58,00% | 13,00% | 14,23%"_s})
        EXPECT_TRUE(printed.contains(line)) << line.toStdString() << "\n" << all.toStdString();
    EXPECT_FALSE(all.contains(u"| 04 |"_s) || all.contains(u"777,00"_s) || all.contains(u"9.999,00"_s))
        << all.toStdString();
}

// January alone, and a month whose revenues are all still to come: every month from
// January is listed, and a month without revenue prints its payments with 0,00 %.
TEST_F(ApplicationAnalysis, MonthsUpToTheReferenceMonth)
{
    struct Case {
        int month;
        QStringList lines;
        QString total;
    };
    const Case cases[] = {
        {1,
         {January},
         u"Total | 10.000,00 | 2.000,00 | 8.000,00 | 1.500,00 | 500,00 | 0,00 | 4.000,00 | 1.000,00 | 1.234,56 | "
         u"0,00 | 40,00% | 50,00% | 12,50% | 12,35%"_s},
        {2,
         {January, February},
         u"Total | 10.000,00 | 2.000,00 | 8.000,00 | 1.800,00 | 500,00 | 0,00 | 4.600,00 | 1.000,00 | 1.234,56 | "
         u"0,00 | 43,00% | 57,50% | 12,50% | 12,35%"_s},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.month);
        const QStringList printed = printedFor(test.month);
        QStringList lines;  // the month lines: fifteen columns, the month first
        for (const QString& line : printed)
            if (line.count(u" | "_s) == 14 && line.startsWith(u"0"_s))
                lines << line;
        EXPECT_EQ(lines, test.lines);
        EXPECT_TRUE(printed.contains(test.total)) << printed.join(u'\n').toStdString();
    }
}

// The chart under the totals: a pair of bars per month, education and health, standing
// in proportion to the months' percentages, against the two minimums.
TEST_F(ApplicationAnalysis, ChartOfTheMonthsAgainstTheMinimums)
{
    const QStringList printed = printedFor(3);
    for (const QString& line : {u"Ensino | Saúde | Mínimo Ensino 25% | Mínimo Saúde 15%"_s, u"01 | 02 | 03"_s})
        EXPECT_TRUE(printed.contains(line)) << line.toStdString() << "\n" << printed.join(u'\n').toStdString();

    std::vector<QRectF> bars;
    for (const report::DrawItem& item : fixture->sink.delivered.back().pages.at(0).items)
        if (item.kind == report::DrawItem::Kind::Rectangle && item.fill.isValid() && item.rect.width() > 5)
            bars.push_back(item.rect);
    std::sort(bars.begin(), bars.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    ASSERT_EQ(bars.size(), 6u);
    // January 40 % and 12,3456 %, February nothing, March 25 % and 18 %.
    const double unit = bars[4].height() / 25;
    const double expected[] = {40, 12.3456, 0, 0, 25, 18};
    for (std::size_t i = 0; i < bars.size(); ++i)
        EXPECT_NEAR(bars[i].height(), expected[i] * unit, 1e-6) << i;
}

#include "StatementTestSupport.h"

#include "education/TFrmEnsino2.h"
#include "education/TFrmEnsino2_2005.h"
#include "education/TFrmEnsino2_2006.h"
#include "education/TFrmEnsino3A_2006.h"
#include "education/TFrmEnsino3_2005.h"
#include "education/TFrmEnsino3_2007.h"
#include "education/TFrmEnsino5.h"
#include "education/TFrmEnsino8A_2007.h"
#include "education/TFrmEnsino8_2006.h"
#include "education/TFrmEnsino9A_2007.h"
#include "education/TFrmEnsino9_2006.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// Budget lines of March 2016, with their bindings, accounts and project/activity names.
//   1 EF, 2010, 3.3.90.30.00     paid twice in March from account 93.001, once from 93.002
//   2 EF, 2020, 3.3.90.39.00     movement in February only
//   3 EF, 2030, 3.3.90.36.00     only a reserve ("RD") dated in May: nothing to the month
//   4 EI, 1010, 3.3.90.30.00     infant education, a reserve dated in April
//   5 sub-function 362, 2010, 3.1.90.11.00, no type
//   6 FM, 2040, 3.1.90.11.00     the teaching staff's pay
//   7 FM, 2040, 3.3.90.39.00     fund 60 % but not personnel
//   8 FM, 3236 employer contributions, extra-budgetary, 2040
//   9 FO, 2999 (a project/activity TABPROJATIV does not know), 3.3.90.30.00
//  10 FO, 2050, 3.3.90.36.00     a commitment without type, and a reserve in the month
//  11 no education type, 2060    an agreement's (convênio) commitment, paid in two parts
const QString BudgetLines = uR"(
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '100', 'PRÓPRIOS', 'R');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '200', 'FUNDEB', 'V');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '300', 'CONVÊNIO MEC', 'V');
INSERT INTO CADCONV (VINGRUPO, VINCODIGO, NUMERO, NOME) VALUES ('001', '300', '93/2016', 'CONVÊNIO MEC');
INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('1010', 'MANUTENÇÃO DAS CRECHES');
INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2010', 'MANUTENÇÃO DO ENSINO FUNDAMENTAL');
INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2020', 'TRANSPORTE ESCOLAR');
INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2030', 'MERENDA ESCOLAR');
INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2040', 'REMUNERAÇÃO DO MAGISTÉRIO');
INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2050', 'APOIO PEDAGÓGICO');
INSERT INTO DESCON (CONTA, BALCO, TIPO, VINGRUPO, VINCODIGO) VALUES ('93.001', '311101', 'EA', '001', '100');
INSERT INTO DESCON (CONTA, BALCO, TIPO, VINGRUPO, VINCODIGO) VALUES ('93.002', '311101', 'CE', '001', '100');
INSERT INTO DESCON (CONTA, BALCO, TIPO, VINGRUPO, VINCODIGO) VALUES ('93.003', '312101', 'FU', '001', '200');
INSERT INTO DESCON (CONTA, BALCO, TIPO, VINGRUPO, VINCODIGO) VALUES ('93.004', '311101', NULL, '001', '100');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (1, 'N', 'EF', '361', '0010', '2010', '3.3.90.30.00', '001', '100');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (2, 'N', 'EF', '361', '0010', '2020', '3.3.90.39.00', '001', '100');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (3, 'N', 'EF', '361', '0010', '2030', '3.3.90.36.00', '001', '100');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (4, 'N', 'EI', '365', '0020', '1010', '3.3.90.30.00', '001', '100');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (5, 'N', NULL, '362', '0010', '2010', '3.1.90.11.00', '001', '100');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (6, 'N', 'FM', '361', '0030', '2040', '3.1.90.11.00', '001', '200');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (7, 'N', 'FM', '361', '0030', '2040', '3.3.90.39.00', '001', '200');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (8, 'S', '323601', 'FM', '361', '0030', '2040', NULL, '001', '200');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (9, 'N', 'FO', '361', '0030', '2999', '3.3.90.30.00', '001', '200');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (10, 'N', 'FO', '361', '0030', '2050', '3.3.90.36.00', '001', '200');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
  VALUES (11, 'N', NULL, '361', '0040', '2060', '3.3.90.39.00', '001', '300');
)"_s;

// Commitments (PKEMP, line, date, value, type), each liquidated in full on its date unless
// it is a reserve.
const QString Commitments = uR"(
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (1, 1, 1, 1, '2016-01-10', 1000, 'OR', '10/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (2, 2, 1, 1, '2016-03-05', 500, 'OR', '11/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (3, 3, 1, 1, '2016-03-08 14:30', 100, 'RD');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (4, 4, 1, 1, '2016-05-02', 50, 'RD');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (5, 5, 2, 1, '2016-02-03', 800, 'OR', '12/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (6, 6, 3, 1, '2016-05-10', 70, 'RD');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (9, 9, 4, 1, '2016-03-03', 600, 'OR', '13/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (10, 10, 4, 1, '2016-04-20', 40, 'RD');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (8, 8, 5, 1, '2016-03-15', 250, 'OR', '14/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (11, 11, 6, 1, '2016-03-01', 2000, 'GL', '15/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (12, 12, 7, 1, '2016-03-02', 300, 'OR', '16/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (13, 13, 8, 1, '2016-03-05', 180, 'OR', '17/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (14, 14, 9, 1, '2016-03-04', 450, 'OR', '18/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (15, 15, 10, 1, '2016-03-07', 120, 'OR', '19/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (16, 16, 10, 1, '2016-03-09', 30, 'RD');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (17, 17, 10, 1, '2016-03-10', 70, NULL, '20/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
  VALUES (18, 18, 11, 1, '2016-03-01', 140, 'OR', '22/2016', '001', '300');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (19, 19, 4, 1, '2016-03-20', 80, 'OR', '21/2016');
UPDATE DESPES E SET CATEC = (SELECT D.CATEC FROM DESDIS D WHERE D.FICHA = E.FICHA);
INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'FORNECEDOR DE TESTE');
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR)
  SELECT PKEMP, PKEMP, 0, CAST(DATAE AS DATE), VADEM FROM DESPES WHERE TPEM IS DISTINCT FROM 'RD';
)"_s;

// Payments: order, commitment, account, date, amount. The order of 31 March pays line 10's
// untyped commitment: paid, so listed.
const QString Payments = uR"(
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2016-01-20', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '2016-03-10', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (3, '2016-03-20', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (4, '2016-03-20', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (5, '2016-02-10', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (6, '2016-03-25', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (7, '2016-03-15', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (8, '2016-03-05', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (9, '2016-03-06', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (10, '2016-03-10', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (11, '2016-03-12', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (12, '2016-03-08', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (13, '2016-03-31', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (14, '2016-03-15', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (15, '2016-03-16', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (16, '2016-03-22', 'S');
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (1, 1, 0, '93.001', '2016-01-20', 400);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (2, 1, 0, '93.001', '2016-03-10', 300);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (3, 1, 0, '93.001', '2016-03-20', 200);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (4, 2, 0, '93.002', '2016-03-20', 500);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (5, 5, 0, '93.001', '2016-02-10', 800);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (6, 8, 0, '93.001', '2016-03-25', 250);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (7, 9, 0, '93.001', '2016-03-15', 600);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (8, 11, 0, '93.003', '2016-03-05', 2000);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (9, 12, 0, '93.003', '2016-03-06', 300);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (10, 13, 0, '93.003', '2016-03-10', 180);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (11, 14, 0, '93.003', '2016-03-12', 450);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (12, 15, 0, '93.003', '2016-03-08', 120);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (13, 17, 0, '93.003', '2016-03-31', 70);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (14, 18, 0, '93.001', '2016-03-15', 100);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (15, 18, 1, '93.001', '2016-03-16', 40);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (16, 19, 0, '93.004', '2016-03-22', 80);
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) SELECT ORDPG, PKEMP, NUMSUB, VALOR FROM RATEIO_PAGAMENTO;
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) SELECT ORDPG, CONTA, LPAD(CAST(ORDPG AS VARCHAR(6)), 6, '0'), VALOR FROM RATEIO_PAGAMENTO;
)"_s;

// "PROGRAMA PROJATIV CATEC CONTA DTPAG | EMPMES EMPANO LIQMES LIQANO PAGOMES PAGOANO" per row, an
// empty value as "-".
QString cell(const core::Dataset& table, int row, const char16_t* field)
{
    const core::Value& value = table.value(row, table.fieldIndex(field));
    if (value.isNull())
        return u"-"_s;
    if (std::holds_alternative<core::Decimal>(value.storage()))
        return value.toDecimal().toString();
    if (std::holds_alternative<QDate>(value.storage()))
        return value.toDate().toString(u"dd/MM"_s);
    return value.toString();
}

QStringList budgetLineRows(const core::Dataset& table)
{
    QStringList result;
    for (int row = 0; row < table.totalRowCount(); ++row) {
        QStringList cells;
        for (const char16_t* field : {u"PROGRAMA", u"PROJATIV", u"CATEC", u"CONTA", u"DTPAG"})
            cells << cell(table, row, field);
        cells << u"|"_s;
        for (const char16_t* field : {u"EMPMES", u"EMPANO", u"LIQMES", u"LIQANO", u"PAGOMES", u"PAGOANO"})
            cells << cell(table, row, field);
        result << cells.join(u' ');
    }
    return result;
}

// "PROC | PROJATIV | CATEC | CONTA | DTLAN | SUM" per payment row.
QStringList paymentRows(const core::Dataset& table)
{
    QStringList result;
    for (int row = 0; row < table.totalRowCount(); ++row) {
        QStringList cells;
        for (const char16_t* field : {u"PROC", u"PROJATIV", u"CATEC", u"CONTA", u"DTLAN", u"SUM"})
            cells << cell(table, row, field);
        result << cells.join(u" | "_s);
    }
    return result;
}

class EducationExpense : public testing_support::SharedDatabaseSuite<EducationExpense> {
protected:
    static void SetUpTestSuite() { open({BudgetLines, Commitments, Payments}); }

    template <typename Form>
    static QStringList computed(int month)
    {
        Form form(fixture->services(), fixture->context(month));
        form.compute();
        if constexpr (std::is_base_of_v<veror::EducationPaymentList, Form>)
            return paymentRows(form.qrEmpenhos());
        else
            return budgetLineRows(form.qrEmpenhos());
    }

    // The printed lines of a form run for March with an observation.
    template <typename Form>
    static QStringList printed()
    {
        veror::RunContext run = fixture->context(3);
        run.observation = u"Despesas conferidas."_s;
        Form form(fixture->services(), run);
        form.SpeedButton1Click();
        return fixture->printedLines();
    }
};

}  // namespace

// March, fundamental and secondary education (type EF or sub-function 362):
// - 2010/3.1.90.11.00 (sub-function 362, no type): 250,00 committed, liquidated and paid;
// - 2010/3.3.90.30.00: 500,00 of March plus the 100,00 reserve of 8 March, deducted: 500,00 in
//   the month, 1.500,00 in the year (the May reserve is not deducted); paid 300,00 and
//   200,00 on two dates from 93.001 (two rows) and 500,00 from 93.002: 1.000,00;
// - 2020: February only: zeros in the month, 800,00 in the year, no payment rows;
// - 2030: only a reserve dated in May: nothing in the year, not listed.
TEST_F(EducationExpense, FundamentalEducationByProjectActivityAndElement)
{
    EXPECT_EQ(computed<veror::TFrmEnsino3_2007>(3),
              (QStringList{
                  u"- 2010 3.1.90.11.00 - - | 250.00 250.00 250.00 250.00 250.00 250.00"_s,
                  u"- - - 93.001 25/03 | - - - - 250.00 -"_s,
                  u"- 2010 3.3.90.30.00 - - | 500.00 1500.00 500.00 1500.00 1000.00 1400.00"_s,
                  u"- - - 93.001 10/03 | - - - - 300.00 -"_s,
                  u"- - - 93.001 20/03 | - - - - 200.00 -"_s,
                  u"- - - 93.002 20/03 | - - - - 500.00 -"_s,
                  u"- 2020 3.3.90.39.00 - - | 0.00 800.00 0.00 800.00 0.00 800.00"_s,
              }));
}

// Up to 2006 the same lines come by program too. Reserves dated after the month: with the
// sub-function (EF/362) the year's committed amount is that of the month's end, so line 1's
// May reserve changes nothing (1.500,00); infant education (EI, no sub-function) deducts the
// reserves of the whole year, so line 4's April reserve of 40,00 lowers its 680,00 to 640,00.
TEST_F(EducationExpense, ByProgramReservesAfterTheMonth)
{
    EXPECT_EQ(computed<veror::TFrmEnsino3_2005>(3),
              (QStringList{
                  u"0010 2010 3.1.90.11.00 - - | 250.00 250.00 250.00 250.00 250.00 250.00"_s,
                  u"- - - 93.001 25/03 | - - - - 250.00 -"_s,
                  u"0010 2010 3.3.90.30.00 - - | 500.00 1500.00 500.00 1500.00 1000.00 1400.00"_s,
                  u"- - - 93.001 10/03 | - - - - 300.00 -"_s,
                  u"- - - 93.001 20/03 | - - - - 200.00 -"_s,
                  u"- - - 93.002 20/03 | - - - - 500.00 -"_s,
                  u"0010 2020 3.3.90.39.00 - - | 0.00 800.00 0.00 800.00 0.00 800.00"_s,
              }));
    EXPECT_EQ(computed<veror::TFrmEnsino2_2005>(3),
              (QStringList{
                  u"0020 1010 3.3.90.30.00 - - | 680.00 640.00 680.00 680.00 680.00 680.00"_s,
                  u"- - - 93.001 15/03 | - - - - 600.00 -"_s,
                  u"- - - 93.004 22/03 | - - - - 80.00 -"_s,
              }));
}

// The fund: 60 % only the personnel element of the "FM" lines (line 7 is 3.3.90.39, line 8
// extra-budgetary); 40 % the "FO" lines, line 10 with its 30,00 reserve deducted and its
// untyped commitment's payment of 31 March listed, so that its payments add up to 190,00.
TEST_F(EducationExpense, FundMembers)
{
    EXPECT_EQ(computed<veror::TFrmEnsino8A_2007>(3),
              (QStringList{
                  u"- 2040 3.1.90.11.00 - - | 2000.00 2000.00 2000.00 2000.00 2000.00 2000.00"_s,
                  u"- - - 93.003 05/03 | - - - - 2000.00 -"_s,
              }));
    EXPECT_EQ(computed<veror::TFrmEnsino9A_2007>(3),
              (QStringList{
                  u"- 2050 3.3.90.36.00 - - | 190.00 190.00 190.00 190.00 190.00 190.00"_s,
                  u"- - - 93.003 08/03 | - - - - 120.00 -"_s,
                  u"- - - 93.003 31/03 | - - - - 70.00 -"_s,
                  u"- 2999 3.3.90.30.00 - - | 450.00 450.00 450.00 450.00 450.00 450.00"_s,
                  u"- - - 93.003 12/03 | - - - - 450.00 -"_s,
              }));
}

// The payment lists of the month:
// - infant education: both payments of line 4, also the one from an account without type;
// - fundamental education: not from the "CE" account 93.002;
// - the fund's 60 %: personnel (line 6) and employer contributions (line 8), not line 7;
// - the fund's 40 %: line 9's project/activity 2999 is unknown to TABPROJATIV: listed
//   with no name, so the list adds up to the 640,00 its lines paid.
TEST_F(EducationExpense, PaymentLists)
{
    struct Case {
        const char* form;
        std::function<QStringList(int)> computed;
        QStringList rows;
    };
    const Case cases[] = {
        {"TFrmEnsino2_2006",
         computed<veror::TFrmEnsino2_2006>,
         {u"13/2016 | 1010 - MANUTENÇÃO DAS CRECHES | 3.3.90.30.00 | 93.001 | 15/03 | 600.00"_s,
          u"21/2016 | 1010 - MANUTENÇÃO DAS CRECHES | 3.3.90.30.00 | 93.004 | 22/03 | 80.00"_s}},
        {"TFrmEnsino3A_2006",
         computed<veror::TFrmEnsino3A_2006>,
         {u"10/2016 | 2010 - MANUTENÇÃO DO ENSINO FUNDAMENTAL | 3.3.90.30.00 | 93.001 | 10/03 | 300.00"_s,
          u"10/2016 | 2010 - MANUTENÇÃO DO ENSINO FUNDAMENTAL | 3.3.90.30.00 | 93.001 | 20/03 | 200.00"_s,
          u"14/2016 | 2010 - MANUTENÇÃO DO ENSINO FUNDAMENTAL | 3.1.90.11.00 | 93.001 | 25/03 | 250.00"_s}},
        {"TFrmEnsino8_2006",
         computed<veror::TFrmEnsino8_2006>,
         {u"15/2016 | 2040 - REMUNERAÇÃO DO MAGISTÉRIO | 3.1.90.11.00 | 93.003 | 05/03 | 2000.00"_s,
          u"17/2016 | EXTRA - Desp. Patr. Previdenciárias | - | 93.003 | 10/03 | 180.00"_s}},
        {"TFrmEnsino9_2006",
         computed<veror::TFrmEnsino9_2006>,
         {u"18/2016 | - | 3.3.90.30.00 | 93.003 | 12/03 | 450.00"_s,
          u"19/2016 | 2050 - APOIO PEDAGÓGICO | 3.3.90.36.00 | 93.003 | 08/03 | 120.00"_s,
          u"20/2016 | 2050 - APOIO PEDAGÓGICO | 3.3.90.36.00 | 93.003 | 31/03 | 70.00"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.computed(3), c.rows) << c.form;
}

// The month-paid total adds each line's PAGOMES once: 250,00 + 1.000,00 + 0,00, not the
// payment rows again.
TEST_F(EducationExpense, FundamentalEducationPrinted)
{
    const QStringList printed = EducationExpense::printed<veror::TFrmEnsino3_2007>();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO III"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s));
    EXPECT_TRUE(printed.contains(
        u"DEMONSTRATIVO DAS DESPESAS PAGAS COM MANUT. E DESENV. ENS. FUND. E MÉDIO - EXCL. FUNDEB (Art. 13)"_s));
    EXPECT_TRUE(printed.contains(u"I. ESPECIFICAÇÃO DAS DESPESAS PAGAS"_s));
    EXPECT_TRUE(printed.contains(u"2010 | MANUTENÇÃO DO ENSINO FUNDAMENTAL | 3.3.90.30.00 | 500,00 | 1.500,00 | "
                                 u"500,00 | 1.500,00 | 1.000,00 | 1.400,00"_s));
    EXPECT_TRUE(printed.contains(u"MANUTENÇÃO DO ENSINO FUNDAMENTAL | 93.001 | 20/03/2016 | 200,00"_s));
    EXPECT_TRUE(printed.contains(u"TOTAIS | 750,00 | 2.550,00 | 750,00 | 2.550,00 | 1.250,00 | 2.450,00"_s));
    EXPECT_TRUE(all.contains(u"Despesas conferidas."_s));
}

// Up to 2006: the program column, totals of the year-to-date columns only, and two
// signatures (no expense-ordering officer).
TEST_F(EducationExpense, InfantEducationByProgramPrinted)
{
    const QStringList printed = EducationExpense::printed<veror::TFrmEnsino2_2005>();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO II"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"DEMONSTRATIVO DAS DESPESAS PAGAS COM MANUTENÇÃO E DESENV. DO ENSINO - EXCLUÍDO O "
                                 u"FUNDEF"_s));
    EXPECT_TRUE(
        printed.contains(u"0020 | 1010 | 3.3.90.30.00 | 680,00 | 640,00 | 680,00 | 680,00 | 680,00 | 680,00"_s));
    EXPECT_TRUE(printed.contains(u"93.004 | 22/03/2016 | 80,00"_s));
    EXPECT_TRUE(printed.contains(u"TOTAIS | 640,00 | 680,00 | 680,00"_s));
    EXPECT_TRUE(all.contains(u"João Prefeito"_s) && all.contains(u"Maria Contadora"_s));
    EXPECT_TRUE(all.contains(u"Despesas conferidas."_s));
}

// The 40 % payment list prints the payment of the unknown project/activity with an empty
// project/activity; its total equals the month paid on the fund's 40 % lines.
TEST_F(EducationExpense, FundPaymentListPrinted)
{
    const QStringList printed = EducationExpense::printed<veror::TFrmEnsino9_2006>();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO IX"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"DEMONSTRATIVO DAS DESPESAS PAGAS COM RECURSOS DO FUNDEB NA MANUTENÇÃO E "
                                 u"DESENVOLVIMENTO"_s));
    EXPECT_TRUE(printed.contains(u"DA EDUCAÇÃO BÁSICA - COMPETÊNCIA MUNICIPAL - (Máximo de 40% DO FUNDEB) - (Art. 10, "
                                 u"Parágrafo único e 14, I)"_s));
    EXPECT_TRUE(printed.contains(u"18/2016 | 3.3.90.30.00 | 93.003 | 12/03/2016 | 450,00"_s));
    EXPECT_TRUE(printed.contains(u"19/2016 | 2050 - APOIO PEDAGÓGICO | 3.3.90.36.00 | 93.003 | 08/03/2016 | 120,00"_s));
    EXPECT_TRUE(printed.contains(u"TOTAIS | 640,00"_s));

    const QStringList budgetLines = EducationExpense::printed<veror::TFrmEnsino9A_2007>();
    EXPECT_TRUE(budgetLines.contains(u"TOTAIS | 640,00 | 640,00 | 640,00 | 640,00 | 640,00 | 640,00"_s))
        << budgetLines.join(u'\n').toStdString();
}

// The education page up to 2004: the payments of the month by payment order (the order
// under "Programa"), the amount under each year-to-date heading; line 8 is
// extra-budgetary. Total: 4.870,00 of the education and fund lines and the agreement's 140,00.
TEST_F(EducationExpense, PaymentsByOrderPrinted)
{
    const QStringList printed = EducationExpense::printed<veror::TFrmEnsino2>();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO II"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"2 | 2010 | 3.3.90.30.00 | 93.001 | 10/03/2016 | 300,00 | 300,00 | 300,00"_s));
    EXPECT_TRUE(printed.contains(u"15 | 2060 | 3.3.90.39.00 | 93.001 | 16/03/2016 | 40,00 | 40,00 | 40,00"_s));
    EXPECT_FALSE(all.contains(u"180,00"_s));
    EXPECT_TRUE(printed.contains(u"TOTAL PAGO | 5.010,00"_s));
    EXPECT_FALSE(all.contains(u"Despesas conferidas."_s));
}

// Agreement-funded payments: a part of a commitment shows its number after a slash.
TEST_F(EducationExpense, AgreementPaymentsPrinted)
{
    EXPECT_EQ(veror::TFrmEnsino5::nemp(u"18"_s, u"0"_s), u"18"_s);
    EXPECT_EQ(veror::TFrmEnsino5::nemp(u"18"_s, u"1"_s), u"18/1"_s);

    const QStringList printed = EducationExpense::printed<veror::TFrmEnsino5>();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO V"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"CUSTEADA COM RECURSOS DE CONVÊNIOS"_s));
    EXPECT_TRUE(printed.contains(u"22/2016 | 93/2016 | 2060 | 18 | 15/03/2016 | 100,00"_s));
    EXPECT_TRUE(printed.contains(u"22/2016 | 93/2016 | 2060 | 18/1 | 16/03/2016 | 40,00"_s));
    EXPECT_TRUE(printed.contains(u"TOTAL PAGO | 140,00"_s));
}

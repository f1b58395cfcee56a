// Payments whose master row is missing (a creditor not in DESFOR, a bank account not in
// DESCON), budget lines with an empty project/activity or element, and a cheque that
// pays several commitments. The money is paid all the same: every list keeps the
// payment, and its lines add up to its totals.
#include "StatementTestSupport.h"

#include "education/TFrmEnsino8A_2007.h"
#include "education/TFrmEnsino9A_2007.h"
#include "general/TFrmAnexo17.h"
#include "general/TFrmAnexo19.h"
#include "health/TFrmAnexo03SD.h"
#include "health/TFrmAnexo04SD.h"
#include "health/TFrmSaude13_2005.h"
#include "health/TFrmSaude13_2005A.h"
#include "health/TFrmSaude14_2005.h"
#include "health/TFrmSaude15_2005.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// March 2016. Creditor 99 and bank account XX9 are in no register.
// Allocations: 1 health (10.301.0010.2010.0001 / 3.3.90.30.00); 4 restos a pagar of
// health ("321101"); 20 the fund's 60 % ("FM", 3.1.90.11.01) without project/activity;
// 21 the fund's 40 % ("FO", project/activity 2050) without element; 30 administration.
// Payments (order, day, commitment, account, amount):
//   1  12/03  1    creditor 99, health           SA1    21,21
//   2  14/03  2    health                        XX9    50,00
//   3  15/03  8    restos 1501, creditor 99      SA1   123,45
//   4  16/03  9    restos 1502 (10.122)          XX9    60,00
//   5  27/03  20   fund 60 %                   10222-6 320,00
//   6  28/03  21   fund 40 %                   10222-6 150,00
//   7  30/03  30, 31, 32 (500,00, 350,00, 250,00) by one cheque 777 of 1.100,00 from LV1
// The month paid 21,21 + 50,00 + 123,45 + 60,00 + 320,00 + 150,00 + 1.100,00 = 1.824,66:
// 1.641,21 budgetary and 183,45 restos a pagar.
const QString Registers = uR"(
INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'HOSPITAL A');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('002', '001', 'SAUDE PROPRIA', 'R');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '200', 'FUNDEB', 'V');
INSERT INTO DESCON (CONTA, RECUR, TIPO, VINGRUPO, VINCODIGO) VALUES ('SA1', 'SAUDE 15%', 'SA', '002', '001');
INSERT INTO DESCON (CONTA, RECUR, TIPO, VINGRUPO, VINCODIGO) VALUES ('LV1', 'LIVRE', NULL, '002', '001');
INSERT INTO DESCON (CONTA, RECUR, TIPO, VINGRUPO, VINCODIGO) VALUES ('10222-6', 'FUNDEB', 'FU', '001', '200');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, SUBFUNCAO, TIPO, CFPRO, CATEC, PROJATIV, VINGRUPO, VINCODIGO)
  VALUES (1, 'N', '333900', '10', '301', 'SD', '10.301.0010.2010.0001', '3.3.90.30.00', '2010', '002', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, TIPO, VINGRUPO, VINCODIGO)
  VALUES (4, 'S', '321101', '10', 'SD', '002', '001');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, CATEC, PROJATIV, VINGRUPO, VINCODIGO)
  VALUES (20, 'N', 'FM', '361', '3.1.90.11.01', NULL, '001', '200');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, CATEC, PROJATIV, VINGRUPO, VINCODIGO)
  VALUES (21, 'N', 'FO', '361', NULL, '2050', '001', '200');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, CATEC, PROJATIV) VALUES (30, 'N', '333900', '04', '3.3.90.39.00', '2001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC, PROC, PRODU, VINGRUPO, VINCODIGO)
  VALUES (1, 11, 1, 99, '2016-03-05', 21.21, 'OR', 'SD', '3.3.90.30.00', '10/2016', 'Gaze', '002', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC, PROC, PRODU, VINGRUPO, VINCODIGO)
  VALUES (2, 12, 1, 7, '2016-03-06', 50.00, 'OR', 'SD', '3.3.90.30.00', '11/2016', 'Luvas', '002', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, CFPRO_ANT, CATEC_ANT, VINGRUPO, VINCODIGO)
  VALUES (8, 1501, 4, 99, '2016-01-01', 200.00, 'OR', 'SD', '90/2015', '10.301.0010.2010.0001', '3.3.90.30.00',
          '002', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, CFPRO_ANT, CATEC_ANT, VINGRUPO, VINCODIGO)
  VALUES (9, 1502, 4, 7, '2016-01-01', 100.00, 'OR', 'SD', '91/2015', '10.122.0010.2013.0001', '3.3.90.39.00',
          '002', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC) VALUES (20, 20, 20, 7, '2016-03-09', 320.00, 'OR', '3.1.90.11.01', '20/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC) VALUES (21, 21, 21, 7, '2016-03-10', 150.00, 'OR', '21/2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, PRODU) VALUES (30, 30, 30, 7, '2016-03-02', 500.00, 'OR', '3.3.90.39.00', '30/2016', 'Obra A');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, PRODU) VALUES (31, 31, 30, 7, '2016-03-02', 350.00, 'OR', '3.3.90.39.00', '31/2016', 'Obra B');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, PRODU) VALUES (32, 32, 30, 7, '2016-03-02', 250.00, 'OR', '3.3.90.39.00', '32/2016', 'Obra C');
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) SELECT PKEMP, PKEMP, 0, CAST(DATAE AS DATE), VADEM FROM DESPES;
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2016-03-12', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '2016-03-14', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (3, '2016-03-15', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (4, '2016-03-16', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (5, '2016-03-27', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (6, '2016-03-28', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (7, '2016-03-30', 'S');
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR, NEMPG) VALUES (1, 1, 0, 'SA1', '2016-03-12', 21.21, 11);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR, NEMPG) VALUES (2, 2, 0, 'XX9', '2016-03-14', 50.00, 12);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR, NEMPG) VALUES (3, 8, 0, 'SA1', '2016-03-15', 123.45, 1501);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR, NEMPG) VALUES (4, 9, 0, 'XX9', '2016-03-16', 60.00, 1502);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR, NEMPG) VALUES (5, 20, 0, '10222-6', '2016-03-27', 320.00, 20);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR, NEMPG) VALUES (6, 21, 0, '10222-6', '2016-03-28', 150.00, 21);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR, NEMPG) VALUES (7, 30, 0, 'LV1', '2016-03-30', 500.00, 30);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR, NEMPG) VALUES (7, 31, 0, 'LV1', '2016-03-30', 350.00, 31);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR, NEMPG) VALUES (7, 32, 0, 'LV1', '2016-03-30', 250.00, 32);
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) SELECT ORDPG, PKEMP, NUMSUB, VALOR FROM RATEIO_PAGAMENTO;
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) VALUES (1, 'SA1', '000001', 21.21);
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) VALUES (2, 'XX9', '000002', 50.00);
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) VALUES (3, 'SA1', '000003', 123.45);
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) VALUES (4, 'XX9', '000004', 60.00);
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) VALUES (5, '10222-6', '000005', 320.00);
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) VALUES (6, '10222-6', '000006', 150.00);
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) VALUES (7, 'LV1', '777', 1100.00);
)"_s;

class MissingRegisterRows : public testing_support::SharedDatabaseSuite<MissingRegisterRows> {
protected:
    static void SetUpTestSuite() { open({Registers}); }

    template <typename Form>
    static QStringList printedInMarch()
    {
        Form form(fixture->services(), fixture->context(3));
        form.SpeedButton1Click();
        return fixture->printedLines();
    }

    // Every one of `expected` is a printed line; the page is shown when one is not.
    static void expectLines(const QStringList& printed, const QStringList& expected)
    {
        QStringList missing;
        for (const QString& line : expected)
            if (!printed.contains(line))
                missing += line;
        EXPECT_TRUE(missing.isEmpty()) << "missing:\n"
                                       << missing.join(u'\n').toStdString() << "\nprinted:\n"
                                       << printed.join(u'\n').toStdString();
    }
};

}  // namespace

// Payment 1's creditor is in no register: its line prints with an empty name, and the
// list, TOTAL GERAL and the three kinds of the summary agree.
TEST_F(MissingRegisterRows, Anexo17KeepsAPaymentWithoutItsCreditor)
{
    expectLines(
        printedInMarch<veror::TFrmAnexo17>(),
        {
            u"12 | 10/2016 | OR - 11 | 05/03/2016 | 3.3.90.30.00 | 2010 | SA1 | 05/03/2016 | 12/03/2016 | 21,21"_s,
            u"15 | 90/2015 | RP - 1501 | 01/01/2016 | 3.3.90.30.00 | 2010 | SA1 | 01/01/2016 | 15/03/2016 | 123,45"_s,
            u"TOTAL GERAL | 1.824,66"_s,
            u"Orçamentário . . . . . . . . . : | 1.641,21"_s,
            u"Extra Orçamentário. . . . . : | 0,00"_s,
            u"Restos a Pagar . . . . . . . . . : | 183,45"_s,
        });
}

// Cheque 777 pays commitments 30, 31 and 32: it prints once with its 1.100,00, the
// three commitments under it, and TOTAL GERAL is what the month's cheques add up to.
TEST_F(MissingRegisterRows, Anexo19PrintsEachChequeOnceWithItsCommitments)
{
    veror::TFrmAnexo19 form(fixture->services(), fixture->context(3));
    form.compute();
    QStringList rows;
    const core::Dataset& table = form.qrEmpenhos();
    for (int row = 0; row < table.totalRowCount(); ++row) {
        QStringList cells;
        for (const QStringView field : {u"CHEQN", u"PROCESSO", u"NOME", u"VALOR", u"LINHA_CHEQUE"}) {
            const core::Value& value = table.value(row, table.fieldIndex(field));
            cells += value.isNull() ? u"-"_s : value.toString();
        }
        rows += cells.join(u" | "_s);
    }
    EXPECT_EQ(rows,
              (QStringList{
                  u"000001 | 10/2016 | - | 21.21 | 1"_s,
                  u"000002 | 11/2016 | HOSPITAL A | 50.00 | 1"_s,
                  u"000003 | 90/2015 | - | 123.45 | 1"_s,
                  u"000004 | 91/2015 | HOSPITAL A | 60.00 | 1"_s,
                  u"000005 | 20/2016 | HOSPITAL A | 320.00 | 1"_s,
                  u"000006 | 21/2016 | HOSPITAL A | 150.00 | 1"_s,
                  u"777 | 30/2016 | HOSPITAL A | 1100.00 | 1"_s,
                  u"777 | 31/2016 | HOSPITAL A | - | 2"_s,
                  u"777 | 32/2016 | HOSPITAL A | - | 3"_s,
              }));

    form.SpeedButton1Click();
    const QStringList printed = fixture->printedLines();
    // The cheque's other commitments: process, object and creditor, no cheque, no value.
    expectLines(printed,
                {
                    u"30/03/2016 | 30/2016 | 7 | Obra A | HOSPITAL A | 1.100,00"_s,
                    u"LV1 | 777"_s,
                    u"31/2016 | Obra B | HOSPITAL A"_s,
                    u"32/2016 | Obra C | HOSPITAL A"_s,
                    u"12/03/2016 | 10/2016 | 1 | Gaze | 21,21"_s,
                    u"TOTAL GERAL | 1.824,66"_s,
                });
    EXPECT_EQ(printed.filter(u"777"_s).size(), 1);
}

// Payment 2 came from account XX9, in no register: Anexo 13 lists it under its
// classification and counts it in the month's paid total, Anexo 13A lists it too.
TEST_F(MissingRegisterRows, HealthPaymentsFromAnAccountOutOfTheRegister)
{
    expectLines(printedInMarch<veror::TFrmSaude13_2005>(),
                {
                    u"10.301.0010.2010.0001 | 3.3.90.30.00 | SA1 | 12/03/2016 | 21,21"_s,
                    u"10.301.0010.2010.0001 | 3.3.90.30.00 | XX9 | 14/03/2016 | 50,00"_s,
                    u"TOTAIS | 71,21 | 71,21 | 71,21 | 71,21 | 71,21 | 71,21"_s,
                });
    expectLines(printedInMarch<veror::TFrmSaude13_2005A>(),
                {
                    u"10/2016 | 10.301.0010.2010.0001 | 3.3.90.30.00 | SA1 | 12/03/2016 | 21,21"_s,
                    u"11/2016 | 10.301.0010.2010.0001 | 3.3.90.30.00 | XX9 | 14/03/2016 | 50,00"_s,
                    u"TOTAIS | 71,21"_s,
                });
}

// Restos a pagar: 1501 (creditor in no register) paid from the health account SA1 is
// Anexo 14's; 1502 (10.122) paid from XX9, an account in no register and so no health
// account, is Anexo 15's.
TEST_F(MissingRegisterRows, RestosPaidWithoutCreditorOrAccount)
{
    expectLines(printedInMarch<veror::TFrmSaude14_2005>(),
                {
                    u"90/2015 | 1501 | 10.301.0010.2010.0001 | 15/03/2016 | SA1 | 200,00 | 123,45"_s,
                    u"TOTAL PAGO | 123,45"_s,
                });
    expectLines(printedInMarch<veror::TFrmSaude15_2005>(),
                {
                    u"91/2015 | HOSPITAL A | 1502 | 10.122.0010.2013.0001 | 16/03/2016 | XX9 | 100,00 | 60,00"_s,
                    u"TOTAL PAGO | 60,00"_s,
                });
}

// Restos a pagar carry the element of their year of origin: this year's is empty.
TEST_F(MissingRegisterRows, Anexo03SDPrintsTheElementOfTheYearOfOrigin)
{
    expectLines(printedInMarch<veror::TFrmAnexo03SD>(),
                {
                    u"00003 | 90/2015 | 1501 | 3.3.90.30.00 | SA1 | 15/03/2016 | 123,45"_s,
                    u"00004 | 91/2015 | 1502 | 3.3.90.39.00 | XX9 | 16/03/2016 | HOSPITAL A | 60,00"_s,
                    u"TOTAL GERAL | 183,45"_s,
                });
}

// The fund's lines without project/activity (60 %) or without element (40 %) list their
// payments under them, which add up to the paid amount of the line.
TEST_F(MissingRegisterRows, FundLinesWithAnEmptyClassificationListTheirPayments)
{
    // The budget line, then the payment row under it.
    const auto paymentUnder = [](const QStringList& printed, const QString& line) {
        const qsizetype at = printed.indexOf(line);
        return (at < 0 ? u"(no line)"_s : printed.value(at + 1)).toStdString();
    };
    const QStringList anexo8A = printedInMarch<veror::TFrmEnsino8A_2007>();
    EXPECT_EQ(paymentUnder(anexo8A, u"3.1.90.11.01 | 320,00 | 320,00 | 320,00 | 320,00 | 320,00 | 320,00"_s),
              "10222-6 | 27/03/2016 | 320,00")
        << anexo8A.join(u'\n').toStdString();
    const QStringList anexo9A = printedInMarch<veror::TFrmEnsino9A_2007>();
    EXPECT_EQ(paymentUnder(anexo9A, u"2050 | 150,00 | 150,00 | 150,00 | 150,00 | 150,00 | 150,00"_s),
              "10222-6 | 28/03/2016 | 150,00")
        << anexo9A.join(u'\n').toStdString();
}

// The health commitments of the month: commitment 11, whose creditor is in no register,
// lists unnamed and counts in the total (21,21 + 50,00).
TEST_F(MissingRegisterRows, Anexo04SDKeepsACommitmentWithoutItsCreditor)
{
    expectLines(printedInMarch<veror::TFrmAnexo04SD>(),
                {
                    u"10/2016 | 11 | 3.3.90.30.00 | 2010 | 05/03/2016 | 21,21"_s,
                    u"11/2016 | 12 | 3.3.90.30.00 | 2010 | 06/03/2016 | HOSPITAL A | 50,00"_s,
                    u"TOTAL GERAL | 71,21"_s,
                });
}

// The procedures of the health statements (IN 14 annexes XIII and XVI), each on a small
// fixture whose figures are worked out in the comments.
#include "ProcedureDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using procedures_test::ProcedureDatabase;

namespace {

// Health allocations of 2016: F1 (10.301..., element 3.3.90.30.00); F2 an employer
// contribution (3236, extra-budgetary) of the same classification; F3 without activity;
// F4 education; F5 (10.305...) with movement in February only.
// F1: commitment 1 of 1,000.00 on 05/03, liquidated, paid 600.00 on 12/03 from S1 and
//     400.00 on 20/03 split 250.00 S1 + 150.00 S2; commitment 2 of 500.00 in January,
//     liquidated and paid in February; reserves ("RD") of 200.00 on 02/03 and 100.00 on
//     15/02.
// F2: 300.00 on 08/03, liquidated and paid from S2 on 25/03.
// F5: 80.00 committed and liquidated in February, not paid.
const QString HealthExpense = uR"(
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, TIPO, CFPRO, CATEC)
        VALUES (1, 'N', '165101', '10', 'SD', '10.301.0010.2010.0001', '3.3.90.30.00');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, TIPO, CFPRO, CATEC)
        VALUES (2, 'S', '323601', '10', 'SD', '10.301.0010.2010.0001', '3.1.90.13.00');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, TIPO, CFPRO, CATEC)
        VALUES (3, 'N', '165101', '10', 'SD', '10.302.0010.2011.0001', '3.3.90.39.00');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, TIPO, CFPRO, CATEC)
        VALUES (4, 'N', '165101', '12', 'EF', '12.361.0005.2002.0001', '3.3.90.30.00');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, TIPO, CFPRO, CATEC)
        VALUES (5, 'N', '165101', '10', 'SD', '10.305.0010.2012.0001', '3.3.90.30.00');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('S1', 'SA');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('S2', 'SA');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (1, 1, 1, 7, '2016-03-05', 1000.00, 'OR');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (2, 2, 1, 7, '2016-01-20', 500.00, 'OR');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (3, 3, 1, 7, '2016-03-02', 200.00, 'RD');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (4, 4, 1, 7, '2016-02-15', 100.00, 'RD');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (5, 5, 2, 7, '2016-03-08', 300.00, 'OR');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (6, 6, 5, 7, '2016-02-03', 80.00, 'OR');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (7, 7, 4, 7, '2016-03-05', 999.00, 'OR');
    INSERT INTO LIQUIDACAO VALUES (1, 1, 0, '2016-03-10', 1000.00);
    INSERT INTO LIQUIDACAO VALUES (2, 2, 0, '2016-01-25', 500.00);
    INSERT INTO LIQUIDACAO VALUES (3, 5, 0, '2016-03-09', 300.00);
    INSERT INTO LIQUIDACAO VALUES (4, 6, 0, '2016-02-04', 80.00);
    INSERT INTO LIQUIDACAO VALUES (5, 7, 0, '2016-03-06', 999.00);
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2016-03-12', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '2016-03-20', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (3, '2016-02-10', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (4, '2016-03-25', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (5, '2016-03-07', 'S');
    INSERT INTO ORDPAGEMP VALUES (1, 1, 0, 600.00);
    INSERT INTO ORDPAGEMP VALUES (2, 1, 0, 400.00);
    INSERT INTO ORDPAGEMP VALUES (3, 2, 0, 500.00);
    INSERT INTO ORDPAGEMP VALUES (4, 5, 0, 300.00);
    INSERT INTO ORDPAGEMP VALUES (5, 7, 0, 999.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'S1', 1, '2016-03-12', 600.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 1, 0, 'S1', 1, '2016-03-20', 250.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 1, 0, 'S2', 1, '2016-03-20', 150.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (3, 2, 0, 'S1', 2, '2016-02-10', 500.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (4, 5, 0, 'S2', 5, '2016-03-25', 300.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (5, 7, 0, 'S1', 7, '2016-03-07', 999.00);
)"_s;

}  // namespace

// Columns: classification, element, committed month/year, liquidated month/year, paid
// month/year, account, payment date.
TEST(HealthExpenseProcedure, ClassificationRowsWithTheirPaymentsOfTheMonth)
{
    ProcedureDatabase db;
    db.run(HealthExpense);
    // F1 in March: committed 1,000.00 + the 200.00 reserve - that reserve = 1,000.00;
    //   in the year 1,000 + 500 + 200 + 100 - (200 + 100) = 1,500.00; liquidated 1,000.00
    //   / 1,500.00; paid 1,000.00 / 1,500.00. Then its payments by account and date.
    // F2 prints under the element "EXTRA"; its payment is matched on that element, so
    //   no payment row follows it.
    // F5: no movement in the month, listed with zeros and no payment rows.
    // F3 (nothing in the year) and F4 (education) are absent.
    const QString f1 = u"10.301.0010.2010.0001 | 3.3.90.30.00 | "_s;
    EXPECT_EQ(db.rows(u"SELECT * FROM MVS('2016-03-01', '2016-03-31')"_s),
              (QStringList{
                  f1 + u"1000.00 | 1500.00 | 1000.00 | 1500.00 | 1000.00 | 1500.00 |  | "_s,
                  f1 + u" |  |  |  | 600.00 |  | S1 | 12/03/2016"_s,
                  f1 + u" |  |  |  | 250.00 |  | S1 | 20/03/2016"_s,
                  f1 + u" |  |  |  | 150.00 |  | S2 | 20/03/2016"_s,
                  u"10.301.0010.2010.0001 | EXTRA | 300.00 | 300.00 | 300.00 | 300.00 | 300.00 | 300.00 |  | "_s,
                  u"10.305.0010.2012.0001 | 3.3.90.30.00 | 0.00 | 80.00 | 0.00 | 80.00 | 0.00 | 0.00 |  | "_s,
              }));
    // The month's paid total of the statement counts the payment rows only: 600 + 250 +
    // 150 = 1,000.00, without F2's 300.00.
    EXPECT_EQ(db.rows(u"SELECT SUM(PAGOMES) FROM MVS('2016-03-01', '2016-03-31') WHERE DTPAG IS NOT NULL"_s),
              QStringList{u"1000.00"_s});
}

namespace {

// Health restos a pagar at 31/12/2016 (unit 02.005.01). Vínculos 001/001 and 001/002 are
// own resources ("R"); 009/001 is an agreement's ("V"). Accounts of 001/001: A1 600.00,
// A2 900.00; 001/002 has none.
// Commitments: 201 (Hospital) 1,000.00 unpaid; 202 (Farmácia) 700.00 with 100.00 paid,
// both on 001/001; 203 (Farmácia) 250.00 on 001/002; 204 on the agreement; 205 a reserve.
const QString HealthRestos = uR"(
    INSERT INTO CADCLI (CGC, MEXER) VALUES ('1', '2016');
    INSERT INTO TABUNIDADE VALUES ('02', '005', '01', '0200501', 'FUNDO MUNICIPAL DE SAUDE');
    INSERT INTO DESFOR VALUES (7, 'HOSPITAL A', '33.333.333/0001-33');
    INSERT INTO DESFOR VALUES (8, 'FARMACIA B', '44.444.444/0001-44');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '001', 'SAUDE PROPRIA', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '002', 'SAUDE 2', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('009', '001', 'CONVENIO', 'V');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (1, 'N', '165101', '10', 'SD', '10.301.0010.2010.0001', '02', '005', '01', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (2, 'N', '165101', '10', 'SD', '10.301.0010.2010.0001', '02', '005', '01', '001', '002');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (3, 'N', '165101', '10', 'SD', '10.301.0010.2010.0001', '02', '005', '01', '009', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, VINGRUPO, VINCODIGO) VALUES ('A1', '001', '0001', 600.00, '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, VINGRUPO, VINCODIGO) VALUES ('A2', '104', '0002', 900.00, '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (1, 201, 1, 7, '2016-05-10', 1000.00, 'OR', '30/2016', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (2, 202, 1, 8, '2016-06-10', 700.00, 'OR', '31/2016', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (3, 203, 2, 8, '2016-07-10', 250.00, 'OR', '32/2016', '001', '002');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (4, 204, 3, 8, '2016-07-11', 400.00, 'OR', '33/2016', '009', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (5, 205, 1, 8, '2016-07-12', 90.00, 'RD', '34/2016', '001', '001');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2016-08-01', 'S');
    INSERT INTO ORDPAGEMP VALUES (1, 2, 0, 100.00);
)"_s;

}  // namespace

TEST(HealthRestosAPagarProcedure, CommitmentsSpreadOverTheAccountsOfTheirVinculo)
{
    ProcedureDatabase db;
    db.run(HealthRestos);
    // 201 places 1,000.00: A1's 600.00, then 400.00 of A2 (split: "*"); A2 keeps 500.00.
    // 202 places 700.00 - 100.00 = 600.00: A2's 500.00 ("*"), then 100.00 with no account.
    // 203, on another vínculo without accounts: 250.00 with no account, not split.
    const QString unit = u" | 0200501 - FUNDO MUNICIPAL DE SAUDE | "_s;
    const QString hospital =
        u"33.333.333/0001-33 | HOSPITAL A | 30/2016 | 201/2016-OR* | 10/05/2016 | 10.301.0010.2010.0001 | SAUDE PROPRIA"_s
        + unit;
    const QString farmacia =
        u"44.444.444/0001-44 | FARMACIA B | 31/2016 | 202/2016-OR* | 10/06/2016 | 10.301.0010.2010.0001 | SAUDE PROPRIA"_s
        + unit;
    const QString outroVinculo =
        u"44.444.444/0001-44 | FARMACIA B | 32/2016 | 203/2016-OR | 10/07/2016 | 10.301.0010.2010.0001 | SAUDE 2"_s
        + unit + u"250.00 |  |  | "_s;
    const QStringList vinculo001 = {
        hospital + u"600.00 | 001 | 0001 | A1"_s,
        hospital + u"400.00 | 104 | 0002 | A2"_s,
        farmacia + u"500.00 | 104 | 0002 | A2"_s,
        farmacia + u"100.00 |  |  | "_s,
    };
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN14_TC16('', '')"_s), vinculo001 + QStringList{outroVinculo});
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN14_TC16('001', '001')"_s), vinculo001);
    // A code without a group keeps the commitments of that code, and all their lines print.
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN14_TC16('', '002')"_s), QStringList{outroVinculo});
}

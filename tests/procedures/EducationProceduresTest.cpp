// The procedures of the education statements (IN 14 and IN 22 annexes), each on a small
// fixture whose figures are worked out in the comments.
#include "ProcedureDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using procedures_test::ProcedureDatabase;

namespace {

// Education allocations of 2016, all on own-resource vínculo 001/001 ("R") unless said:
//   F1 infant ("EI"), program 0005, project 2001, element 3.3.90.30.00;
//   F2 infant without program, project or element (shown by placeholders);
//   F3 infant on vínculo 002/001 ("V": not admitted);
//   F4 fundamental ("EF"), program 0006, project 2002, element 3.1.90.11.00;
//   F5 of sub-function 362 (secondary), program 0006, project 2003, element 3.3.90.39.00;
//   F6 infant, project 2004, with only a reserve and its annulment (nets to zero);
//   F7 fundamental, program 0007, same project and element as F4.
// Commitments and payments (paid amounts through paid orders and the bank split):
//   F1: 1,000.00 on 04/03, liquidated, paid 600.00 on 10/03 and 400.00 on 24/03 from E1;
//       reserves of 150.00 on 15/03 and 70.00 on 20/05 (after March).
//   F2: 500.00 in January, liquidated, paid on 01/02.
//   F3: 300.00 in March.
//   F4: 200.00 on 08/03, liquidated, paid 15/03 from E1; reserves of 30.00 on 10/02 and
//       50.00 on 01/06 (after March).
//   F5: 120.00 on 05/02.
//   F6: reserve of 100.00 on 01/02 annulled on 10/02.
//   F7: 100.00 on 20/03, liquidated, paid 22/03 from E2.
const QString EducationExpense = uR"(
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, TIPO) VALUES ('001', '001', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, TIPO) VALUES ('002', '001', 'V');
    INSERT INTO TABPROJATIV VALUES ('2002', 'MANUTENCAO DO ENSINO FUNDAMENTAL');
    INSERT INTO TABPROJATIV VALUES ('2003', 'ENSINO MEDIO');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
        VALUES (1, 'N', '165101', 'EI', '365', '0005', '2001', '3.3.90.30.00', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
        VALUES (2, 'N', '165101', 'EI', '365', NULL, NULL, NULL, '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
        VALUES (3, 'N', '165101', 'EI', '365', '0005', '2001', '3.3.90.30.00', '002', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
        VALUES (4, 'N', '165101', 'EF', '361', '0006', '2002', '3.1.90.11.00', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
        VALUES (5, 'N', '165101', 'XX', '362', '0006', '2003', '3.3.90.39.00', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
        VALUES (6, 'N', '165101', 'EI', '365', '0005', '2004', '3.3.90.30.00', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO)
        VALUES (7, 'N', '165101', 'EF', '361', '0007', '2002', '3.1.90.11.00', '001', '001');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('E1', 'EA');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('E2', NULL);
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (1, NULL, 1, 1, 7, '2016-03-04', 1000.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (2, NULL, 2, 1, 7, '2016-03-15', 150.00, 'RD');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (3, NULL, 3, 1, 7, '2016-05-20', 70.00, 'RD');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (4, NULL, 4, 2, 7, '2016-01-10', 500.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (5, NULL, 5, 3, 7, '2016-03-10', 300.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (6, NULL, 6, 6, 7, '2016-02-01', 100.00, 'RD');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (7, 6, 6, 6, 7, '2016-02-10', -100.00, 'RD');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (8, NULL, 8, 4, 7, '2016-03-08', 200.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (9, NULL, 9, 4, 7, '2016-06-01', 50.00, 'RD');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (10, NULL, 10, 5, 7, '2016-02-05', 120.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (11, NULL, 11, 7, 7, '2016-03-20', 100.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (12, NULL, 12, 4, 7, '2016-02-10', 30.00, 'RD');
    INSERT INTO LIQUIDACAO VALUES (1, 1, 0, '2016-03-05', 1000.00);
    INSERT INTO LIQUIDACAO VALUES (2, 4, 0, '2016-01-15', 500.00);
    INSERT INTO LIQUIDACAO VALUES (3, 8, 0, '2016-03-09', 200.00);
    INSERT INTO LIQUIDACAO VALUES (4, 11, 0, '2016-03-21', 100.00);
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2016-03-10', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '2016-03-24', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (3, '2016-02-01', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (4, '2016-03-15', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (5, '2016-03-22', 'S');
    INSERT INTO ORDPAGEMP VALUES (1, 1, 0, 600.00);
    INSERT INTO ORDPAGEMP VALUES (2, 1, 0, 400.00);
    INSERT INTO ORDPAGEMP VALUES (3, 4, 0, 500.00);
    INSERT INTO ORDPAGEMP VALUES (4, 8, 0, 200.00);
    INSERT INTO ORDPAGEMP VALUES (5, 11, 0, 100.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'E1', 1, '2016-03-10', 600.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 1, 0, 'E1', 1, '2016-03-24', 400.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (3, 4, 0, 'E1', 4, '2016-02-01', 500.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (4, 8, 0, 'E1', 8, '2016-03-15', 200.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (5, 11, 0, 'E2', 11, '2016-03-22', 100.00);
)"_s;

}  // namespace

// Columns: program, project, element, committed month/year, liquidated month/year, paid
// month/year, account, payment date.
TEST(EducationExpenseProcedure, BudgetLinesWithTheirPaymentsByAccountAndDate)
{
    ProcedureDatabase db;
    db.run(EducationExpense);
    // Infant education in March (no sub-function):
    // F1: committed 1,000 + 150 (reserve) - 150 = 1,000.00; in the year 1,150 - (150 + 70)
    //   = 930.00: without a sub-function the reserve of May counts against the year.
    //   Two payments from the same account on two dates give two payment rows.
    // F2: movement in the year only, under the placeholders 9999 / 9999 / EXTRA.
    // F3 (vínculo "V") and F6 (year totals zero) are absent.
    EXPECT_EQ(db.rows(u"SELECT * FROM MVE('EI', '', '2016-03-01', '2016-03-31')"_s),
              (QStringList{
                  u"0005 | 2001 | 3.3.90.30.00 | 1000.00 | 930.00 | 1000.00 | 1000.00 | 1000.00 | 1000.00 |  | "_s,
                  u" |  |  |  |  |  |  | 600.00 |  | E1 | 10/03/2016"_s,
                  u" |  |  |  |  |  |  | 400.00 |  | E1 | 24/03/2016"_s,
                  u"9999 | 9999 | EXTRA | 0.00 | 500.00 | 0.00 | 500.00 | 0.00 | 500.00 |  | "_s,
              }));
    // Fundamental with sub-function 362:
    // F4: committed 200.00; in the year 200 + 30 (February reserve) - 30 = 200.00: with a
    //   sub-function the June reserve is not deducted.
    // F5 comes in by its sub-function; F7 is a line of another program.
    EXPECT_EQ(db.rows(u"SELECT * FROM MVE('EF', '362', '2016-03-01', '2016-03-31')"_s),
              (QStringList{
                  u"0006 | 2002 | 3.1.90.11.00 | 200.00 | 200.00 | 200.00 | 200.00 | 200.00 | 200.00 |  | "_s,
                  u" |  |  |  |  |  |  | 200.00 |  | E1 | 15/03/2016"_s,
                  u"0006 | 2003 | 3.3.90.39.00 | 0.00 | 120.00 | 0.00 | 0.00 | 0.00 | 0.00 |  | "_s,
                  u"0007 | 2002 | 3.1.90.11.00 | 100.00 | 100.00 | 100.00 | 100.00 | 100.00 | 100.00 |  | "_s,
                  u" |  |  |  |  |  |  | 100.00 |  | E2 | 22/03/2016"_s,
              }));
}

// Columns: project, its name, element, the six amounts, account, payment date.
TEST(EducationExpenseProcedure, FundamentalAndSecondaryByProjectAndElement)
{
    ProcedureDatabase db;
    db.run(EducationExpense);
    // Without the program F4 and F7 share a line: committed 200 + 100 = 300.00, in the year
    // 300 + 30 - 30 = 300.00 (the June reserve is after the month); paid from E1 and E2;
    // the payment rows keep the project's name.
    const QString name = u" | MANUTENCAO DO ENSINO FUNDAMENTAL | "_s;
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN22_TC03('2016-03-01', '2016-03-31')"_s),
              (QStringList{
                  u"2002"_s + name + u"3.1.90.11.00 | 300.00 | 300.00 | 300.00 | 300.00 | 300.00 | 300.00 |  | "_s,
                  name + u" |  |  |  |  | 200.00 |  | E1 | 15/03/2016"_s,
                  name + u" |  |  |  |  | 100.00 |  | E2 | 22/03/2016"_s,
                  u"2003 | ENSINO MEDIO | 3.3.90.39.00 | 0.00 | 120.00 | 0.00 | 0.00 | 0.00 | 0.00 |  | "_s,
              }));
}

namespace {

// Fund lines of 2016 (no vínculo needed):
//   G1 "FM" project 2010, element 3.1.90.11.00: 5,000.00 on 02/03, liquidated, paid on
//      05/03 from F1; a reserve ("RD") of 1,000.00 on 01/03 with a payment of 10.00.
//   G2 "FM" element 3.3.90.30.00 (not pay of the staff); G3 "FM" extra-budgetary 3236.
//   G4 "FO" project 2011: 400.00 in February, liquidated, paid on 01/03 from F2.
//   G5 "FO" without project: 250.00 on 15/03.
const QString FundExpense = uR"(
    INSERT INTO TABPROJATIV VALUES ('2010', 'REMUNERACAO DO MAGISTERIO FUNDEB');
    INSERT INTO TABPROJATIV VALUES ('2011', 'MANUTENCAO DA EDUCACAO BASICA FUNDEB');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, PROJATIV, CATEC) VALUES (1, 'N', '165101', 'FM', '2010', '3.1.90.11.00');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, PROJATIV, CATEC) VALUES (2, 'N', '165101', 'FM', '2010', '3.3.90.30.00');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, PROJATIV, CATEC) VALUES (3, 'S', '323601', 'FM', '2010', '3.1.90.13.00');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, PROJATIV, CATEC) VALUES (4, 'N', '165101', 'FO', '2011', '3.3.90.30.00');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, PROJATIV, CATEC) VALUES (5, 'N', '165101', 'FO', NULL, '3.3.90.39.00');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('F1', 'FU');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('F2', 'FU');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (1, 1, 1, 7, '2016-03-02', 5000.00, 'OR');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (2, 2, 1, 7, '2016-03-01', 1000.00, 'RD');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (3, 3, 2, 7, '2016-03-03', 700.00, 'OR');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (4, 4, 3, 7, '2016-03-03', 300.00, 'OR');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (5, 5, 4, 7, '2016-02-10', 400.00, 'OR');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (6, 6, 5, 7, '2016-03-15', 250.00, 'OR');
    INSERT INTO LIQUIDACAO VALUES (1, 1, 0, '2016-03-03', 5000.00);
    INSERT INTO LIQUIDACAO VALUES (2, 5, 0, '2016-02-15', 400.00);
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2016-03-05', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '2016-03-06', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (3, '2016-03-01', 'S');
    INSERT INTO ORDPAGEMP VALUES (1, 1, 0, 5000.00);
    INSERT INTO ORDPAGEMP VALUES (2, 2, 0, 10.00);
    INSERT INTO ORDPAGEMP VALUES (3, 5, 0, 400.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'F1', 1, '2016-03-05', 5000.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 2, 0, 'F1', 2, '2016-03-06', 10.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (3, 5, 0, 'F2', 5, '2016-03-01', 400.00);
)"_s;

}  // namespace

TEST(FundExpenseProcedure, TeachingStaffPayAndOtherFundExpense)
{
    ProcedureDatabase db;
    db.run(FundExpense);
    // 60 %: only G1 (staff pay elements 3.1.9, inside the budget). Committed 5,000 +
    // 1,000 (reserve) - 1,000 = 5,000.00 in the month and the year. The accounting's paid
    // columns include the 10.00 paid on the reserve (5,010.00) but its payment row is
    // left out.
    const QString staff = u" | REMUNERACAO DO MAGISTERIO FUNDEB | "_s;
    EXPECT_EQ(
        db.rows(u"SELECT * FROM SPX_MV_IN22_TC08A('2016-03-01', '2016-03-31')"_s),
        (QStringList{
            u"2010"_s + staff + u"3.1.90.11.00 | 5000.00 | 5000.00 | 5000.00 | 5000.00 | 5010.00 | 5010.00 |  | "_s,
            staff + u" |  |  |  |  | 5000.00 |  | F1 | 05/03/2016"_s,
        }));
    // 40 %: G5 keeps its missing project (no placeholder) and comes first; G4 was
    // committed in February and paid in March.
    const QString basic = u" | MANUTENCAO DA EDUCACAO BASICA FUNDEB | "_s;
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN22_TC09A('2016-03-01', '2016-03-31')"_s),
              (QStringList{
                  u" |  | 3.3.90.39.00 | 250.00 | 250.00 | 0.00 | 0.00 | 0.00 | 0.00 |  | "_s,
                  u"2011"_s + basic + u"3.3.90.30.00 | 0.00 | 400.00 | 0.00 | 400.00 | 400.00 | 400.00 |  | "_s,
                  basic + u" |  |  |  |  | 400.00 |  | F2 | 01/03/2016"_s,
              }));
}

namespace {

// Education restos a pagar at 31 December of year %1 (unit 02.006.01):
//   H1 fundamental on 001/001 (accounts B1 600.00, B2 900.00); H2 infant on 001/002
//   (account B3 empty); H3 fund "FM" on 005/001 (B4 "FU" 100.00, B5 "CE" 5,000.00);
//   H4 health (not education).
//   301 (Alfa, H1) 1,000.00; 302 (Beta, H1) 300.00; 303 (Beta, H1) 200.00 paid in full;
//   304 (Beta, H2) 250.00; 305 (Gama, H1) 100.00 overpaid by 150.00; 306 (Alfa, H3)
//   300.00; 307 (Alfa, H4) 90.00.
QString educationRestos(int year)
{
    return uR"(
    INSERT INTO CADCLI (CGC, MEXER) VALUES ('1', '%1');
    INSERT INTO TABUNIDADE VALUES ('02', '006', '01', '0200601', 'SECRETARIA DE EDUCACAO');
    INSERT INTO DESFOR VALUES (7, 'CONSTRUTORA ALFA', '11.111.111/0001-11');
    INSERT INTO DESFOR VALUES (8, 'PAPELARIA BETA', '22.222.222/0001-22');
    INSERT INTO DESFOR VALUES (9, 'TRANSPORTES GAMA', '55.555.555/0001-55');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '001', 'ENSINO PROPRIO', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '002', 'ENSINO SEM CONTA', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('005', '001', 'FUNDEB', 'R');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (1, 'N', '165101', 'EF', '12.361.0005.2002.0001', '02', '006', '01', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (2, 'N', '165101', 'EI', '12.365.0005.2001.0001', '02', '006', '01', '001', '002');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (3, 'N', '165101', 'FM', '12.361.0005.2010.0001', '02', '006', '01', '005', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (4, 'N', '165101', 'SD', '10.301.0010.2010.0001', '02', '006', '01', '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO) VALUES ('B1', '001', '1111', 600.00, 'EA', '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO) VALUES ('B2', '104', '2222', 900.00, 'EA', '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO) VALUES ('B3', '237', '3333', 0, 'EA', '001', '002');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO) VALUES ('B4', '001', '4444', 100.00, 'FU', '005', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO) VALUES ('B5', '001', '5555', 5000.00, 'CE', '005', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (1, 301, 1, 7, '%1-03-10', 1000.00, 'OR', '40/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (2, 302, 1, 8, '%1-04-10', 300.00, 'OR', '41/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (3, 303, 1, 8, '%1-04-11', 200.00, 'OR', '42/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (4, 304, 2, 8, '%1-05-10', 250.00, 'OR', '43/%1', '001', '002');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (5, 305, 1, 9, '%1-06-10', 100.00, 'OR', '44/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (6, 306, 3, 7, '%1-07-10', 300.00, 'OR', '45/%1', '005', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (7, 307, 4, 7, '%1-07-11', 90.00, 'OR', '46/%1', '001', '001');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '%1-08-01', 'S');
    INSERT INTO ORDPAGEMP VALUES (1, 3, 0, 200.00);
    INSERT INTO ORDPAGEMP VALUES (1, 5, 0, 150.00);
)"_s.arg(year);
}

}  // namespace

// Columns: tax number, creditor, process, commitment, date, classification and resource
// (swapped in the fund's register), unit, amount, bank, agency, account.
TEST(EducationRestosAPagarProcedure, OwnResourcesSpreadOverTheAccountsOfTheVinculo)
{
    ProcedureDatabase db;
    db.run(educationRestos(2016));
    // 301: 1,000.00 over B1 (600.00) and B2 (400.00), both lines marked "*"; B2 keeps
    //   500.00. 302: 300.00 from B2 (200.00 left). 305: committed 100.00 - paid 150.00 =
    //   -50.00 on B2. 304: its vínculo has no account with money: 250.00 without bank.
    // 303 is paid in full; 306 (fund) and 307 (health) are other registers'.
    const QString tail = u" | 0200601 - SECRETARIA DE EDUCACAO | "_s;
    const QString alfa = u"11.111.111/0001-11 | CONSTRUTORA ALFA | 40/2016 | 301/2016-OR* | 10/03/2016 | "
                         u"12.361.0005.2002.0001 | EF - ENSINO FUNDAMENTAL"_s
        + tail;
    const QString beta = u"22.222.222/0001-22 | PAPELARIA BETA | 41/2016 | 302/2016-OR | 10/04/2016 | "
                         u"12.361.0005.2002.0001 | EF - ENSINO FUNDAMENTAL"_s
        + tail;
    const QString gama = u"55.555.555/0001-55 | TRANSPORTES GAMA | 44/2016 | 305/2016-OR | 10/06/2016 | "
                         u"12.361.0005.2002.0001 | EF - ENSINO FUNDAMENTAL"_s
        + tail;
    const QString semConta = u"22.222.222/0001-22 | PAPELARIA BETA | 43/2016 | 304/2016-OR | 10/05/2016 | "
                             u"12.365.0005.2001.0001 | EI - ENSINO INFANTIL"_s
        + tail + u"250.00 |  |  | "_s;
    const QStringList vinculo001 = {
        alfa + u"600.00 | 001 | 1111 | B1"_s,
        alfa + u"400.00 | 104 | 2222 | B2"_s,
        beta + u"300.00 | 104 | 2222 | B2"_s,
        gama + u"-50.00 | 104 | 2222 | B2"_s,
    };
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN14_TC06('', '')"_s), vinculo001 + QStringList{semConta});
    // A group alone filters by group only; group and code by both.
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN14_TC06('001', '')"_s), vinculo001 + QStringList{semConta});
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN14_TC06('001', '002')"_s), QStringList{semConta});
    EXPECT_TRUE(db.rows(u"SELECT * FROM SPX_MV_IN14_TC06('005', '')"_s).isEmpty());
}

TEST(EducationRestosAPagarProcedure, FundCommitmentsGoToTheFundsAccountsOnly)
{
    ProcedureDatabase db;
    db.run(educationRestos(2016));
    // 306: 300.00 on vínculo 005/001: B4 ("FU") covers 100.00 ("*"); B5 is not a fund
    // account, so the other 200.00 has no bank.
    const QString alfa =
        u"11.111.111/0001-11 | CONSTRUTORA ALFA | 45/2016 | 306/2016-OR* | 10/07/2016 | "
        u"FM - FUNDEF MAGISTERIO (60%) | 12.361.0005.2010.0001 | 0200601 - SECRETARIA DE EDUCACAO | "_s;
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN14_TC11('', '')"_s),
              (QStringList{alfa + u"100.00 | 001 | 4444 | B4"_s, alfa + u"200.00 |  |  | "_s}));
}

TEST(EducationRestosAPagarProcedure, UpTo2005TheResourceIsTheVinculosName)
{
    struct Case {
        const char* procedure;
        int column;  // of the resource text
        QString resource;
    };
    const Case cases[] = {
        {"SPX_MV_IN14_TC06", 6, u"ENSINO PROPRIO"_s},
        {"SPX_MV_IN14_TC11", 5, u"FUNDEB"_s},
    };
    for (const Case& c : cases) {
        ProcedureDatabase db;
        db.run(educationRestos(2005));
        const QStringList rows = db.rows(u"SELECT * FROM "_s + QString::fromLatin1(c.procedure) + u"('', '')"_s);
        ASSERT_FALSE(rows.isEmpty()) << c.procedure;
        EXPECT_EQ(rows.front().split(u" | "_s).at(c.column), c.resource) << c.procedure;
    }
}

// The bank balances are floating values: an account holding 0.004 has nothing to draw
// on, and one holding 887,808.4399999999 holds 887,808.44. The empty-looking account
// comes first in account order; were it taken, the commitment it cannot cover would be
// marked split although one account pays it whole.
TEST(EducationRestosAPagarProcedure, BalancesAreComparedInCents)
{
    struct Case {
        const char* procedure;
        QString accounts;
        QStringList rows;
    };
    const QString tail = u" | 0200601 - SECRETARIA DE EDUCACAO | "_s;
    const QString own = u"12.361.0005.2002.0001 | EF - ENSINO FUNDAMENTAL"_s + tail;
    const Case cases[] = {
        {"SPX_MV_IN14_TC06",
         uR"(INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO)
                VALUES ('B0', '341', '0000', 0.004, 'EA', '001', '001');
             UPDATE DESCON SET SALDO = 887808.4399999999 WHERE CONTA = 'B1';)"_s,
         {u"11.111.111/0001-11 | CONSTRUTORA ALFA | 40/2016 | 301/2016-OR | 10/03/2016 | "_s + own
              + u"1000.00 | 001 | 1111 | B1"_s,
          u"22.222.222/0001-22 | PAPELARIA BETA | 41/2016 | 302/2016-OR | 10/04/2016 | "_s + own
              + u"300.00 | 001 | 1111 | B1"_s,
          u"55.555.555/0001-55 | TRANSPORTES GAMA | 44/2016 | 305/2016-OR | 10/06/2016 | "_s + own
              + u"-50.00 | 001 | 1111 | B1"_s}},
        {"SPX_MV_IN14_TC11",
         uR"(INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO)
                VALUES ('B35', '341', '0000', 0.004, 'FA', '005', '001');
             UPDATE DESCON SET SALDO = 887808.4399999999 WHERE CONTA = 'B4';)"_s,
         {u"11.111.111/0001-11 | CONSTRUTORA ALFA | 45/2016 | 306/2016-OR | 10/07/2016 | "
          u"FM - FUNDEF MAGISTERIO (60%) | 12.361.0005.2010.0001"_s
          + tail + u"300.00 | 001 | 4444 | B4"_s}},
    };
    for (const Case& c : cases) {
        ProcedureDatabase db;
        db.run(educationRestos(2016));
        db.run(c.accounts);
        const QStringList rows = db.rows(u"SELECT * FROM "_s + QString::fromLatin1(c.procedure) + u"('001', '001')"_s);
        const QStringList fundRows =
            db.rows(u"SELECT * FROM "_s + QString::fromLatin1(c.procedure) + u"('005', '001')"_s);
        EXPECT_EQ(rows + fundRows, c.rows) << c.procedure;
    }
}

// A commitment without a type is no reserve: it stays in the register, its number
// without a type after it.
TEST(EducationRestosAPagarProcedure, ACommitmentWithoutTypeIsRegistered)
{
    ProcedureDatabase db;
    db.run(educationRestos(2016));
    db.run(u"UPDATE DESPES SET TPEM = NULL WHERE PKEMP = 4"_s);
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN14_TC06('001', '002')"_s),
              QStringList{u"22.222.222/0001-22 | PAPELARIA BETA | 43/2016 | 304/2016- | 10/05/2016 | "
                          u"12.365.0005.2001.0001 | EI - ENSINO INFANTIL | 0200601 - SECRETARIA DE EDUCACAO | "
                          u"250.00 |  |  | "_s});
}

namespace {

// The fund's year. Accounts: FA1 ("FA", 1,000.00 on 1 January, 1,800.00 now), FU1 ("FU",
// 500.00 / 700.00), OW1 own, OW2 education ("EA").
// Revenue: 3,000.00 of "1724.01" into FA1 and 500.00 of it into OW1; 200.00 of
// "1724.02" and 50.00 of "1325.01.02" into FU1; 70.00 of an extra-budgetary "1724.01"
// line and 900.00 of "1112.02" into FA1.
// Transfers: OW1 -> FA1 400.00 (in), FA1 -> FU1 100.00 (inside the fund), OW1 -> OW2
// 30.00 (outside), FU1 -> OW1 60.00 (out).
// Payments: P1 (line "FM" 361, staff pay) 1,000.00 from FA1 and 200.00 from OW1;
// P2 ("FO" 365) 300.00 from FU1; P3 ("FO" 366, youth and adults) 150.00 from FA1;
// P4 and P5 payables (line 321101) of "FM"/"FO" commitments, 80.00 from FA1 and 40.00
// from FU1; P6 ("FM" 122, staff pay) 25.00 from FU1; P7 (line "EF") 999.00 from FA1.
const QString FundMovement = uR"(
    INSERT INTO DESCON (CONTA, TIPO, SALDOINICIAL, SALDO) VALUES ('FA1', 'FA', 1000.00, 1800.00);
    INSERT INTO DESCON (CONTA, TIPO, SALDOINICIAL, SALDO) VALUES ('FU1', 'FU', 500.00, 700.00);
    INSERT INTO DESCON (CONTA, TIPO, SALDOINICIAL, SALDO) VALUES ('OW1', NULL, 9999.00, 9999.00);
    INSERT INTO DESCON (CONTA, TIPO, SALDOINICIAL, SALDO) VALUES ('OW2', 'EA', 8888.00, 8888.00);
    INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (1, '1724.01.00.00', 'N');
    INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (2, '1724.02.00.00', 'N');
    INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (3, '1325.01.02.00', 'N');
    INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (4, '1724.01.00.00', 'S');
    INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (5, '1112.02.00.00', 'N');
    INSERT INTO RECEIT VALUES (1, 1, 3000.00, '2016-02-10', 'FA1');
    INSERT INTO RECEIT VALUES (2, 1, 500.00, '2016-02-10', 'OW1');
    INSERT INTO RECEIT VALUES (3, 2, 200.00, '2016-03-10', 'FU1');
    INSERT INTO RECEIT VALUES (4, 3, 50.00, '2016-03-31', 'FU1');
    INSERT INTO RECEIT VALUES (5, 4, 70.00, '2016-04-10', 'FA1');
    INSERT INTO RECEIT VALUES (6, 5, 900.00, '2016-04-10', 'FA1');
    INSERT INTO TRANSFERENCIA VALUES (1, 'OW1', 'FA1', '2016-02-15');
    INSERT INTO TRANSFERENCIA VALUES (2, 'FA1', 'FU1', '2016-02-16');
    INSERT INTO TRANSFERENCIA VALUES (3, 'OW1', 'OW2', '2016-02-17');
    INSERT INTO TRANSFERENCIA VALUES (4, 'FU1', 'OW1', '2016-02-18');
    INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (1, 'OW1', '2016-02-15', 400.00, 0, 1);
    INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (2, 'FA1', '2016-02-15', 0, 400.00, 1);
    INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (3, 'FA1', '2016-02-16', 100.00, 0, 2);
    INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (4, 'FU1', '2016-02-16', 0, 100.00, 2);
    INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (5, 'OW1', '2016-02-17', 30.00, 0, 3);
    INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (6, 'OW2', '2016-02-17', 0, 30.00, 3);
    INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (7, 'FU1', '2016-02-18', 60.00, 0, 4);
    INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (8, 'OW1', '2016-02-18', 0, 60.00, 4);
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (1, 'N', '165101', 'FM', '361', 'I');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (2, 'N', '165101', 'FO', '365', NULL);
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (3, 'N', '165101', 'FO', '366', 'N');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (4, 'S', '321101', NULL, NULL, NULL);
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (5, 'N', '165101', 'FM', '122', 'I');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (6, 'N', '165101', 'EF', '361', NULL);
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (1, 1, 7, '2016-03-01', 'FM');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (2, 2, 7, '2016-03-01', 'FO');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (3, 3, 7, '2016-03-01', 'FO');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (4, 4, 7, '2016-03-01', 'FM');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (5, 4, 7, '2016-03-01', 'FO');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (6, 5, 7, '2016-03-01', 'FM');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (7, 6, 7, '2016-03-01', 'EF');
    INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'FA1', 1, '2016-03-05', 1000.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 1, 0, 'OW1', 1, '2016-03-05', 200.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (3, 2, 0, 'FU1', 2, '2016-03-05', 300.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (4, 3, 0, 'FA1', 3, '2016-03-05', 150.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (5, 4, 0, 'FA1', 4, '2016-03-05', 80.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (6, 5, 0, 'FU1', 5, '2016-03-05', 40.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (7, 6, 0, 'FU1', 6, '2016-03-05', 25.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (8, 7, 0, 'FA1', 7, '2016-03-05', 999.00);
)"_s;

}  // namespace

TEST(FundMovementProcedure, TheThreeSectionsOfTheYear)
{
    ProcedureDatabase db;
    db.run(FundMovement);
    // 3: 1,000 + 500 = 1,500.00. 4: 3,000 + 200 + 50 = 3,250.00 (the own account's, the
    // extra-budgetary and the other code's revenue left out). 5: +400.00 in, -60.00 out;
    // transfers inside or outside the fund do not count: 340.00. 6: 1,500 + 3,250 + 340
    // = 5,090.00.
    // 7: fund payments of "FM"/"FO": 1,000 + 300 + 150 + 80 + 40 + 25 = 1,595.00 (P1's
    // 200.00 from OW1 and the "EF" line are not the fund's). 7.1 payables from "FA" 80.00,
    // 7.2 from "FU" 40.00; 7.3 infant (365) 300.00; 7.4 fundamental (361) 1,000.00;
    // 7.7 youth and adults (366) 150.00; 7.8 others 25.00 (the payables are not others).
    // 8: 5,090 - 1,595 = 3,495.00. 9: 1,800 + 700 = 2,500.00. 10: 3,495 - 2,500 = 995.00.
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN22_TC11C(1)"_s),
              (QStringList{
                  u"1 | 3. SALDO DO EXERCÍCIO ANTERIOR | 1500.00"_s,
                  u"2 | 4. RECEBIMENTO DO FUNDEB | 3250.00"_s,
                  u"3 | 4.1. ARRECADAÇÃO ORDINÁRIA | 3000.00"_s,
                  u"4 | 4.2. RENDIMENTOS DE APLICAÇÃO FINANCEIRA | 50.00"_s,
                  u"5 | 4.3. COMPLEMENTAÇÃO DO FUNDEB | 200.00"_s,
                  u"6 | 5. TRANSFERÊNCIAS DO RECURSO PRÓPRIO PARA CONTAS DO FUNDEB | 340.00"_s,
                  u"7 | 6. TOTAL (3 + 4 + 5) | 5090.00"_s,
                  u"8 | 7. PAGAMENTO EFETUADOS | 1595.00"_s,
                  u"9 | 7.1. RESTOS A PAGAR COM RECURSOS VINCULADOS | 80.00"_s,
                  u"10 | 7.2. RESTOS A PAGAR SEM A VINCULAÇÃO DE RECURSOS | 40.00"_s,
                  u"11 | 7.3. ENSINO INFANTIL | 300.00"_s,
                  u"12 | 7.4. ENSINO FUNDAMENTAL | 1000.00"_s,
                  u"13 | 7.5. ENSINO MÉDIO | 0.00"_s,
                  u"14 | 7.6. EDUCAÇÃO ESPECIAL | 0.00"_s,
                  u"15 | 7.7. EDUCAÇÃO DE JOVENS E ADULTOS | 150.00"_s,
                  u"16 | 7.8. OUTROS | 25.00"_s,
                  u"17 | 8. SUB-TOTAL - SALDO FINANCEIRO A EXISTIR (6 - 7) | 3495.00"_s,
                  u"18 | 9. SALDO FINANCEIRO EXISTENTE NAS CONTAS DO FUNDEB | 2500.00"_s,
                  u"19 | 10. DIFERENÇA (8 - 9) | 995.00"_s,
              }));
    // Staff pay (INCI "I"): 1,000 + 25 = 1,025.00; other: 300 + 150 = 450.00.
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN22_TC11C(2)"_s),
              (QStringList{
                  u"1 | 11. REMUNERAÇÃO DOS PROFISSIONAIS DO MAGISTÉRIO - (MÍNIMO DE 60% DO ITEM 4) | 1025.00"_s,
                  u"2 | 12. DESPESAS DIVERSAS COM RECURSOS DO FUNDEB - (MÁXIMO DE 40% DO ITEM 4) | 450.00"_s,
                  u"3 | 13. TOTAL (11 + 12) | 1475.00"_s,
              }));
    // Youth and adults again: 150.00.
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN22_TC11C(3)"_s),
              QStringList{u"1 | 14. DESPESAS COM EDUCAÇÃO DE JOVENS E ADULTOS - (MÁXIMO DE 10% DO FUNDEB) | 150.00"_s});
}

TEST(FundMovementProcedure, DifferenceBetweenExpectedAndActualBalance)
{
    struct Case {
        const char* name;
        QString saldoFa1;
        QString difference;  // row 19: 3,495.00 expected - (FA1 + 700.00)
    };
    const Case cases[] = {
        {"accounts hold what is expected", u"2795.00"_s, u"19 | 10. DIFERENÇA (8 - 9) | 0.00"_s},
        {"accounts hold 205.00 more", u"3000.00"_s, u"19 | 10. DIFERENÇA (8 - 9) | -205.00"_s},
    };
    for (const Case& c : cases) {
        ProcedureDatabase db;
        db.run(FundMovement);
        db.run(u"UPDATE DESCON SET SALDO = "_s + c.saldoFa1 + u" WHERE CONTA = 'FA1'"_s);
        EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN22_TC11C(1) WHERE OUT_SEQUENCIA = 19"_s), QStringList{c.difference})
            << c.name;
    }
}

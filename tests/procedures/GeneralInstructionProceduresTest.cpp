// The procedures of the general instruction's statements (annexes 08, 10A/10B, 13, 18,
// 22, 23 and 38), each on a small fixture whose figures are worked out in the comments.
#include "ProcedureDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using procedures_test::ProcedureDatabase;

namespace {

// Allocations: F1 (1,000.00, no credit kind: becomes "OR"), F2 (0.00, none: becomes
// "ES"), F3 ("EX"), F4 ("OR", vínculo 002/005, an agreement's), F5 extra-budgetary
// (never given a kind). Budget law 1500 of 10/12/2015.
const QString BudgetAlterations = uR"(
    INSERT INTO PARAMORC (ANO, LEI, DTLEI) VALUES (2016, 1500, '2015-12-10');
    INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, VALOR, TIPO) VALUES ('002', '005', 'CONVENIO', 1000, '5');
    INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, VINGRUPO, VINCODIGO) VALUES (1, 'N', 1000, NULL, '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, VINGRUPO, VINCODIGO) VALUES (2, 'N', 0, '', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, VINGRUPO, VINCODIGO) VALUES (3, 'N', 500, 'EX', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, VINGRUPO, VINCODIGO) VALUES (4, 'N', 800, 'OR', '002', '005');
    INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, VINGRUPO, VINCODIGO) VALUES (5, 'S', 0, NULL, '001', '001');
    INSERT INTO CADDECRETO VALUES (10, '2016-03-01', 1600, '2016-02-20', 'Abertura de crédito suplementar');
    INSERT INTO CADDECRETO VALUES (11, '2016-04-10', 1700, '2016-04-01', 'Remanejamento de dotações');
    INSERT INTO CADDECRETO VALUES (12, '2016-05-05', 1800, '2016-05-01', 'Suplementação anulada');
    INSERT INTO CADDECRETO VALUES (13, '2016-02-01', 1550, '2016-01-15', 'Crédito com superávit');
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (1, 1, 300.00, '2016-03-01', 10, 3);
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (2, 2, 200.00, '2016-03-01', 10, 2);
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (3, 1, -150.00, '2016-03-01', 10, 1);
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (4, 3, 50.00, '2016-03-01', 10, 4);
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (5, 1, -20.00, '2016-03-01', 10, 3);
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (6, 4, 100.00, '2016-04-10', 11, 2);
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (7, 1, -100.00, '2016-04-10', 11, 9);
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (8, 1, 40.00, '2016-05-05', 12, 4);
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (9, 1, -40.00, '2016-05-05', 12, 4);
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (10, 5, 70.00, '2016-02-01', 13, 5);
)"_s;

}  // namespace

// Columns: decree, date, law, date, supplementary, special, extraordinary | surplus,
// excess, cancellation, credit operation, tied | reallocation.
TEST(BudgetAlterationsProcedure, CreditsOpenedAndResourcesByDecree)
{
    ProcedureDatabase db;
    db.run(BudgetAlterations);
    // Decree 13 (first by date): +70.00 of surplus on the extra-budgetary F5 is a
    //   resource only (the credit columns take budget allocations).
    // Decree 10: supplementary (F1, "OR") = +300.00 - 20.00 (kind 3, negative) = 280.00;
    //   the -150.00 of kind 1 is a cancellation, not a credit. Special (F2 became "ES")
    //   200.00, extraordinary (F3) 50.00. Surplus 300.00 - 20.00 = 280.00, excess 200.00
    //   (F2's vínculo is no agreement's), cancellation 150.00 shown positive, credit
    //   operation 50.00.
    // Decree 11 is a reallocation: the budget law replaces the decree's. Supplementary
    //   100.00 (F4), tied resources 100.00 (kind 2 on the agreement's vínculo),
    //   cancellation 100.00 (kind 9).
    // Decree 12 nets to zero in every column and is left out.
    const QStringList all = {
        u"13 | 01/02/2016 | 1550 | 15/01/2016 | 0.00 | 0.00 | 0.00 | 70.00 | 0.00 | 0.00 | 0.00 | 0.00 | Não"_s,
        u"10 | 01/03/2016 | 1600 | 20/02/2016 | 280.00 | 200.00 | 50.00 | 280.00 | 200.00 | 150.00 | 50.00 | 0.00 | Não"_s,
        u"11 | 10/04/2016 | 1500 | 10/12/2015 | 100.00 | 0.00 | 0.00 | 0.00 | 0.00 | 100.00 | 0.00 | 100.00 | Sim"_s,
    };
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC18('', '')"_s), all);
    // Answering No to the reallocations removes decree 11.
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC18('', '') WHERE OUT_REMANEJAMENTO = 'Não'"_s), all.mid(0, 2));
    // Vínculo group 002: only F4's entries count, so only decree 11 remains, without
    // the cancellation taken from F1.
    EXPECT_EQ(
        db.rows(u"SELECT * FROM SPX_MV_IN13_TC18('002', NULL)"_s),
        QStringList{
            u"11 | 10/04/2016 | 1500 | 10/12/2015 | 100.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 100.00 | Sim"_s});
    // Reading the statement gave the allocations without a kind their kind, for good.
    EXPECT_EQ(db.rows(u"SELECT FICHA, CREDITO FROM DESDIS ORDER BY FICHA"_s),
              (QStringList{u"1 | OR"_s, u"2 | ES"_s, u"3 | EX"_s, u"4 | OR"_s, u"5 | "_s}));
}

namespace {

// Restos a pagar of year %1 (vínculo 001/001, unit 02.001.01). Commitments:
//   101 (Alfa) 1,000.00 liquidated whole, nothing paid;
//   102 (Beta) 800.00, 600.00 liquidated, 300.00 paid;
//   103 (Beta) 500.00 liquidated and paid in full;
//   104 a reserve ("RD") of 400.00;
//   105 (Beta) 500.00 liquidated whole, nothing paid.
// Bank accounts of the vínculo: C1 600.00, C2 900.00, C3 empty.
QString restosAPagar(int year)
{
    return uR"(
    INSERT INTO CADCLI (CGC, MEXER) VALUES ('1', '%1');
    INSERT INTO TABUNIDADE VALUES ('02', '001', '01', '0200101', 'SECRETARIA DE OBRAS');
    INSERT INTO DESFOR VALUES (7, 'CONSTRUTORA ALFA', '11.111.111/0001-11');
    INSERT INTO DESFOR VALUES (8, 'PAPELARIA BETA', '22.222.222/0001-22');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '001', 'RECURSOS PROPRIOS', 'R');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (1, 'N', '165101', '02', '001', '01', '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, VINGRUPO, VINCODIGO) VALUES ('C1', '001', '1234', 600.00, '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, VINGRUPO, VINCODIGO) VALUES ('C2', '104', '0456', 900.00, '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, VINGRUPO, VINCODIGO) VALUES ('C3', '237', '0789', 0, '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (1, 101, 1, 7, '%1-03-10', 1000.00, 'OR', '55/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (2, 102, 1, 8, '%1-04-10', 800.00, 'OR', '56/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (3, 103, 1, 8, '%1-05-10', 500.00, 'OR', '57/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (4, 104, 1, 8, '%1-05-11', 400.00, 'RD', '58/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (5, 105, 1, 8, '%1-06-10', 500.00, 'OR', '59/%1', '001', '001');
    INSERT INTO LIQUIDACAO VALUES (1, 1, 0, '%1-03-20', 1000.00);
    INSERT INTO LIQUIDACAO VALUES (2, 2, 0, '%1-04-20', 600.00);
    INSERT INTO LIQUIDACAO VALUES (3, 3, 0, '%1-05-20', 500.00);
    INSERT INTO LIQUIDACAO VALUES (4, 5, 0, '%1-06-20', 500.00);
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '%1-05-01', 'S');
    INSERT INTO ORDPAGEMP VALUES (1, 2, 0, 300.00);
    INSERT INTO ORDPAGEMP VALUES (1, 3, 0, 500.00);
)"_s.arg(year);
}

}  // namespace

TEST(RestosAPagarProcedure, ProcessedAndNotProcessedAndTheBankSplitOfATermsLastYear)
{
    struct Case {
        const char* name;
        int year;
        QString anexo;
        QStringList rows;
    };
    const QString alfa = u"11.111.111/0001-11 | CONSTRUTORA ALFA | "_s;
    const QString beta = u"22.222.222/0001-22 | PAPELARIA BETA | "_s;
    const QString fonte = u" | RECURSOS PROPRIOS | 0200101 - SECRETARIA DE OBRAS | "_s;
    const Case cases[] = {
        // 2016 closes a term. 101 places 1,000.00: C1 takes its 600.00, C2 the other
        // 400.00 (marked "*", split) and keeps 500.00. 102 places 600.00 - 300.00 = 300.00
        // on C2 (200.00 left). 105 places 500.00: 200.00 on C2, the other 300.00 finds
        // no account with money (C3 is empty). 103 is paid, 104 is a reserve.
        {"10A, last year of the term",
         2016,
         u"A"_s,
         {alfa + u"55/2016 | 101/2016-OR*"_s + fonte + u"600.00 | 001 | 1234 | C1"_s,
          alfa + u"55/2016 | 101/2016-OR*"_s + fonte + u"400.00 | 104 | 0456 | C2"_s,
          beta + u"56/2016 | 102/2016-OR"_s + fonte + u"300.00 | 104 | 0456 | C2"_s,
          beta + u"59/2016 | 105/2016-OR*"_s + fonte + u"200.00 | 104 | 0456 | C2"_s,
          beta + u"59/2016 | 105/2016-OR*"_s + fonte + u"300.00 |  |  | "_s}},
        // The same data in 2015: one line per commitment, liquidated - paid, no banks.
        {"10A, other year",
         2015,
         u"A"_s,
         {alfa + u"55/2015 | 101/2015-OR"_s + fonte + u"1000.00 |  |  | "_s,
          beta + u"56/2015 | 102/2015-OR"_s + fonte + u"300.00 |  |  | "_s,
          beta + u"59/2015 | 105/2015-OR"_s + fonte + u"500.00 |  |  | "_s}},
        // Not processed = committed - liquidated: only 102 (800.00 - 600.00); never
        // split over banks, even in a term's last year.
        {"10B", 2016, u"B"_s, {beta + u"56/2016 | 102/2016-OR"_s + fonte + u"200.00 |  |  | "_s}},
    };
    for (const Case& c : cases) {
        ProcedureDatabase db;
        db.run(restosAPagar(c.year));
        EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC10('"_s + c.anexo + u"', '', '')"_s), c.rows) << c.name;
        // Another vínculo has none of these commitments.
        EXPECT_TRUE(db.rows(u"SELECT * FROM SPX_MV_IN13_TC10('"_s + c.anexo + u"', '002', '')"_s).isEmpty()) << c.name;
    }
}

namespace {

// Requisitions of the first half of 2016 (R3 is dated in July, R4 counts by its
// payment date). DESTINO is the vínculo group with nine digits.
const QString Warehouse = uR"(
    INSERT INTO CADEST VALUES ('00000000001', 'CANETA AZUL', 'UN');
    INSERT INTO CADEST VALUES ('00000000002', 'PAPEL A4', 'RESMA');
    INSERT INTO CADEST VALUES ('00000000003', 'GRAMPO', 'CX');
    INSERT INTO CADEST VALUES ('00000000004', 'TONER', 'UN');
    INSERT INTO CADEST VALUES ('00000000005', 'CLIPS', 'CX');
    INSERT INTO CADEST VALUES ('00000000006', 'ESTORNO', 'UN');
    INSERT INTO REQUI VALUES (1, '2016-02-10', NULL);
    INSERT INTO REQUI VALUES (2, '2016-03-15', NULL);
    INSERT INTO REQUI VALUES (3, '2016-07-01', NULL);
    INSERT INTO REQUI VALUES (4, NULL, '2016-05-20');
    INSERT INTO ICADREQ VALUES (1, 1, '00000000001', 10, 0, 100.00, 0, '000000007');
    INSERT INTO ICADREQ VALUES (2, 2, '00000000001', 0, 4, 0, 48.00, '000000007');
    INSERT INTO ICADREQ VALUES (3, 3, '00000000001', 100, 0, 1.00, 0, '000000007');
    INSERT INTO ICADREQ VALUES (4, 1, '00000000002', 3, 0, 100.00, 0, '000000007');
    INSERT INTO ICADREQ VALUES (5, 4, '00000000002', 0, 1, 0, 30.00, '000000007');
    INSERT INTO ICADREQ VALUES (6, 1, '00000000003', 5, 0, 50.00, 0, '000000007');
    INSERT INTO ICADREQ VALUES (7, 2, '00000000003', 0, 5, 0, 45.00, '000000007');
    INSERT INTO ICADREQ VALUES (8, 1, '00000000004', 2, 0, 90.00, 0, '000000003');
    INSERT INTO ICADREQ VALUES (9, 2, '00000000005', 0, 3, 0, 9.00, '000000003');
    INSERT INTO ICADREQ VALUES (10, 2, '00000000006', -2, 0, -20.00, 0, '000000003');
)"_s;

}  // namespace

TEST(StockProcedure, QuantityOnHandAtTheAveragePriceOfTheEntries)
{
    ProcedureDatabase db;
    db.run(Warehouse);
    // Caneta: 10 in for 100.00, 4 out (recorded 48.00; R3 is outside the period):
    //   6 on hand at 100.00 / 10 = 10.00, worth 100.00 - 10.00 x 4 = 60.00.
    // Papel: 3 in for 100.00, 1 out (R4, by its payment date): price 33.333...,
    //   worth 100.00 - 33.333... = 66.67.
    // Grampo: 5 in, 5 out: nothing on hand, not listed though 5.00 of value remains.
    // Toner: 2 in for 90.00 at 45.00.
    // Clips: only 3 out for 9.00: price of the issues 3.00, worth 0 - 9.00.
    // Estorno: a negative entry and no issues has no price: valued at its entries.
    const QStringList caneta = {u"00000000001 | CANETA AZUL | UN | 6.00 | 10.00 | 60.00"_s};
    const QStringList papel = {u"00000000002 | PAPEL A4 | RESMA | 2.00 | 33.33 | 66.67"_s};
    const QStringList others = {u"00000000004 | TONER | UN | 2.00 | 45.00 | 90.00"_s,
                                u"00000000005 | CLIPS | CX | -3.00 | 3.00 | -9.00"_s,
                                u"00000000006 | ESTORNO | UN | -2.00 | 0.00 | -20.00"_s};
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC13('', '2016-01-01', '2016-06-30')"_s), caneta + papel + others);
    // Vínculo group 7: only the items of destination 000000007.
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC13('000000007', '2016-01-01', '2016-06-30')"_s), caneta + papel);
}

namespace {

// Advances ("AD") up to 31/03/2016:
//   21 (João, material) 2016-02-05: paid 1,000.00, reinforced by commitment 2 (paid
//      200.00); documents 600.00 and, on the reinforcement, 100.00 by the day, 150.00
//      after it. Its accounted total is out of step (0). Measure dated after the month.
//   22 (Maria, daily allowance) 2016-03-01: paid 1,000.00 (and 50.00 in April);
//      documents 600.00 by the day, 250.00 after. Accounted total 850.00, in step.
//   23 dated in April; 24 already accounted for (DTPRESTACAO); 25 paid and documented
//      in full.
const QString Advances = uR"(
    INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'JOÃO DA SILVA');
    INSERT INTO DESFOR (CODIF, NOME) VALUES (8, 'MARIA SOUZA');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (1, NULL, 21, 7, '2016-02-05', 1000.00, 'AD', '3.3.90.30.00', '10/2016', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (2, 1, 21, 7, '2016-02-20', 200.00, 'AD', '3.3.90.30.00', '10/2016', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (3, NULL, 22, 8, '2016-03-01', 1050.00, 'AD', '3.3.90.14.00', '11/2016', '002', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (4, NULL, 23, 8, '2016-04-02', 80.00, 'AD', '3.3.90.30.00', '12/2016', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (5, NULL, 24, 7, '2016-01-15', 90.00, 'AD', '3.3.90.30.00', '13/2016', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (6, NULL, 25, 8, '2016-01-20', 100.00, 'AD', '3.3.90.30.00', '14/2016', '001', '001');
    INSERT INTO DESPESAD VALUES (1, 0, NULL, '2016-04-10', 'NOTIFICAÇÃO');
    INSERT INTO DESPESAD VALUES (3, 850.00, NULL, '2016-03-25', 'TOMADA DE CONTAS');
    INSERT INTO DESPESAD VALUES (4, NULL, NULL, NULL, NULL);
    INSERT INTO DESPESAD VALUES (5, 0, '2016-02-01', NULL, NULL);
    INSERT INTO DESPESAD VALUES (6, 100.00, NULL, NULL, NULL);
    INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'C1', 21, '2016-02-06', 1000.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 2, 0, 'C1', 21, '2016-02-21', 200.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (3, 3, 0, 'C1', 22, '2016-03-02', 1000.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (4, 3, 0, 'C1', 22, '2016-04-05', 50.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (5, 4, 0, 'C1', 23, '2016-04-03', 80.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (6, 5, 0, 'C1', 24, '2016-01-16', 90.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (7, 6, 0, 'C1', 25, '2016-01-21', 100.00);
    INSERT INTO DESPESADDOC VALUES (1, 1, 600.00, '2016-03-10');
    INSERT INTO DESPESADDOC VALUES (1, 2, 150.00, '2016-04-03');
    INSERT INTO DESPESADDOC VALUES (2, 1, 100.00, '2016-03-15');
    INSERT INTO DESPESADDOC VALUES (3, 1, 600.00, '2016-03-20');
    INSERT INTO DESPESADDOC VALUES (3, 2, 250.00, '2016-04-01');
    INSERT INTO DESPESADDOC VALUES (6, 1, 100.00, '2016-01-25');
)"_s;

}  // namespace

// Advance 26 (2016-03-05, paid 70.00, nothing accounted) was granted to a responsible
// missing from the creditors: still owed, so listed, without a name.
TEST(AdvancesProcedure, ResponsibleMissingFromTheCreditors)
{
    ProcedureDatabase db;
    db.run(Advances);
    db.run(uR"(
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (7, NULL, 26, 99, '2016-03-05', 70.00, 'AD', '3.3.90.30.00', '15/2016', '003', '001');
    INSERT INTO DESPESAD VALUES (7, NULL, NULL, NULL, NULL);
    INSERT INTO RATEIO_PAGAMENTO VALUES (8, 7, 0, 'C1', 26, '2016-03-06', 70.00);
)"_s);
    EXPECT_EQ(
        db.rows(u"SELECT * FROM SPX_MV_IN13_TC08('003', '', '2016-03-31')"_s),
        QStringList{u" | 15/2016 | 05/03/2016 | Adiantamento/Suprimento (26/2016) | 70.00 | 0.00 | 70.00 |  | "_s});
}

TEST(AdvancesProcedure, GrantedLessAccountedByTheLastDay)
{
    ProcedureDatabase db;
    db.run(Advances);
    // 21: granted 1,000.00 + 200.00 = 1,200.00; accounted 600.00 + 100.00 = 700.00;
    //     open 500.00. Its measure of 10/04 is after the month: shown empty.
    // 22: granted 1,000.00 (the April payment does not count), accounted 600.00;
    //     open 400.00; a daily allowance by its element 3.3.90.14.
    const QString joao =
        u"JOÃO DA SILVA | 10/2016 | 05/02/2016 | Adiantamento/Suprimento (21/2016) | 1200.00 | 700.00 | 500.00 |  | "_s;
    const QString maria =
        u"MARIA SOUZA | 11/2016 | 01/03/2016 | Diária - Pessoal Civil (22/2016) | 1000.00 | 600.00 | 400.00 | 25/03/2016 | TOMADA DE CONTAS"_s;
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC08('', '', '2016-03-31')"_s), (QStringList{joao, maria}));
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC08('002', '', '2016-03-31')"_s), QStringList{maria});
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC08('001', '001', '2016-03-31')"_s), QStringList{joao});
    // The accounted total of 21 was put in step with all its documents (600 + 150);
    // 23's, null with no documents, stays null.
    EXPECT_EQ(db.rows(u"SELECT PKEMP, TOTALPRESTACAO FROM DESPESAD ORDER BY PKEMP"_s),
              (QStringList{u"1 | 750.00"_s, u"3 | 850.00"_s, u"4 | "_s, u"5 | 0.00"_s, u"6 | 100.00"_s}));
}

namespace {

// Journal of 2016. 313100: opening 500.00 debit, 200.00 debit in March, 300.00 credit in
// June (all vínculo 001), 1,000.00 debit in August (vínculo 002). 313200: only opening
// lines (750.00 debit, 50.00 credit). 313300 has no lines; 311100 is not a 313 account.
const QString RealizableAssets = uR"(
    INSERT INTO CONPLA (BALCO, TITCO) VALUES ('313100', 'DEVEDORES DIVERSOS');
    INSERT INTO CONPLA (BALCO, TITCO) VALUES ('313200', 'ADIANTAMENTOS CONCEDIDOS');
    INSERT INTO CONPLA (BALCO, TITCO) VALUES ('313300', 'OUTROS CREDITOS');
    INSERT INTO CONPLA (BALCO, TITCO) VALUES ('311100', 'CAIXA');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (1, '313100', '2016-01-01', 500.00, 0, 'SALDO DE ABERTURA', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (2, '313100', '2016-03-10', 200.00, 0, 'RESPONSABILIDADE DE SERVIDOR', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (3, '313100', '2016-06-15', 0, 300.00, 'BAIXA', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (4, '313100', '2016-08-01', 1000.00, 0, 'OUTRO VINCULO', '002', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (5, '313200', '2016-01-01', 750.00, 0, 'ABERTURA 1', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (6, '313200', '2016-01-01', 0, 50.00, 'ABERTURA 2', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (7, '311100', '2016-02-01', 99.00, 0, 'CAIXA', '001', '001');
)"_s;

}  // namespace

TEST(RealizableAssetsProcedure, OpeningEntriesWriteOffsAndDates)
{
    ProcedureDatabase db;
    db.run(RealizableAssets);
    // 313100: previous 500.00, entries 200.00 + 1,000.00, write-offs 300.00, current
    //   500 + 1,200 - 300 = 1,400.00; first line 01/01, last 01/08.
    // 313200: only opening lines: previous = current = 750.00 - 50.00 = 700.00.
    EXPECT_EQ(
        db.rows(u"SELECT * FROM SPX_MV_IN13_TC22('', '')"_s),
        (QStringList{
            u"313100 | DEVEDORES DIVERSOS | 313100 - DEVEDORES DIVERSOS | SALDO DE ABERTURA | 01/01/2016 | 01/08/2016 | 500.00 | 1200.00 | 300.00 | 1400.00"_s,
            u"313200 | ADIANTAMENTOS CONCEDIDOS | 313200 - ADIANTAMENTOS CONCEDIDOS | ABERTURA 1 | 01/01/2016 | 01/01/2016 | 700.00 | 0.00 | 0.00 | 700.00"_s}));
    // Vínculo group 002: only the August line.
    EXPECT_EQ(
        db.rows(u"SELECT * FROM SPX_MV_IN13_TC22('002', '')"_s),
        QStringList{
            u"313100 | DEVEDORES DIVERSOS | 313100 - DEVEDORES DIVERSOS | OUTRO VINCULO | 01/08/2016 | 01/08/2016 | 0.00 | 1000.00 | 0.00 | 1000.00"_s});
}

namespace {

// Permanent assets of 2016 by managing unit (1 prefeitura, 2 fundo). 331100 (a debit
// account) in unit 1: opening 1,000.00; 300.00 debit unmarked; 120.00 debit "(ieo)" (lower
// case); 80.00 credit "(REO)"; 50.00 credit and 40.00 debit without description. In unit
// 2: 70.00 debit (vínculo 002). 332100 (credit account) in unit 1: opening 400.00
// credit; 100.00 credit unmarked; 30.00 credit "(IEO)"; 20.00 debit "(REO)"; 10.00 debit
// without description.
const QString PermanentAssets = uR"(
    INSERT INTO CONPLA (BALCO, TITCO) VALUES ('331100', 'BENS MOVEIS');
    INSERT INTO CONPLA (BALCO, TITCO) VALUES ('332100', 'DEPRECIACAO ACUMULADA');
    INSERT INTO CONPLA (BALCO, TITCO) VALUES ('341000', 'OUTRO GRUPO');
    INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA');
    INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'FUNDO DE SAUDE');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (1, '331100', 1, '2016-01-01', 1000.00, 0, 'SALDO INICIAL', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (2, '331100', 1, '2016-02-10', 300.00, 0, 'AQUISICAO', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (3, '331100', 1, '2016-03-10', 120.00, 0, 'doacao recebida (ieo)', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (4, '331100', 1, '2016-04-10', 0, 80.00, 'ALIENACAO (REO)', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (5, '331100', 1, '2016-05-10', 0, 50.00, NULL, '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (6, '331100', 1, '2016-05-11', 40.00, 0, NULL, '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (7, '331100', 2, '2016-06-01', 70.00, 0, 'AQUISICAO', '002', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (8, '332100', 1, '2016-01-01', 0, 400.00, 'SALDO INICIAL', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (9, '332100', 1, '2016-07-01', 0, 100.00, 'DEPRECIACAO', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (10, '332100', 1, '2016-07-02', 0, 30.00, 'AJUSTE (IEO)', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (11, '332100', 1, '2016-07-03', 20.00, 0, 'REVERSAO (REO)', '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (12, '332100', 1, '2016-07-04', 10.00, 0, NULL, '001', '001');
    INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
        VALUES (13, '341000', 1, '2016-07-04', 10.00, 0, NULL, '001', '001');
)"_s;

}  // namespace

// Columns: previous, entry resulting, entry independent, write-off resulting, write-off
// independent, current.
TEST(PermanentAssetsProcedure, ResultingAndIndependentMovementWithTheMarksSwappedOn332)
{
    ProcedureDatabase db;
    db.run(PermanentAssets);
    // 331100/1: entries resulting 300.00 + 40.00 (no "(IEO)") = 340.00, independent
    //   120.00; write-offs resulting 80.00 ("(REO)"), independent 50.00 (no "(REO)");
    //   current 1,000 + 340 + 120 - 80 - 50 = 1,330.00.
    // 331100/2: 70.00 resulting entry.
    // 332100/1: previous -400.00; entries resulting 20.00 ("(REO)"), independent 10.00
    //   (no "(REO)"); write-offs resulting 100.00 (no "(IEO)"), independent 30.00
    //   ("(IEO)"); current -400 + 20 + 10 - 100 - 30 = -500.00. Unit 2 has no lines.
    const QString fundo =
        u"331100 | BENS MOVEIS | 331100 - BENS MOVEIS - FUNDO DE SAUDE | 0.00 | 70.00 | 0.00 | 0.00 | 0.00 | 70.00"_s;
    EXPECT_EQ(
        db.rows(u"SELECT * FROM SPX_MV_IN13_TC23('', '')"_s),
        (QStringList{
            u"331100 | BENS MOVEIS | 331100 - BENS MOVEIS - PREFEITURA | 1000.00 | 340.00 | 120.00 | 80.00 | 50.00 | 1330.00"_s,
            fundo,
            u"332100 | DEPRECIACAO ACUMULADA | 332100 - DEPRECIACAO ACUMULADA - PREFEITURA | -400.00 | 20.00 | 10.00 | 100.00 | 30.00 | -500.00"_s}));
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC23('002', '001')"_s), QStringList{fundo});
}

namespace {

// Agreements received (kinds 4 to 7) of group 003: 001 creche (50,000.00, four
// allocations of which two share their first 16 characters), 002 escola (20,000.00, no
// allocation, grantor unknown), 003 pavimentação (10,000.00, collected in full); 004 is an
// agreement granted (kind 1). Revenue: 12,000.00 on "1761" and 8,000.50 on "2471" for
// 001 (999.00 on "1325" does not count); 10,000.00 for 003.
const QString Agreements = uR"(
    INSERT INTO DESFOR (CODIF, NOME) VALUES (9, 'MINISTÉRIO DA EDUCAÇÃO');
    INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, CODIF, VALOR, TIPO) VALUES ('003', '001', 'CONSTRUÇÃO DE CRECHE', 9, 50000.00, '5');
    INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, CODIF, VALOR, TIPO) VALUES ('003', '002', 'REFORMA DE ESCOLA', 99, 20000.00, '4');
    INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, CODIF, VALOR, TIPO) VALUES ('003', '003', 'PAVIMENTAÇÃO', 9, 10000.00, '6');
    INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, CODIF, VALOR, TIPO) VALUES ('003', '004', 'CONVÊNIO CONCEDIDO', 9, 5000.00, '1');
    INSERT INTO DESDIS (FICHA, CFPRO, VINGRUPO, VINCODIGO) VALUES (1, '12.365.0005.1001.0001', '003', '001');
    INSERT INTO DESDIS (FICHA, CFPRO, VINGRUPO, VINCODIGO) VALUES (2, '12.365.0005.1001.0002', '003', '001');
    INSERT INTO DESDIS (FICHA, CFPRO, VINGRUPO, VINCODIGO) VALUES (3, '12.361.0005.2001.0001', '003', '001');
    INSERT INTO DESDIS (FICHA, CFPRO, VINGRUPO, VINCODIGO) VALUES (4, '12.361.0005.2002.0001', '003', '001');
    INSERT INTO RECDIS (FICHA, CODRE, VINGRUPO, VINCODIGO) VALUES (1, '1761.01.00.00', '003', '001');
    INSERT INTO RECDIS (FICHA, CODRE, VINGRUPO, VINCODIGO) VALUES (2, '2471.01.00.00', '003', '001');
    INSERT INTO RECDIS (FICHA, CODRE, VINGRUPO, VINCODIGO) VALUES (3, '1325.01.00.00', '003', '001');
    INSERT INTO RECDIS (FICHA, CODRE, VINGRUPO, VINCODIGO) VALUES (4, '1761.01.00.00', '003', '003');
    INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (1, 1, 12000.00, '2016-03-01');
    INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (2, 2, 8000.50, '2016-04-01');
    INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (3, 3, 999.00, '2016-04-01');
    INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (4, 4, 10000.00, '2016-05-01');
)"_s;

}  // namespace

TEST(AgreementsProcedure, ValueNotYetReceivedWithTheClassificationsOfTheAgreement)
{
    ProcedureDatabase db;
    db.run(Agreements);
    // 001: the first three distinct classifications, cut to 16 characters; not received
    //   50,000.00 - (12,000.00 + 8,000.50) = 29,999.50.
    // 002: no allocation, no grantor; nothing collected: 20,000.00.
    // 003: 10,000.00 - 10,000.00 = 0, not listed.
    const QString escola =
        u"003-002 - Não Existe Nenhuma Dotação Vinculada | REFORMA DE ESCOLA |  | 20000.00 | 0.00 | 20000.00"_s;
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC38('', '')"_s),
              (QStringList{u"12.361.0005.2001, 12.361.0005.2002, 12.365.0005.1001 | CONSTRUÇÃO DE CRECHE | "
                           u"MINISTÉRIO DA EDUCAÇÃO | 50000.00 | 20000.50 | 29999.50"_s,
                           escola}));
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_IN13_TC38('003', '002')"_s), QStringList{escola});
}

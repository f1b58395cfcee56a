// The procedures of the managerial analyses (application of resources; budget execution
// by organ, function and program), each on a small fixture worked out in the comments.
#include "ProcedureDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using procedures_test::ProcedureDatabase;

namespace {

// Year 2016. Revenue: January IPTU 1,000.00, a fund deduction of -200.00 ("9721") and
// 800.00 of "1724"; February FPM 2,000.50, 10.00 of "1325" on a fund line ("FU"), 99.00
// of "1325" on another line and 77.00 of a code outside the base; March 500.00 of
// "1113.05" and 1,500.00 of IPTU on the 31st; April 9,999.00 of "1724".
// Accounts: K1 own (vínculo 001/001 "R"), K2 fund ("FU", no vínculo), K3 education
// ("EA"), K4 health ("SA"), K5 own on an agreement's vínculo (002/001 "V").
// Allocations: D1 "EI", D2 "EF", D3 restos a pagar (extra-budgetary 3211), D4 "FM",
// D5 "FO", D6 health on vínculo 001/001, D7 health on 002/001.
// Payments: January E1 (D1) 100.00 from K1, E2 (D2) 200.00 from K2, E5 (D4) 300.00 from
// K2, E6 (D5) 50.00 from K1; February E2 400.00 from K1, E3 (D3, an "EI" payable) 60.00
// from K1 and 70.00 from K3, E7 (D6) 500.00 from K1, E8 (D7) 90.00 from K1; March E4
// (D3, a health payable) 30.00 from K1 and 20.00 from K4, E6 120.00 from K2; April
// E1 11.00.
const QString ResourceApplication = uR"(
    INSERT INTO CADCLI (CGC, MEXER) VALUES ('1', '2016');
    INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (1, '1112.02.00.00', NULL);
    INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (2, '1721.01.02.00', NULL);
    INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (3, '9721.01.02.00', NULL);
    INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (4, '1724.01.00.00', NULL);
    INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (5, '1325.01.02.00', 'FU');
    INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (6, '1325.01.02.00', NULL);
    INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (7, '1113.05.00.00', NULL);
    INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (8, '1111.01.00.00', NULL);
    INSERT INTO RECEIT VALUES (1, 1, 1000.00, '2016-01-10', 'K1');
    INSERT INTO RECEIT VALUES (2, 3, -200.00, '2016-01-10', 'K1');
    INSERT INTO RECEIT VALUES (3, 4, 800.00, '2016-01-20', 'K2');
    INSERT INTO RECEIT VALUES (4, 2, 2000.50, '2016-02-10', 'K1');
    INSERT INTO RECEIT VALUES (5, 5, 10.00, '2016-02-28', 'K2');
    INSERT INTO RECEIT VALUES (6, 6, 99.00, '2016-02-28', 'K1');
    INSERT INTO RECEIT VALUES (7, 8, 77.00, '2016-02-28', 'K1');
    INSERT INTO RECEIT VALUES (8, 7, 500.00, '2016-03-10', 'K1');
    INSERT INTO RECEIT VALUES (9, 1, 1500.00, '2016-03-31', 'K1');
    INSERT INTO RECEIT VALUES (10, 4, 9999.00, '2016-04-02', 'K2');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, TIPO) VALUES ('001', '001', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, TIPO) VALUES ('002', '001', 'V');
    INSERT INTO DESCON (CONTA, TIPO, VINGRUPO, VINCODIGO) VALUES ('K1', NULL, '001', '001');
    INSERT INTO DESCON (CONTA, TIPO, VINGRUPO, VINCODIGO) VALUES ('K2', 'FU', '005', '001');
    INSERT INTO DESCON (CONTA, TIPO, VINGRUPO, VINCODIGO) VALUES ('K3', 'EA', '001', '001');
    INSERT INTO DESCON (CONTA, TIPO, VINGRUPO, VINCODIGO) VALUES ('K4', 'SA', '001', '001');
    INSERT INTO DESCON (CONTA, TIPO, VINGRUPO, VINCODIGO) VALUES ('K5', NULL, '002', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (1, 'N', '165101', 'EI', '12', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (2, 'N', '165101', 'EF', '12', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (3, 'S', '321101', NULL, NULL, '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (4, 'N', '165101', 'FM', '12', '005', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (5, 'N', '165101', 'FO', '12', '005', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (6, 'N', '165101', 'SD', '10', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, FUNCAO, VINGRUPO, VINCODIGO) VALUES (7, 'N', '165101', 'SD', '10', '002', '001');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (1, 1, 7, '2016-01-02', 'EI', NULL, '001', '001');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (2, 2, 7, '2016-01-02', 'EF', NULL, '001', '001');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (3, 3, 7, '2016-01-02', 'EI', NULL, '001', '001');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (4, 3, 7, '2016-01-02', 'SD', '10.301.0010.2010.0001', '001', '001');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (5, 4, 7, '2016-01-02', 'FM', NULL, '005', '001');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (6, 5, 7, '2016-01-02', 'FO', NULL, '005', '001');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (7, 6, 7, '2016-01-02', 'SD', NULL, '001', '001');
    INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO, CFPRO_ANT, VINGRUPO, VINCODIGO) VALUES (8, 7, 7, '2016-01-02', 'SD', NULL, '002', '001');
    INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'K1', 1, '2016-01-15', 100.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 2, 0, 'K2', 2, '2016-01-15', 200.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (3, 5, 0, 'K2', 5, '2016-01-15', 300.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (4, 6, 0, 'K1', 6, '2016-01-15', 50.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (5, 2, 0, 'K1', 2, '2016-02-15', 400.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (6, 3, 0, 'K1', 3, '2016-02-15', 60.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (6, 3, 0, 'K3', 3, '2016-02-15', 70.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (7, 7, 0, 'K1', 7, '2016-02-15', 500.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (8, 8, 0, 'K1', 8, '2016-02-15', 90.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (9, 4, 0, 'K1', 4, '2016-03-15', 30.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (9, 4, 0, 'K4', 4, '2016-03-15', 20.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (10, 6, 0, 'K2', 6, '2016-03-15', 120.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (11, 1, 0, 'K1', 1, '2016-04-01', 11.00);
)"_s;

}  // namespace

// Columns: year, month, own revenue, deductions, fund revenue, infant, fundamental,
// education payables, fund 60 %, fund 40 %, health, health payables.
TEST(ResourceApplicationProcedure, MonthByMonthRevenueAndPaymentsByArea)
{
    ProcedureDatabase db;
    db.run(ResourceApplication);
    // January: own 1,000.00; deductions 200.00 made positive; fund 800.00. Infant 100.00
    //   (own account); E2's 200.00 from the fund account is not fundamental (no own
    //   vínculo); fund 60 % 300.00; E6's 50.00 from a non-fund account counts nowhere.
    // February: own 2,000.50; fund 10.00 ("1325" only on a fund line). Fundamental
    //   400.00; education payables 60.00 (the 70.00 from the "EA" account is excluded);
    //   health 500.00 (D7's vínculo is not own resources).
    // March: own 500.00 + 1,500.00 = 2,000.00; fund 40 % 120.00; health payables 30.00
    //   (the 20.00 from the "SA" account is excluded). April is after the period.
    const QString january =
        u"2016 | 1 | 1000.00 | 200.00 | 800.00 | 100.00 | 0.00 | 0.00 | 300.00 | 0.00 | 0.00 | 0.00"_s;
    const QString february =
        u"2016 | 2 | 2000.50 | 0.00 | 10.00 | 0.00 | 400.00 | 60.00 | 0.00 | 0.00 | 500.00 | 0.00"_s;
    const QString march = u"2016 | 3 | 2000.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 120.00 | 0.00 | 30.00"_s;
    EXPECT_EQ(db.rows(u"SELECT * FROM SPX_MV_GER_ANALISE_APLICACAO('2016-01-01', '2016-03-31')"_s),
              (QStringList{january, february, march}));
    // Every month from January is listed; entries before the first day do not count.
    EXPECT_EQ(
        db.rows(u"SELECT * FROM SPX_MV_GER_ANALISE_APLICACAO('2016-02-01', '2016-02-29')"_s),
        (QStringList{u"2016 | 1 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00"_s, february}));
}

TEST(ManagerialProcedures, MissingDatesRaiseTheProgramsException)
{
    ProcedureDatabase db;
    db.run(u"INSERT INTO CADCLI (CGC, MEXER) VALUES ('1', '2016')"_s);
    for (const QString& procedure : {u"SPX_MV_GER_ANALISE_APLICACAO"_s, u"SPX_MV_GER_ANALISE_ORGAO"_s,
                                     u"SPX_MV_GER_ANALISE_FUNCAO"_s, u"SPX_MV_GER_ANALISE_PROGRAMA"_s}) {
        for (const QString& arguments : {u"(NULL, '2016-03-31')"_s, u"('2016-01-01', NULL)"_s}) {
            const QString error =
                procedures_test::errorOf(db.connection(), u"SELECT * FROM "_s + procedure + arguments);
            EXPECT_TRUE(error.contains(u"ERRO"_s)) << error.toStdString();
            EXPECT_TRUE(error.contains(u"Faltam parâmetros!"_s)) << error.toStdString();
        }
    }
}

namespace {

// Budget of 2016, execution up to 31/03:
//   A1 and A4: power 02, organ 001, function 04, program 0001, project 2001; allocated
//      10,000.00 and 2,000.00; altered +3,000.00 in February (+500.00 in May).
//      Commitment E1 8,000.00 with an annulment of 1,000.00; liquidated 5,000.00, paid
//      4,000.00; E8 600.00 in April.
//   A2: organ 002, function 10, program 0002, project 2002; 20,000.00, altered -2,000.00.
//      E3 9,000.00, liquidated 4,500.00, paid 1,500.00; a reserve E4 ("RD") of 5,000.00
//      with a liquidation and a payment, and E5 (an "OR" pointing to the reserve).
//   A3: organ 002, program 0002, project 1001; 5,000.00 removed entirely by an
//      alteration; E6 300.00 committed and liquidated, paid only in April.
//   A5: extra-budgetary, with a commitment. A6: organ 002, function 10, program 0003,
//      project 2003; 1,000.00 without execution.
const QString BudgetExecution = uR"(
    INSERT INTO TABORGAO VALUES ('02', '001', 'GABINETE DO PREFEITO');
    INSERT INTO TABORGAO VALUES ('02', '002', 'SECRETARIA DE SAUDE');
    INSERT INTO TABPROGRAMA VALUES ('0001', 'GESTAO');
    INSERT INTO TABPROGRAMA VALUES ('0002', 'SAUDE PARA TODOS');
    INSERT INTO TABPROGRAMA VALUES ('0003', 'SANEAMENTO');
    INSERT INTO TABFUNCAO VALUES ('04', 'ADMINISTRACAO');
    INSERT INTO TABFUNCAO VALUES ('10', 'SAUDE');
    INSERT INTO TABPROJATIV VALUES ('1001', 'CONSTRUCAO DE POSTO');
    INSERT INTO TABPROJATIV VALUES ('2001', 'MANUTENCAO DO GABINETE');
    INSERT INTO TABPROJATIV VALUES ('2002', 'ATENCAO BASICA');
    INSERT INTO TABPROJATIV VALUES ('2003', 'ESGOTAMENTO');
    INSERT INTO DESDIS (FICHA, EXTRA, PODER, ORGAO, FUNCAO, PROGRAMA, PROJATIV, DOTAC) VALUES (1, 'N', '02', '001', '04', '0001', '2001', 10000.00);
    INSERT INTO DESDIS (FICHA, EXTRA, PODER, ORGAO, FUNCAO, PROGRAMA, PROJATIV, DOTAC) VALUES (2, 'N', '02', '002', '10', '0002', '2002', 20000.00);
    INSERT INTO DESDIS (FICHA, EXTRA, PODER, ORGAO, FUNCAO, PROGRAMA, PROJATIV, DOTAC) VALUES (3, 'N', '02', '002', '10', '0002', '1001', 5000.00);
    INSERT INTO DESDIS (FICHA, EXTRA, PODER, ORGAO, FUNCAO, PROGRAMA, PROJATIV, DOTAC) VALUES (4, 'N', '02', '001', '04', '0001', '2001', 2000.00);
    INSERT INTO DESDIS (FICHA, EXTRA, PODER, ORGAO, FUNCAO, PROGRAMA, PROJATIV, DOTAC) VALUES (5, 'S', '02', '001', '04', '0001', '2001', 999.00);
    INSERT INTO DESDIS (FICHA, EXTRA, PODER, ORGAO, FUNCAO, PROGRAMA, PROJATIV, DOTAC) VALUES (6, 'N', '02', '002', '10', '0003', '2003', 1000.00);
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (1, 1, 3000.00, '2016-02-10');
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (2, 2, -2000.00, '2016-03-05');
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (3, 3, -5000.00, '2016-01-20');
    INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (4, 1, 500.00, '2016-05-01');
    INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (1, NULL, 1, 7, '2016-02-15', 8000.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (2, 1, 1, 7, '2016-03-01', -1000.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (3, NULL, 2, 7, '2016-03-10', 9000.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (4, NULL, 2, 7, '2016-01-05', 5000.00, 'RD');
    INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (5, 4, 2, 7, '2016-02-01', -1000.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (6, NULL, 3, 7, '2016-02-20', 300.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (7, NULL, 5, 7, '2016-02-20', 777.00, 'OR');
    INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (8, NULL, 1, 7, '2016-04-10', 600.00, 'OR');
    INSERT INTO LIQUIDACAO VALUES (1, 1, 0, '2016-03-01', 5000.00);
    INSERT INTO LIQUIDACAO VALUES (2, 3, 0, '2016-03-20', 4500.00);
    INSERT INTO LIQUIDACAO VALUES (3, 4, 0, '2016-03-01', 100.00);
    INSERT INTO LIQUIDACAO VALUES (4, 6, 0, '2016-03-01', 300.00);
    INSERT INTO LIQUIDACAO VALUES (5, 7, 0, '2016-03-01', 777.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'C1', 1, '2016-03-15', 4000.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 3, 0, 'C1', 3, '2016-03-25', 1500.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (3, 4, 0, 'C1', 4, '2016-03-25', 50.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (4, 6, 0, 'C1', 6, '2016-04-05', 300.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (5, 7, 0, 'C1', 7, '2016-03-05', 777.00);
)"_s;

// Amounts of each line of analysis: fixed, altered, updated, committed, liquidated, paid,
// then committed / updated, liquidated / committed and paid / liquidated in percent.
//   A1 + A4: 12,000.00; +3,000.00; 15,000.00; 8,000 - 1,000 = 7,000.00; 5,000.00; 4,000.00;
//     46.67 (46.666...), 71.43 (71.428...), 80.00.
//   A2: 20,000.00; -2,000.00; 18,000.00; 9,000.00 (the reserve and E5 never count);
//     4,500.00; 1,500.00; 50.00, 50.00, 33.33.
//   A3: 5,000.00; -5,000.00; 0.00; 300.00; 300.00; 0.00; 0.00 (updated is not above 0),
//     100.00, 0.00.
//   A2 + A3: 25,000.00; -7,000.00; 18,000.00; 9,300.00; 4,800.00; 1,500.00; 51.67
//     (51.666...), 51.61 (51.612...), 31.25.
//   A6: 1,000.00 fixed and updated, no execution, 0.00 %.
const QString Gestao = u"12000.00 | 3000.00 | 15000.00 | 7000.00 | 5000.00 | 4000.00 | 46.67 | 71.43 | 80.00"_s;
const QString Atencao = u"20000.00 | -2000.00 | 18000.00 | 9000.00 | 4500.00 | 1500.00 | 50.00 | 50.00 | 33.33"_s;
const QString Posto = u"5000.00 | -5000.00 | 0.00 | 300.00 | 300.00 | 0.00 | 0.00 | 100.00 | 0.00"_s;
const QString SaudeParaTodos =
    u"25000.00 | -7000.00 | 18000.00 | 9300.00 | 4800.00 | 1500.00 | 51.67 | 51.61 | 31.25"_s;
const QString Saneamento = u"1000.00 | 0.00 | 1000.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00"_s;

}  // namespace

TEST(BudgetExecutionProcedures, ByOrganFunctionAndProgram)
{
    struct Case {
        const char* procedure;
        QStringList rows;
    };
    const Case cases[] = {
        {"SPX_MV_GER_ANALISE_ORGAO",
         {u"02 | 001 | GABINETE DO PREFEITO | 0001 | GESTAO | "_s + Gestao,
          u"02 | 002 | SECRETARIA DE SAUDE | 0002 | SAUDE PARA TODOS | "_s + SaudeParaTodos,
          u"02 | 002 | SECRETARIA DE SAUDE | 0003 | SANEAMENTO | "_s + Saneamento}},
        {"SPX_MV_GER_ANALISE_FUNCAO",
         {u"04 | ADMINISTRACAO | 2001 | MANUTENCAO DO GABINETE | "_s + Gestao,
          u"10 | SAUDE | 1001 | CONSTRUCAO DE POSTO | "_s + Posto, u"10 | SAUDE | 2002 | ATENCAO BASICA | "_s + Atencao,
          u"10 | SAUDE | 2003 | ESGOTAMENTO | "_s + Saneamento}},
        {"SPX_MV_GER_ANALISE_PROGRAMA",
         {u"0001 | GESTAO | 2001 | MANUTENCAO DO GABINETE | "_s + Gestao,
          u"0002 | SAUDE PARA TODOS | 1001 | CONSTRUCAO DE POSTO | "_s + Posto,
          u"0002 | SAUDE PARA TODOS | 2002 | ATENCAO BASICA | "_s + Atencao,
          u"0003 | SANEAMENTO | 2003 | ESGOTAMENTO | "_s + Saneamento}},
    };
    ProcedureDatabase db;
    db.run(BudgetExecution);
    for (const Case& c : cases)
        EXPECT_EQ(db.rows(u"SELECT * FROM "_s + QString::fromLatin1(c.procedure) + u"('2016-01-01', '2016-03-31')"_s),
                  c.rows)
            << c.procedure;
}

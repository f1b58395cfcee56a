// The accounting views and procedures on small fixtures whose figures are worked out by
// hand in the comments.
#include "FirebirdTestSupport.h"
#include "TemporaryDatabase.h"

#include "core/fb/FbError.h"
#include "core/fb/Query.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kaldadb::TemporaryDatabase;
using testing_support::rows;

namespace {

// Every row of a query, its values joined by " | "; doubles with two decimals.

// Two allocations. Ficha 1: commitment 1 (1,000.00, February), commitment 2 (600.40,
// March) with an annulment of 150.25 on 20 March. Ficha 2: a reserve ("RD") of 500.00
// reduced by 100.00. Liquidations: commitment 1 whole, commitment 2 in parts 1 (200.40)
// and 2 (250.00), part 2 then annulled by 50.00. Order 10 pays commitment 1 and part 1
// of commitment 2 on 2 March; order 12 is not paid yet.
const QString ExpenseFixture = uR"(
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, DOTAC) VALUES (1, 'N', '165101', 10000);
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, DOTAC) VALUES (2, 'N', '165101', 5000);
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO)
        VALUES (1, NULL, 11, 1, 7, '2016-02-10', 1000.00, 'OR', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO)
        VALUES (2, NULL, 12, 1, 8, '2016-03-05', 600.40, 'GL', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO)
        VALUES (3, 2, 12, 1, 8, '2016-03-20', -150.25, 'GL', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO)
        VALUES (4, NULL, 13, 2, 7, '2016-03-01', 500.00, 'RD', '002', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO)
        VALUES (5, 4, 13, 2, 7, '2016-03-15', -100.00, 'RD', '002', '001');
    INSERT INTO LIQUIDACAO VALUES (1, 1, 0, '2016-02-20', 1000.00);
    INSERT INTO LIQUIDACAO VALUES (2, 2, 1, '2016-03-10', 200.40);
    INSERT INTO LIQUIDACAO VALUES (3, 2, 2, '2016-03-25', 250.00);
    INSERT INTO LIQUIDACAO VALUES (4, 2, 2, '2016-03-28', -50.00);
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (10, '2016-03-02', 'S');
    INSERT INTO ORDPAGEMP VALUES (10, 1, 0, 1000.00);
    INSERT INTO ORDPAGEMP VALUES (10, 2, 1, 200.40);
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (12, '2016-03-30', 'N');
    INSERT INTO ORDPAGEMP VALUES (12, 2, 2, 200.00);
)"_s;

TEST(AccountingRoutines, PaymentOrderPayingTwoCommitments)
{
    TemporaryDatabase db;
    db.run(ExpenseFixture);
    // The paid order gives one row per commitment (or part) it pays; the unpaid one none.
    EXPECT_EQ(rows(db.connection(), u"SELECT * FROM VIEWVAPAG_ORDPG('2016.03.01', '2016.03.31')"_s),
              (QStringList{u"1 | 11 | 0 | 10 | 02/03/2016 | 1000.00"_s, u"2 | 12 | 1 | 10 | 02/03/2016 | 200.40"_s}));
    EXPECT_TRUE(rows(db.connection(), u"SELECT * FROM VIEWVAPAG_ORDPG('03.03.2016', '31.03.2016')"_s).isEmpty());
    EXPECT_EQ(
        rows(db.connection(), u"SELECT FICHA, PKEMP, NEMPG, NUMSUB, DTPAG, VAPAG, EXTRA, VINGRUPO FROM VIEWVAPAG"_s),
        (QStringList{u"1 | 1 | 11 | 0 | 02/03/2016 | 1000.00 | N | 001"_s,
                     u"1 | 2 | 12 | 1 | 02/03/2016 | 200.40 | N | 001"_s}));
    // The view and the allocations both carry EXTRA, as in the accounting system: joined,
    // the name must be qualified.
    const QString summary = u"SELECT SUM(A.VAPAG) PAGO FROM VIEWVAPAG A INNER JOIN DESDIS ON DESDIS.FICHA=A.FICHA "
                            u"WHERE A.DTPAG >= '03/01/2016' AND A.DTPAG <= '03/31/2016' AND %1='N'"_s;
    EXPECT_EQ(rows(db.connection(), summary.arg(u"A.EXTRA"_s)), QStringList{u"1200.40"_s});
    try {
        rows(db.connection(), summary.arg(u"EXTRA"_s));
        ADD_FAILURE() << "an unqualified EXTRA was accepted";
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.message().contains(u"Ambiguous field name"_s)) << error.what();
    }
}

TEST(AccountingRoutines, BudgetExecutionPerAllocation)
{
    TemporaryDatabase db;
    db.run(ExpenseFixture);
    // March, ficha 1: committed 600.40 - 150.25 = 450.15 (1,450.15 in the year);
    // liquidated 200.40 + 250.00 - 50.00 = 400.40 (1,400.40); paid 1,200.40 in March.
    // Ficha 2: the reserve counts as committed here (400.00); the callers deduct it.
    EXPECT_EQ(rows(db.connection(), u"SELECT * FROM DESPESA_NIVEL('01.03.2016', '31.03.2016')"_s),
              (QStringList{u"1 | 450.15 | 1450.15 | 400.40 | 1400.40 | 1200.40 | 1200.40"_s,
                           u"2 | 400.00 | 400.00 | 0.00 | 0.00 | 0.00 | 0.00"_s}));
    EXPECT_EQ(rows(db.connection(), u"SELECT * FROM DESPESA_NIVEL('01.02.2016', '29.02.2016') WHERE FICHA = 1"_s),
              QStringList{u"1 | 1000.00 | 1000.00 | 1000.00 | 1000.00 | 0.00 | 0.00"_s});
}

TEST(AccountingRoutines, AnnulledCommitmentAsItStandsAtADate)
{
    TemporaryDatabase db;
    db.run(ExpenseFixture);
    // On 15 March the annulment of commitment 2 (20 March) has not happened yet.
    EXPECT_EQ(
        rows(db.connection(), u"SELECT PKEMP, FICHA, VADEM, DATAE, TPEM FROM CALCULA_SITUACAO('15.03.2016')"_s),
        (QStringList{u"1 | 1 | 1000.00 | 10/02/2016 00:00:00 | OR"_s, u"2 | 1 | 600.40 | 05/03/2016 00:00:00 | GL"_s,
                     u"4 | 2 | 400.00 | 01/03/2016 00:00:00 | RD"_s}));
    EXPECT_EQ(rows(db.connection(), u"SELECT PKEMP, VADEM FROM CALCULA_SITUACAO('31.03.2016') WHERE PKEMP = 2"_s),
              QStringList{u"2 | 450.15"_s});
    EXPECT_TRUE(rows(db.connection(), u"SELECT * FROM CALCULA_SITUACAO('09.02.2016')"_s).isEmpty());
}

TEST(AccountingRoutines, CommitmentsWithTheirAnnulmentsAtYearEnd)
{
    TemporaryDatabase db;
    db.run(ExpenseFixture);
    // Commitment 2: committed 600.40, annulled 150.25; liquidated 450.40, annulled 50.00;
    // paid 200.40 (order 12 is not paid). What is still owed on it: 450.15 - 200.40.
    EXPECT_EQ(rows(db.connection(), u"SELECT * FROM CALCULA_SITUACAO_COM_ANULACAO('31.12.2016')"_s),
              (QStringList{u"001 | 001 | 1 | 7 | 1 | OR | 1000.00 | 0.00 | 1000.00 | 0.00 | 1000.00 | 0.00"_s,
                           u"001 | 001 | 1 | 8 | 2 | GL | 600.40 | -150.25 | 450.40 | -50.00 | 200.40 | 0.00"_s,
                           u"002 | 001 | 2 | 7 | 4 | RD | 500.00 | -100.00 | 0.00 | 0.00 | 0.00 | 0.00"_s}));
    EXPECT_EQ(rows(db.connection(), u"SELECT PKEMP, NUMSUB, DATAE, VADEM FROM VIEWLIQ WHERE PKEMP = 2"_s),
              (QStringList{u"2 | 1 | 10/03/2016 | 200.40"_s, u"2 | 2 | 25/03/2016 | 250.00"_s,
                           u"2 | 2 | 28/03/2016 | -50.00"_s}));
}

// Revenue codes at all seven levels under "1724" and a deduction. Ficha 1 sits at level
// 7; ficha 2 at "1724.02.00.00", which RECTAB does not name: it shows at levels 1 to 4.
const QString RevenueFixture = uR"(
    INSERT INTO RECTAB VALUES ('1000.00.00.00', 'RECEITAS CORRENTES');
    INSERT INTO RECTAB VALUES ('1700.00.00.00', 'TRANSFERÊNCIAS CORRENTES');
    INSERT INTO RECTAB VALUES ('1720.00.00.00', 'TRANSFERÊNCIAS INTERGOVERNAMENTAIS');
    INSERT INTO RECTAB VALUES ('1724.00.00.00', 'TRANSFERÊNCIAS MULTIGOVERNAMENTAIS');
    INSERT INTO RECTAB VALUES ('1724.01.00.00', 'TRANSFERÊNCIAS DE RECURSOS DO FUNDEB');
    INSERT INTO RECTAB VALUES ('1724.01.01.00', 'FUNDEB - PARCELA DO ESTADO');
    INSERT INTO RECTAB VALUES ('1724.01.01.01', 'FUNDEB - ICMS');
    INSERT INTO RECTAB VALUES ('9000.00.00.00', 'DEDUÇÕES DA RECEITA');
    INSERT INTO RECTAB VALUES ('9700.00.00.00', 'DEDUÇÕES DAS TRANSFERÊNCIAS CORRENTES');
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR, EXTRA) VALUES (1, '1724.01.01.01', 12000.00, 'N');
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR, EXTRA) VALUES (2, '1724.02.00.00', 3000.00, 'N');
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR, EXTRA) VALUES (3, '9724.01.00.00', -2400.00, 'N');
    INSERT INTO RECEIT VALUES (1, 1, 1000.00, '2016-02-10', '1');
    INSERT INTO RECEIT VALUES (2, 1, 1500.50, '2016-03-10', '1');
    INSERT INTO RECEIT VALUES (3, 1, -200.00, '2016-03-20', '1');
    INSERT INTO RECEIT VALUES (4, 2, 300.00, '2016-03-05', '1');
    INSERT INTO RECEIT VALUES (5, 3, -300.10, '2016-03-10', '1');
    INSERT INTO RECEIT VALUES (6, 1, 999.99, '2016-04-01', '1');
)"_s;

TEST(AccountingRoutines, RevenueLineAtEachOfTheSevenLevels)
{
    TemporaryDatabase db;
    db.run(RevenueFixture);
    // March: ficha 1 collected 1,500.50 - 200.00 = 1,300.50 (2,300.50 up to 31 March);
    // April's posting stays out.
    EXPECT_EQ(rows(db.connection(), u"SELECT * FROM RECEITA_NIVEL('01.03.2016', '31.03.2016')"_s),
              (QStringList{u"1 | 1000.00.00.00 | 1700.00.00.00 | 1720.00.00.00 | 1724.00.00.00 | 1724.01.00.00 | "
                           "1724.01.01.00 | 1724.01.01.01 | RECEITAS CORRENTES | TRANSFERÊNCIAS CORRENTES | "
                           "TRANSFERÊNCIAS INTERGOVERNAMENTAIS | TRANSFERÊNCIAS MULTIGOVERNAMENTAIS | "
                           "TRANSFERÊNCIAS DE RECURSOS DO FUNDEB | FUNDEB - PARCELA DO ESTADO | FUNDEB - ICMS | "
                           "12000.00 | 1300.50 | 2300.50"_s,
                           u"2 | 1000.00.00.00 | 1700.00.00.00 | 1720.00.00.00 | 1724.00.00.00 | 1724.02.00.00 | "
                           "1724.02.00.00 | 1724.02.00.00 | RECEITAS CORRENTES | TRANSFERÊNCIAS CORRENTES | "
                           "TRANSFERÊNCIAS INTERGOVERNAMENTAIS | TRANSFERÊNCIAS MULTIGOVERNAMENTAIS |  |  |  | "
                           "3000.00 | 300.00 | 300.00"_s,
                           // The deduction is an allocation too.
                           u"3 | 9000.00.00.00 | 9700.00.00.00 | 9720.00.00.00 | 9724.00.00.00 | 9724.01.00.00 | "
                           "9724.01.00.00 | 9724.01.00.00 | DEDUÇÕES DA RECEITA | DEDUÇÕES DAS TRANSFERÊNCIAS "
                           "CORRENTES |  |  |  |  |  | -2400.00 | -300.10 | -300.10"_s}));

    // Grouped per level as the revenue statement does: both revenue fichas add up from
    // level 4 upwards; levels 5 to 7 list ficha 1 alone.
    for (int level = 1; level <= 7; ++level) {
        const QString sql =
            u"SELECT N%1, SUM(ORCADA_ATUAL), SUM(MES), SUM(ATUAL) FROM RECEITA_NIVEL('01.03.2016', "
            "'31.03.2016') A WHERE A.FICHA <> 3 GROUP BY N%1, NOME%1 HAVING NOME%1 IS NOT NULL"_s.arg(level);
        const QString expected = level <= 4 ? u"15000.00 | 1600.50 | 2600.50"_s : u"12000.00 | 1300.50 | 2300.50"_s;
        const QStringList lines = rows(db.connection(), sql);
        ASSERT_EQ(lines.size(), 1) << level;
        EXPECT_TRUE(lines.front().endsWith(expected)) << lines.front().toStdString();
    }
}

// A deduction coded "9" before the revenue it reduces ("91724.01.01") has levels of its
// own form in the deductions' listing only; the listing of every allocation reads it in
// the revenue form, where its first level is "9000.00.00.00".
TEST(AccountingRoutines, RevenueDeductionsAtTheLevelsOfTheirOwnForm)
{
    TemporaryDatabase db;
    db.run(RevenueFixture);
    db.run(uR"(
        INSERT INTO RECTAB VALUES ('91000.00.00', 'DEDUÇÕES DAS RECEITAS CORRENTES');
        INSERT INTO RECTAB VALUES ('91724.01.01', 'DEDUÇÃO DO FUNDEB - PARCELA DO ESTADO');
        INSERT INTO RECDIS (FICHA, CODRE, TOTOR, EXTRA) VALUES (4, '91724.01.01', -100.00, 'N');
        INSERT INTO RECEIT VALUES (7, 4, -40.00, '2016-03-15', '1');
    )"_s);
    EXPECT_EQ(rows(db.connection(),
                   u"SELECT FICHA, N1, NOME1, N2, NOME2, N3, NOME3, N4, N5, N6, NOME6, N7, NOME7, ORCADA_ATUAL, MES, "
                   "ATUAL FROM RECEITA_NIVEL_DEDUCOES('01.03.2016', '31.03.2016')"_s),
              (QStringList{u"4 | 91000.00.00 | DEDUÇÕES DAS RECEITAS CORRENTES | 91700.00.00 |  | 91720.00.00 |  | "
                           "91724.00.00 | 91724.01.00 | 91724.01.01 | DEDUÇÃO DO FUNDEB - PARCELA DO ESTADO | "
                           "91724.01.01 |  | -100.00 | -40.00 | -40.00"_s,
                           u"3 | 9000.00.00.00 | DEDUÇÕES DA RECEITA | 9700.00.00.00 | DEDUÇÕES DAS TRANSFERÊNCIAS "
                           "CORRENTES | 9720.00.00.00 |  | 9724.00.00.00 | 9724.01.00.00 | 9724.01.00.00 |  | "
                           "9724.01.00.00 |  | -2400.00 | -300.10 | -300.10"_s}));
    EXPECT_EQ(rows(db.connection(),
                   u"SELECT FICHA, N1, NOME1, N7, NOME7 FROM RECEITA_NIVEL('01.03.2016', '31.03.2016') "
                   "WHERE FICHA = 4"_s),
              QStringList{u"4 | 9000.00.00.00 | DEDUÇÕES DA RECEITA | 91724.01.01 | "
                          "DEDUÇÃO DO FUNDEB - PARCELA DO ESTADO"_s});
}

TEST(AccountingRoutines, AllocationViewNamesTheClassification)
{
    TemporaryDatabase db;
    db.run(uR"(
        INSERT INTO TABPODER VALUES ('01', 'PODER EXECUTIVO');
        INSERT INTO TABORGAO VALUES ('01', '002', 'SECRETARIA MUNICIPAL DE SAÚDE');
        INSERT INTO TABUNIDADE VALUES ('01', '002', '01', '0100201', 'FUNDO MUNICIPAL DE SAÚDE');
        INSERT INTO TABFUNCAO VALUES ('10', 'SAÚDE');
        INSERT INTO TABSUBFUNCAO VALUES ('301', 'ATENÇÃO BÁSICA');
        INSERT INTO TABPROGRAMA VALUES ('0012', 'SAÚDE PARA TODOS');
        INSERT INTO TABPROJATIV VALUES ('2015', 'MANUTENÇÃO DAS UNIDADES DE SAÚDE');
        INSERT INTO DESDIS (FICHA, EXTRA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CFPRO,
                            CATEC, DOTAC, VINGRUPO, VINCODIGO)
            VALUES (40, 'N', '01', '002', '01', '0100201', '10', '301', '0012', '2015', '10.301.0012.2015',
                    '3.3.90.30.00', 85000.00, '002', '001');
    )"_s);
    EXPECT_EQ(rows(db.connection(),
                   u"SELECT codlo, poder, npoder, poder||orgao orgao, norgao, nunidade, funcao, nfuncao, "
                   "projativ, nprojativ, ficha, cfpro, nacao, subfuncao, nsubfuncao, programa, "
                   "nprograma, catec, dotac FROM viewdesdis WHERE extra = 'N' "
                   "AND viewdesdis.VINGRUPO LIKE '002%'"_s),
              QStringList{u"0100201 | 01 | PODER EXECUTIVO | 01002 | SECRETARIA MUNICIPAL DE SAÚDE | FUNDO MUNICIPAL "
                          "DE SAÚDE | 10 | SAÚDE | 2015 | MANUTENÇÃO DAS UNIDADES DE SAÚDE | 40 | 10.301.0012.2015 | "
                          "MANUTENÇÃO DAS UNIDADES DE SAÚDE | 301 | ATENÇÃO BÁSICA | 0012 | SAÚDE PARA TODOS | "
                          "3.3.90.30.00 | 85000.00"_s});
}

}  // namespace

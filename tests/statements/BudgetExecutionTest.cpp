#include "StatementTestSupport.h"

#include "general/BudgetExecutionMeasures.h"
#include "general/TFrmAnexo05.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::TFrmAnexo05;

namespace {

// Two organs of the executive: unit 0100201 with allocations 1 and 2, unit 0100301 with
// allocation 3; allocation 4 is extra-budgetary and never listed.
const QString Allocations = uR"(
INSERT INTO TABPODER VALUES ('01', 'PODER EXECUTIVO');
INSERT INTO TABORGAO VALUES ('01', '002', 'SECRETARIA DE ADMINISTRACAO');
INSERT INTO TABORGAO VALUES ('01', '003', 'SECRETARIA DE SAUDE');
INSERT INTO TABUNIDADE VALUES ('01', '002', '01', '0100201', 'DEPARTAMENTO DE ADMINISTRACAO');
INSERT INTO TABUNIDADE VALUES ('01', '003', '01', '0100301', 'FUNDO MUNICIPAL DE SAUDE');
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, CFPRO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, UNIDADE, CODLO, DOTAC, VINGRUPO, VINCODIGO)
  VALUES (1, 'N', '3.3.90.39.00', '04.122.0001.2001', '04', '122', '0001', '2001', '01', '002', '01', '0100201', 10000.00, '1', '01');
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, CFPRO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, UNIDADE, CODLO, DOTAC, VINGRUPO, VINCODIGO)
  VALUES (2, 'N', '3.1.90.11.00', '04.122.0001.2002', '04', '122', '0001', '2002', '01', '002', '01', '0100201', 5000.00, '2', '01');
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, CFPRO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, UNIDADE, CODLO, DOTAC, VINGRUPO, VINCODIGO)
  VALUES (3, 'N', '3.3.90.30.00', '10.301.0002.2003', '10', '301', '0002', '2003', '01', '003', '01', '0100301', 2000.00, '1', '01');
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, CFPRO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, UNIDADE, CODLO, DOTAC, VINGRUPO, VINCODIGO)
  VALUES (4, 'S', '3.3.90.39.00', '04.122.0001.2001', '04', '122', '0001', '2001', '01', '002', '01', '0100201', 0, '1', '01');
)"_s;

QString commitment(int pkemp, const char* pkempa, int ficha, const char* date, const char* vadem, const char* tpem,
                   const char* reserva = "NULL")
{
    return u"INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, RESERVA, VINGRUPO) VALUES (%1, %2, "
           u"%3, "
           u"1, '%4', %5, '%6', %7, '1');\n"_s.arg(pkemp)
               .arg(QString::fromLatin1(pkempa))
               .arg(ficha)
               .arg(QString::fromLatin1(date), QString::fromLatin1(vadem), QString::fromLatin1(tpem),
                    QString::fromLatin1(reserva));
}

// The year's movement, with the figures of March worked out below.
//
// Allocation 1 (appropriation 10.000,00):
//   alterations: February +1.000,00 and -300,00, March +500,00 and -200,00, April +999,00
//     → in the month 500 - 200 = 300; up to the month 1.000 - 300 + 300 = 1.000;
//       updated appropriation 10.000 + 1.000 = 11.000
//   commitments: 10 (Mar 2.000,00), 11 (Feb 1.500,00), 17 (Mar 600,00 against reserve 1)
//     → committed in the month 2.600, up to the month 4.100
//   annulment 12 (Mar -100,00 of commitment 10) → annulled -100 in the month and up to it
//   reserve-type commitments: 13 (Mar 800,00, type RD), its annulment 14 (-50,00) and
//     commitment 15 (300,00) under it → 800 - 50 + 300 = 1.050, neither committed nor annulled
//   reserves: 1 (Mar 1.000,00), 2 (Jan 200,00), less commitment 17 made against a reserve
//     → net reserve 1.000 - 600 = 400 in the month, 1.200 - 600 = 600 up to it
//     → reserved 400 + 1.050 = 1.450 in the month, 600 + 1.050 = 1.650 up to it
//   liquidated: Feb 1.500,00 (11), Mar 1.200,00 (10) → 1.200 and 2.700
//   paid: Feb 1.000,00 (11), Mar 700,00 (10); an order not completed pays nothing → 700 and 1.700
//   balance 11.000 - (-100) - (1.650 + 4.100) = 5.350
//   to pay 4.100 - 1.700 + (-100) = 2.300; liquidated 2.700 - 1.700 = 1.000; not liquidated 1.300
//
// Allocation 2 (5.000,00): January +250,00, commitment 20 (Jan 400,00) liquidated in
//   January (400,00) and paid 150,00; annulment 16 (Mar -70,00) has no parent, so no
//   parent of type RD: it is annulled expense although type-RD commitments exist.
//   → up to March: alterations 250, updated 5.250, committed 400, annulled -70,
//     balance 5.250 - (-70) - 400 = 4.920, to pay 400 - 150 + (-70) = 180,
//     liquidated 400 - 150 = 250, not liquidated 180 - 250 = -70
//
// Allocation 3 (2.000,00): commitment 30 (Mar 1.500,00), 31 (Jan 100,00) and its annulment
//   32 (Jan -30,00), reserve 3 (Mar 700,00): committed and reserved beyond the appropriation
//   → balance 2.000 - (-30) - (700 + 1.600) = -270; to pay 1.600 + (-30) = 1.570
const QString Movement = uR"(
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (1, 1, 1000.00, '2016-02-10');
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (2, 1, -300.00, '2016-02-20');
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (3, 1, 500.00, '2016-03-05');
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (4, 1, -200.00, '2016-03-06');
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (5, 1, 999.00, '2016-04-01');
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (6, 2, 250.00, '2016-01-15');
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (7, 4, 50.00, '2016-03-05');
INSERT INTO RESERVA (NUMRES, FICHA, VALOR, DATA) VALUES (1, 1, 1000.00, '2016-03-02');
INSERT INTO RESERVA (NUMRES, FICHA, VALOR, DATA) VALUES (2, 1, 200.00, '2016-01-10');
INSERT INTO RESERVA (NUMRES, FICHA, VALOR, DATA) VALUES (3, 3, 700.00, '2016-03-01');
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (1, 11, 0, '2016-02-10', 1500.00);
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (2, 10, 0, '2016-03-20', 1200.00);
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (3, 20, 0, '2016-01-25', 400.00);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2016-02-28', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '2016-03-25', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (3, '2016-03-26', 'N');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (4, '2016-01-30', 'S');
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (1, 11, 0, 1000.00);
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (2, 10, 0, 700.00);
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (3, 10, 0, 99.00);
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (4, 20, 0, 150.00);
)"_s + commitment(10, "NULL", 1, "2016-03-10", "2000.00", "OR")
    + commitment(11, "NULL", 1, "2016-02-05", "1500.00", "OR") + commitment(12, "10", 1, "2016-03-15", "-100.00", "OR")
    + commitment(13, "NULL", 1, "2016-03-01", "800.00", "RD") + commitment(14, "13", 1, "2016-03-20", "-50.00", "OR")
    + commitment(15, "13", 1, "2016-03-25", "300.00", "OR")
    + commitment(17, "NULL", 1, "2016-03-18", "600.00", "OR", "1")
    + commitment(20, "NULL", 2, "2016-01-20", "400.00", "OR") + commitment(16, "NULL", 2, "2016-03-12", "-70.00", "OR")
    + commitment(30, "NULL", 3, "2016-03-01", "1500.00", "OR") + commitment(31, "NULL", 3, "2016-01-20", "100.00", "OR")
    + commitment(32, "31", 3, "2016-01-22", "-30.00", "OR");

// The printed money columns of a row, in the order of the three detail lines; a measure
// without a row for the allocation shows "-".
const QString Columns[] = {u"dotac"_s,   u"Suplementacao"_s,   u"SuplementacaoAcu"_s, u"DotacaoAtu"_s, u"EmpMes"_s,
                           u"EmpAcu"_s,  u"SaldoDisponivel"_s, u"RESMES"_s,           u"RESACU"_s,     u"RestosPagar"_s,
                           u"LIQMES"_s,  u"LIQACU"_s,          u"ANUMES"_s,           u"ANUACU"_s,     u"apagarliq"_s,
                           u"PAGOMES"_s, u"PAGOACU"_s,         u"apagarNliq"_s};

QString amount(const core::Dataset& table, int row, const QString& field)
{
    const core::Value& value = table.value(row, table.fieldIndex(field));
    return value.isNull() ? u"-"_s : value.toDecimal().rescaled(2).toString();
}

QStringList columns(const core::Dataset& table, int row)
{
    QStringList result;
    for (const QString& field : Columns)
        result += amount(table, row, field);
    return result;
}

class BudgetExecution : public testing_support::SharedDatabaseSuite<BudgetExecution> {
protected:
    static void SetUpTestSuite() { open({Allocations, Movement}); }
};

}  // namespace

TEST_F(BudgetExecution, MarchFiguresWithReservesAndAnnulments)
{
    TFrmAnexo05 form(fixture->services(), fixture->context(3));
    form.compute();
    const core::Dataset& table = form.qrContas();
    ASSERT_EQ(table.totalRowCount(), 3);  // the extra-budgetary allocation 4 is not listed
    EXPECT_EQ(table.value(0, table.fieldIndex(u"FICHA")).toInt(), 1);
    EXPECT_EQ(table.value(1, table.fieldIndex(u"FICHA")).toInt(), 2);
    EXPECT_EQ(table.value(2, table.fieldIndex(u"ORGAO")).toString(), u"01003"_s);

    // dotac, alterations (month, up to), updated, committed (month, up to), balance,
    // reserved (month, up to), to pay; liquidated, annulled, to pay liquidated; paid,
    // to pay not liquidated.
    EXPECT_EQ(columns(table, 0),
              (QStringList{u"10000.00"_s, u"300.00"_s, u"1000.00"_s, u"11000.00"_s, u"2600.00"_s, u"4100.00"_s,
                           u"5350.00"_s, u"1450.00"_s, u"1650.00"_s, u"2300.00"_s, u"1200.00"_s, u"2700.00"_s,
                           u"-100.00"_s, u"-100.00"_s, u"1000.00"_s, u"700.00"_s, u"1700.00"_s, u"1300.00"_s}));
    // The parentless annulment 16 counts; no liquidation or payment in March.
    EXPECT_EQ(columns(table, 1),
              (QStringList{u"5000.00"_s, u"0.00"_s, u"250.00"_s, u"5250.00"_s, u"-"_s, u"400.00"_s, u"4920.00"_s,
                           u"0.00"_s, u"0.00"_s, u"180.00"_s, u"-"_s, u"400.00"_s, u"-70.00"_s, u"-70.00"_s,
                           u"250.00"_s, u"-"_s, u"150.00"_s, u"-70.00"_s}));
    // Committed and reserved beyond the appropriation: a negative balance.
    EXPECT_EQ(columns(table, 2),
              (QStringList{u"2000.00"_s, u"0.00"_s, u"0.00"_s, u"2000.00"_s, u"1500.00"_s, u"1600.00"_s, u"-270.00"_s,
                           u"700.00"_s, u"700.00"_s, u"1570.00"_s, u"-"_s, u"-"_s, u"-"_s, u"-30.00"_s, u"0.00"_s,
                           u"-"_s, u"-"_s, u"1570.00"_s}));
    // The reserve parts of allocation 1.
    EXPECT_EQ(amount(table, 0, u"RESERVALIQMES"_s), u"400.00"_s);
    EXPECT_EQ(amount(table, 0, u"RESERVALIQANO"_s), u"600.00"_s);
    EXPECT_EQ(amount(table, 0, u"RESERVAEMPMES"_s), u"1050.00"_s);
    EXPECT_EQ(amount(table, 0, u"RESERVAEMPANO"_s), u"1050.00"_s);
}

TEST_F(BudgetExecution, JanuaryMonthAndYearFiguresAreEqual)
{
    TFrmAnexo05 form(fixture->services(), fixture->context(1));
    form.compute();
    const core::Dataset& table = form.qrContas();
    ASSERT_EQ(table.totalRowCount(), 3);
    const std::pair<QString, QString> pairs[] = {
        {u"Suplementacao"_s, u"SuplementacaoAcu"_s},
        {u"EmpMes"_s, u"EmpAcu"_s},
        {u"LIQMES"_s, u"LIQACU"_s},
        {u"PAGOMES"_s, u"PAGOACU"_s},
        {u"ANUMES"_s, u"ANUACU"_s},
        {u"RESERVAEMPMES"_s, u"RESERVAEMPANO"_s},
        {u"RESERVALIQMES"_s, u"RESERVALIQANO"_s},
        {u"RESMES"_s, u"RESACU"_s},
    };
    for (int row = 0; row < 3; ++row) {
        for (const auto& [month, year] : pairs)
            EXPECT_EQ(amount(table, row, month), amount(table, row, year)) << row << ' ' << month.toStdString();
        EXPECT_EQ(amount(table, row, u"SuplePosAnt"_s), u"-"_s);
        EXPECT_EQ(amount(table, row, u"SupleNegAnt"_s), u"-"_s);
    }
    // Allocation 1: reserve 2 of January only; 10.000 - (200 + 0) = 9.800.
    EXPECT_EQ(amount(table, 0, u"RESACU"_s), u"200.00"_s);
    EXPECT_EQ(amount(table, 0, u"SaldoDisponivel"_s), u"9800.00"_s);
    // Allocation 2: +250 in January, committed 400, liquidated 400, paid 150.
    EXPECT_EQ(columns(table, 1),
              (QStringList{u"5000.00"_s, u"250.00"_s, u"250.00"_s, u"5250.00"_s, u"400.00"_s, u"400.00"_s, u"4850.00"_s,
                           u"0.00"_s, u"0.00"_s, u"250.00"_s, u"400.00"_s, u"400.00"_s, u"-"_s, u"-"_s, u"250.00"_s,
                           u"150.00"_s, u"150.00"_s, u"0.00"_s}));
    // Allocation 3: 100 committed and 30 annulled; 2.000 + 30 - 100 = 1.930; to pay 70.
    EXPECT_EQ(amount(table, 2, u"ANUMES"_s), u"-30.00"_s);
    EXPECT_EQ(amount(table, 2, u"SaldoDisponivel"_s), u"1930.00"_s);
    EXPECT_EQ(amount(table, 2, u"RestosPagar"_s), u"70.00"_s);
}

TEST_F(BudgetExecution, PrintedReport)
{
    veror::RunContext run = fixture->context(3);
    run.observation = u"Execução conferida."_s;
    TFrmAnexo05 form(fixture->services(), run);
    form.SpeedButton1Click();

    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"ANEXO TC-05"_s));
    EXPECT_TRUE(printed.contains(u"DEMONSTRATIVO DA EVOLUÇÃO E EXECUÇÃO ORÇAMENTÁRIA"_s));
    EXPECT_TRUE(printed.contains(u"Unidade Orçamentária | Código"_s));
    EXPECT_TRUE(printed.contains(u"PODER EXECUTIVO | 01"_s));
    EXPECT_TRUE(printed.contains(u"SECRETARIA DE ADMINISTRACAO | 01002"_s));
    EXPECT_TRUE(printed.contains(u"DEPARTAMENTO DE ADMINISTRACAO | 0100201"_s));

    // Allocation 1 over three lines.
    EXPECT_TRUE(printed.contains(u"04 | 122 | 0001 | 2001 | 3.3.90.39.00 | 10.000,00 | 300,00 | 1.000,00 | 11.000,00 | "
                                 u"2.600,00 | 4.100,00 | 5.350,00 | 1.450,00 | 1.650,00 | 2.300,00"_s));
    EXPECT_TRUE(printed.contains(u"00001 | 1.200,00 | 2.700,00 | -100,00 | -100,00 | 1.000,00"_s));
    EXPECT_TRUE(printed.contains(u"700,00 | 1.700,00 | 1.300,00"_s));
    // Allocation 2: the measures without a row print 0,00.
    EXPECT_TRUE(printed.contains(u"04 | 122 | 0001 | 2002 | 3.1.90.11.00 | 5.000,00 | 0,00 | 250,00 | 5.250,00 | "
                                 u"0,00 | 400,00 | 4.920,00 | 0,00 | 0,00 | 180,00"_s));
    EXPECT_TRUE(printed.contains(u"00002 | 0,00 | 400,00 | -70,00 | -70,00 | 250,00"_s));
    EXPECT_TRUE(printed.contains(u"0,00 | 150,00 | -70,00"_s));

    // Unit 0100201 = allocations 1 + 2; organ 01002 holds only that unit.
    const QString unitLine1 = u"15.000,00 | 300,00 | 1.250,00 | 16.250,00 | 2.600,00 | 4.500,00 | 10.270,00 | "
                              u"1.450,00 | 1.650,00 | 2.480,00"_s;
    EXPECT_TRUE(printed.contains(u"TOTAIS DA UNIDADE | "_s + unitLine1));
    EXPECT_TRUE(printed.contains(u"01002 | SECRETARIA DE ADMINISTRACAO | 1.200,00 | 3.100,00 | -170,00 | -170,00 | "
                                 u"1.250,00"_s));
    EXPECT_TRUE(printed.contains(u"0100201 | DEPARTAMENTO DE ADMINISTRACAO | 700,00 | 1.850,00 | 1.230,00"_s));
    EXPECT_TRUE(printed.contains(u"TOTAIS ORGÃO | "_s + unitLine1));
    EXPECT_TRUE(printed.contains(u"01 | PODER EXECUTIVO | 1.200,00 | 3.100,00 | -170,00 | -170,00 | 1.250,00"_s));
    // Organ 01003, allocation 3 alone.
    EXPECT_TRUE(printed.contains(u"TOTAIS ORGÃO | 2.000,00 | 0,00 | 0,00 | 2.000,00 | 1.500,00 | 1.600,00 | -270,00 | "
                                 u"700,00 | 700,00 | 1.570,00"_s));

    // Grand total: 10.000 + 5.000 + 2.000 and so on.
    EXPECT_TRUE(printed.contains(u"TOTAL GERAL | 17.000,00 | 300,00 | 1.250,00 | 18.250,00 | 4.100,00 | 6.100,00 | "
                                 u"10.000,00 | 2.150,00 | 2.350,00 | 4.050,00"_s));
    EXPECT_TRUE(printed.contains(u"1.200,00 | 3.100,00 | -170,00 | -200,00 | 1.250,00"_s));
    EXPECT_TRUE(printed.contains(u"700,00 | 1.850,00 | 2.800,00"_s));
    EXPECT_TRUE(printed.contains(u"VILA TESTE, 31 de março de 2016"_s));
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s));
    EXPECT_TRUE(printed.contains(u"Execução conferida."_s));
}

TEST_F(BudgetExecution, VinculoRestrictsAllocationsAndJoinsAlterations)
{
    veror::RunContext run = fixture->context(3);
    run.vinculo.grupo = u"1"_s;
    TFrmAnexo05 form(fixture->services(), run);
    form.compute();
    const core::Dataset& table = form.qrContas();
    ASSERT_EQ(table.totalRowCount(), 2);  // allocations 1 and 3
    EXPECT_EQ(amount(table, 0, u"SuplementacaoAcu"_s), u"1000.00"_s);
    EXPECT_EQ(amount(table, 0, u"EmpAcu"_s), u"4100.00"_s);
    EXPECT_EQ(amount(table, 1, u"SaldoDisponivel"_s), u"-270.00"_s);

    // The alteration queries read DESALD alone without a vínculo, and join the
    // allocation with the vínculo in the join condition when one is given.
    const auto alteration = [](const veror::Vinculo& vinculo) {
        return veror::BudgetExecutionMeasures::measures(vinculo).front().sql.text;
    };
    EXPECT_FALSE(alteration({}).contains(u"DESDIS"_s));
    EXPECT_TRUE(
        alteration(run.vinculo)
            .contains(
                u"from desald INNER JOIN DESDIS ON DESDIS.FICHA=DESALD.FICHA  AND DESDIS.VINGRUPO LIKE CAST(:FILTRO_VINGRUPO AS VARCHAR(40))"_s));
}

TEST(BudgetExecutionAnnulments, ParentlessAnnulmentCountsWhileNoReserveCommitmentExists)
{
    testing_support::StatementFixture fixture;
    fixture.run(Allocations);
    fixture.run(commitment(20, "NULL", 2, "2016-01-20", "400.00", "OR")
                + commitment(16, "NULL", 2, "2016-03-12", "-70.00", "OR"));
    TFrmAnexo05 form(fixture.services(), fixture.context(3));
    form.compute();
    const core::Dataset& table = form.qrContas();
    // Without any type-RD commitment the parentless annulment 16 counts as well:
    // balance 5.000 - (-70) - 400 = 4.670, to pay 400 + (-70) = 330.
    EXPECT_EQ(amount(table, 1, u"ANUMES"_s), u"-70.00"_s);
    EXPECT_EQ(amount(table, 1, u"ANUACU"_s), u"-70.00"_s);
    EXPECT_EQ(amount(table, 1, u"SaldoDisponivel"_s), u"4670.00"_s);
    EXPECT_EQ(amount(table, 1, u"RestosPagar"_s), u"330.00"_s);
}

/*
 * Checks two year-wide fund statements: TFrmEnsino11B lists each fund budget line with its
 * authorised, committed, liquidated and paid amounts, and TFrmEnsino11C reports the fund's money
 * movement in three numbered sections. The FundBudgetLines suite loads its SQL once and shares it
 * across its tests. The FundMovement fixture builds a fresh StatementFixture and runs its SQL
 * before every test. Each test either calls compute() and reads the form's datasets through the
 * small formatting helpers, or calls SpeedButton1Click() and looks for whole lines in
 * fixture->printedLines(). A separate test runs TFrmEnsino11B on an empty fixture.
 */
#include "StatementTestSupport.h"

#include "education/TFrmEnsino11B.h"
#include "education/TFrmEnsino11C.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::TFrmEnsino11B;
using veror::TFrmEnsino11C;

namespace {

// The fund's budget lines of the year, with their commitments, liquidations and paid
// orders. Line 4 carries a sub-function and a project/activity the classification tables
// do not know, line 6 no project/activity at all: both are the fund's money. Lines 7
// (extra-budgetary), 8 (education outside the fund) and 9 (no type) are not the fund's.
const QString BudgetLines = uR"(
INSERT INTO TABSUBFUNCAO VALUES ('361', 'ENSINO FUNDAMENTAL');
INSERT INTO TABSUBFUNCAO VALUES ('365', 'EDUCAÇÃO INFANTIL');
INSERT INTO TABPROJATIV VALUES ('2001', 'MANUTENÇÃO DO ENSINO FUNDAMENTAL');
INSERT INTO TABPROJATIV VALUES ('2002', 'MANUTENÇÃO DA EDUCAÇÃO INFANTIL');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROJATIV, CATEC, DOTAC, ALTDO, INCI)
  VALUES (1, 'N', 'FM', '361', '2001', '3.1.90.11.00', 100000.00, 20000.00, 'I');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROJATIV, CATEC, DOTAC, ALTDO)
  VALUES (2, 'N', 'FO', '361', '2001', '3.3.90.30.00', 30000.00, NULL);
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROJATIV, CATEC, DOTAC, ALTDO)
  VALUES (3, 'N', 'FO', '365', '2002', '3.3.90.39.00', 15000.00, -5000.00);
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROJATIV, CATEC, DOTAC, ALTDO)
  VALUES (4, 'N', 'FO', '366', '2999', '3.3.90.30.00', 8000.00, 0);
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROJATIV, CATEC, DOTAC, ALTDO, INCI)
  VALUES (6, 'N', 'FM', '361', NULL, '3.1.90.13.00', 5000.00, NULL, 'I');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROJATIV, CATEC, DOTAC)
  VALUES (7, 'S', 'FO', '361', '2001', '3.3.90.30.00', 700.00);
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROJATIV, CATEC, DOTAC)
  VALUES (8, 'N', 'EF', '361', '2001', '3.3.90.30.00', 800.00);
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, SUBFUNCAO, PROJATIV, CATEC, DOTAC)
  VALUES (9, 'N', NULL, '361', '2001', '3.3.90.30.00', 900.00);
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (1, NULL, 1, 7, '2016-02-01', 50000.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (2, 1, 1, 7, '2016-03-01', -2000.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (3, NULL, 2, 7, '2016-02-01', 9000.00, 'RD');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (4, 3, 2, 7, '2016-02-02', 1000.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (5, NULL, 2, 7, '2016-04-01', 7000.00, NULL);
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM)
  VALUES (6, NULL, 4, 7, '2016-12-31 15:00', 3000.00, 'ES');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (7, NULL, 6, 7, '2016-01-10', 1500.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (8, NULL, 7, 7, '2016-01-10', 700.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (9, NULL, 8, 7, '2016-01-10', 800.00, 'OR');
INSERT INTO LIQUIDACAO VALUES (1, 1, 0, '2016-02-10', 40000.00);
INSERT INTO LIQUIDACAO VALUES (2, 5, 0, '2016-04-10', 6000.00);
INSERT INTO LIQUIDACAO VALUES (3, 6, 0, '2016-12-31', 2500.00);
INSERT INTO LIQUIDACAO VALUES (4, 7, 0, '2016-01-20', 1500.00);
INSERT INTO LIQUIDACAO VALUES (5, 9, 0, '2016-01-20', 800.00);
INSERT INTO ORDPAG VALUES (1, '2016-12-31', 'S', NULL);
INSERT INTO ORDPAG VALUES (2, '2016-02-15', 'S', NULL);
INSERT INTO ORDPAG VALUES (3, '2016-02-16', 'N', NULL);
INSERT INTO ORDPAGEMP VALUES (1, 1, 0, 35000.00);
INSERT INTO ORDPAGEMP VALUES (1, 5, 0, 5000.00);
INSERT INTO ORDPAGEMP VALUES (1, 6, 0, 2000.00);
INSERT INTO ORDPAGEMP VALUES (2, 7, 0, 1000.00);
INSERT INTO ORDPAGEMP VALUES (3, 7, 0, 500.00);
INSERT INTO ORDPAGEMP VALUES (2, 9, 0, 800.00);
)"_s;

// "SUBFUNCAO | PROJATIV | CATEC | AUTORIZADO | EMPENHADO | LIQUIDADO | PAGO" per row.
QStringList rows(const core::Dataset& table)
{
    QStringList result;
    for (int row = 0; row < table.totalRowCount(); ++row) {
        QStringList cells;
        for (int field = 0; field < table.fieldCount(); ++field)
            cells += table.value(row, field).toString();
        result += cells.join(u" | "_s);
    }
    return result;
}

// The database is opened once for every test of this suite, so a test here must not change its
// rows. Both tests below only compute or print.
class FundBudgetLines : public testing_support::SharedDatabaseSuite<FundBudgetLines> {
protected:
    // No year is passed here. All the rows are dated 2016, which is the year the printed header
    // and closing date expect.
    static void SetUpTestSuite() { open({BudgetLines}); }
};

}  // namespace

// Authorised = initial + alterations (none: the initial alone). Committed leaves out the
// reserve (3) and what adjusts it (4), but keeps an annulment (2: 50,000 - 2,000) and a
// commitment without type (5). The whole year counts, whatever the month: commitment 6
// of 31 December at 15:00 and order 1 of 31 December are in March's statement. Order 3
// is not paid yet.
TEST_F(FundBudgetLines, OneRowPerFundLineOfTheYear)
{
    // The month is March, but the expected rows include December's commitment 6 and order 1, which
    // shows the month does not narrow the year.
    TFrmEnsino11B form(fixture->services(), fixture->context(3));
    form.compute();
    EXPECT_EQ(rows(form.QREMPENHOS()),
              (QStringList{
                  u"361 - ENSINO FUNDAMENTAL |  | 3.1.90.13.00 | 5000.00 | 1500.00 | 1500.00 | 1000.00"_s,
                  u"361 - ENSINO FUNDAMENTAL | 2001 - MANUTENÇÃO DO ENSINO FUNDAMENTAL | 3.1.90.11.00 | 120000.00 | "
                  u"48000.00 | 40000.00 | 35000.00"_s,
                  u"361 - ENSINO FUNDAMENTAL | 2001 - MANUTENÇÃO DO ENSINO FUNDAMENTAL | 3.3.90.30.00 | 30000.00 | "
                  u"7000.00 | 6000.00 | 5000.00"_s,
                  u"365 - EDUCAÇÃO INFANTIL | 2002 - MANUTENÇÃO DA EDUCAÇÃO INFANTIL | 3.3.90.39.00 | 10000.00 | "
                  u"0.00 | 0.00 | 0.00"_s,
                  // Unknown to the classification tables: printed by its codes, still counted.
                  u"366 | 2999 | 3.3.90.30.00 | 8000.00 | 3000.00 | 2500.00 | 2000.00"_s,
              }));
}

TEST_F(FundBudgetLines, PrintedBySubFunctionWithTotals)
{
    // The observation and the officer's name are set on the run context. The expected signature
    // line shows the officer's name after the two names the fixture supplies.
    veror::RunContext run = fixture->context(3);
    run.observation = u"Aplicação conferida pelo conselho do FUNDEB."_s;
    run.officerName = u"José Ordenador"_s;
    run.officerOffice = u"Secretário de Educação"_s;
    TFrmEnsino11B form(fixture->services(), run);
    form.SpeedButton1Click();

    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    for (const QString& line : {
             u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s,
             u"DEMONSTRATIVO CONSOLIDADO DA APLICAÇÃO DOS RECURSOS DO FUNDEB – (Art. 14, II)"_s,
             u"361 - ENSINO FUNDAMENTAL"_s,
             u"I. ESPECIFICAÇÃO DAS DESPESAS"_s,
             // "Elemento" / "de Despesa" on two lines, the other headings centred beside them.
             u"Elemento"_s,
             u"Projeto / Atividade | Valor Autorizado | Valor Empenhado | Valor Liquidado | Valor Pago"_s,
             u"de Despesa"_s,
             u"3.1.90.13.00 | 5.000,00 | 1.500,00 | 1.500,00 | 1.000,00"_s,
             u"2001 - MANUTENÇÃO DO ENSINO FUNDAMENTAL | 3.1.90.11.00 | 120.000,00 | 48.000,00 | 40.000,00 | "
             u"35.000,00"_s,
             u"TOTAIS 361 - ENSINO FUNDAMENTAL | 155.000,00 | 56.500,00 | 47.500,00 | 41.000,00"_s,
             u"2002 - MANUTENÇÃO DA EDUCAÇÃO INFANTIL | 3.3.90.39.00 | 10.000,00 | 0,00 | 0,00 | 0,00"_s,
             u"TOTAIS 365 - EDUCAÇÃO INFANTIL | 10.000,00 | 0,00 | 0,00 | 0,00"_s,
             u"2999 | 3.3.90.30.00 | 8.000,00 | 3.000,00 | 2.500,00 | 2.000,00"_s,
             u"TOTAIS 366 | 8.000,00 | 3.000,00 | 2.500,00 | 2.000,00"_s,
             u"TOTAIS GERAL | 173.000,00 | 59.500,00 | 50.000,00 | 43.000,00"_s,
             u"VILA TESTE, 31 de março de 2016"_s,
             u"João Prefeito | Maria Contadora | José Ordenador"_s,
             u"Aplicação conferida pelo conselho do FUNDEB."_s,
         })
        EXPECT_TRUE(printed.contains(line)) << line.toStdString() << "\n" << all.toStdString();
    // The annex title is checked as a substring of the whole joined print, not as a line of its
    // own.
    EXPECT_TRUE(all.contains(u"ANEXO XI B"_s));
    EXPECT_FALSE(all.contains(u"700,00"_s) || all.contains(u"800,00"_s) || all.contains(u"900,00"_s));
}

// A plain TEST with its own StatementFixture into which no SQL is run. With no fund line, the form
// still prints, showing the no-data message together with a grand total row of zeros.
TEST(FundBudgetLinesEmpty, NoLinePrintsTheNoDataMessage)
{
    testing_support::StatementFixture fixture;
    TFrmEnsino11B form(fixture.services(), fixture.context(12));
    form.SpeedButton1Click();
    const QStringList printed = fixture.printedLines();
    EXPECT_TRUE(printed.contains(u"Não há dados para imprimir."_s)) << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"TOTAIS GERAL | 0,00 | 0,00 | 0,00 | 0,00"_s));
}

namespace {

// The fund's accounts (FA-1 "FA", FU-1 and FU-2 "FU") and two of the municipality's own
// (OW-1 without type, OW-2 of education outside the fund).
//   3. opening balances of the fund: 1,000.00 + 500.00 + 0 = 1,500.00
//   4. receipts on fund accounts: 30,000.00 (1724.01) + 150.50 (1325.01.02) + 2,000.00
//      (1724.02) = 32,150.50; the 700.00 on an own account and the 800.00 of an
//      extra-budgetary line are not the fund's
//   5. transfers: OW-1 -> FU-1 5,000.00 in, FA-1 -> OW-1 400.00 out; FU-1 -> FU-2
//      (inside the fund) and OW-1 -> OW-2 (outside it) do not count: 4,600.00
//   6. 1,500.00 + 32,150.50 + 4,600.00 = 38,250.50
//   7. fund payments: 20,000.00 (361, staff pay) + 3,000.00 (365) + 1,100.00 (366)
//      + 800.00 (payable from FA) + 600.00 (payable from FU) + 250.25 (122) = 25,750.25;
//      the 999.00 from an own account and the 77.00 of an education line outside the
//      fund are not the fund's
//   8. 38,250.50 - 25,750.25 = 12,500.25
// The payable paid from FU-2 sits on a line inside the budget with sub-function 122: its
// balance account (321) keeps it out of "others".
const QString FundMovement = uR"(
INSERT INTO DESCON (CONTA, TIPO, SALDOINICIAL, SALDO) VALUES ('FA-1', 'FA', 1000.00, 2000.00);
INSERT INTO DESCON (CONTA, TIPO, SALDOINICIAL, SALDO) VALUES ('FU-1', 'FU', 500.00, 10000.25);
INSERT INTO DESCON (CONTA, TIPO, SALDOINICIAL, SALDO) VALUES ('FU-2', 'FU', 0, 500.00);
INSERT INTO DESCON (CONTA, TIPO, SALDOINICIAL, SALDO) VALUES ('OW-1', NULL, 9999.00, 9999.00);
INSERT INTO DESCON (CONTA, TIPO, SALDOINICIAL, SALDO) VALUES ('OW-2', 'EA', 8888.00, 8888.00);
INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (1, '1724.01.00.00', 'N');
INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (2, '1724.02.00.00', 'N');
INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (3, '1325.01.02.00', 'N');
INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (4, '1724.01.00.00', 'S');
INSERT INTO RECEIT VALUES (1, 1, 30000.00, '2016-02-10', 'FU-1');
INSERT INTO RECEIT VALUES (2, 2, 2000.00, '2016-11-10', 'FU-1');
INSERT INTO RECEIT VALUES (3, 3, 150.50, '2016-12-31', 'FA-1');
INSERT INTO RECEIT VALUES (4, 1, 700.00, '2016-02-10', 'OW-1');
INSERT INTO RECEIT VALUES (5, 4, 800.00, '2016-02-10', 'FU-1');
INSERT INTO TRANSFERENCIA VALUES (1, 'OW-1', 'FU-1', '2016-02-15');
INSERT INTO TRANSFERENCIA VALUES (2, 'FU-1', 'FU-2', '2016-02-16');
INSERT INTO TRANSFERENCIA VALUES (3, 'OW-1', 'OW-2', '2016-02-17');
INSERT INTO TRANSFERENCIA VALUES (4, 'FA-1', 'OW-1', '2016-12-18');
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (1, 'OW-1', '2016-02-15', 5000.00, 0, 1);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (2, 'FU-1', '2016-02-15', 0, 5000.00, 1);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (3, 'FU-1', '2016-02-16', 1200.00, NULL, 2);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (4, 'FU-2', '2016-02-16', NULL, 1200.00, 2);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (5, 'OW-1', '2016-02-17', 300.00, 0, 3);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (6, 'OW-2', '2016-02-17', 0, 300.00, 3);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (7, 'FA-1', '2016-12-18', 400.00, NULL, 4);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (8, 'OW-1', '2016-12-18', NULL, 400.00, 4);
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (1, 'N', '333903', 'FM', '361', 'I');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (2, 'N', '333903', 'FO', '365', NULL);
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (3, 'N', '333903', 'FO', '366', 'N');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (4, 'S', '321101', NULL, NULL, NULL);
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (5, 'N', '333903', 'FO', '122', NULL);
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (6, 'N', '333903', 'EF', '361', NULL);
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, SUBFUNCAO, INCI) VALUES (7, 'N', '321101', 'FO', '122', NULL);
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (1, 1, 7, '2016-03-01', 'FM');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (2, 2, 7, '2016-03-01', 'FO');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (3, 3, 7, '2016-03-01', 'FO');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (4, 4, 7, '2015-11-01', 'FM');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (5, 7, 7, '2015-11-01', 'FO');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (6, 5, 7, '2016-03-01', 'FO');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TIPO) VALUES (7, 6, 7, '2016-03-01', 'EF');
INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'FU-1', 1, '2016-03-05', 20000.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (2, 1, 0, 'OW-1', 1, '2016-03-05', 999.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (3, 2, 0, 'FU-1', 2, '2016-12-30', 3000.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (4, 3, 0, 'FA-1', 3, '2016-03-05', 1100.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (5, 4, 0, 'FA-1', 4, '2016-01-15', 800.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (6, 5, 0, 'FU-2', 5, '2016-01-15', 600.00);
INSERT INTO RATEIO_PAGAMENTO VALUES (7, 6, 0, 'FU-1', 6, '2016-03-05', 250.25);
INSERT INTO RATEIO_PAGAMENTO VALUES (8, 7, 0, 'FA-1', 7, '2016-03-05', 77.00);
)"_s;

// "SECAO | TITULO | OUT_SEQUENCIA | OUT_DESCRICAO | OUT_VALOR" of the rows of a section.
QStringList section(const core::Dataset& table, int number)
{
    // Keeps only the rows whose SECAO equals number, in the dataset's own order, and formats
    // sequence, description and value as " | "-joined text. Rows of the other sections are
    // skipped.
    QStringList result;
    for (int row = 0; row < table.totalRowCount(); ++row)
        if (table.value(row, table.fieldIndex(u"SECAO")).toInt() == number)
            result += table.value(row, table.fieldIndex(u"OUT_SEQUENCIA")).toString() + u" | "_s
                + table.value(row, table.fieldIndex(u"OUT_DESCRICAO")).toString() + u" | "_s
                + table.value(row, table.fieldIndex(u"OUT_VALOR")).toString();
    return result;
}

// A fresh StatementFixture for each test means the balance UPDATE made in
// PrintedSectionsAndTheDifference cannot reach TheThreeSectionsOfTheYear.
class FundMovement : public ::testing::Test {
protected:
    // Inside its own member the bare name FundMovement is the class itself. The global qualifier
    // makes it name the SQL string of the same name declared in the unnamed namespace instead.
    void SetUp() override { fixture.run(::FundMovement); }
    testing_support::StatementFixture fixture;
};

}  // namespace

TEST_F(FundMovement, TheThreeSectionsOfTheYear)
{
    TFrmEnsino11C form(fixture.services(), fixture.context(3));
    form.compute();
    // Rows 3, 4 and 5 split item 4 by code: 30,000.00 from 1724.01, 150.50 from 1325.01.02 and
    // 2,000.00 from 1724.02. Item 7's sub-rows add back to 25,750.25: 800 + 600 + 3,000 + 20,000 +
    // 0 + 0 + 1,100 + 250.25.
    EXPECT_EQ(section(form.sections(), 1),
              (QStringList{
                  u"1 | 3. SALDO DO EXERCÍCIO ANTERIOR | 1500.00"_s,
                  u"2 | 4. RECEBIMENTO DO FUNDEB | 32150.50"_s,
                  u"3 | 4.1. ARRECADAÇÃO ORDINÁRIA | 30000.00"_s,
                  u"4 | 4.2. RENDIMENTOS DE APLICAÇÃO FINANCEIRA | 150.50"_s,
                  u"5 | 4.3. COMPLEMENTAÇÃO DO FUNDEB | 2000.00"_s,
                  u"6 | 5. TRANSFERÊNCIAS DO RECURSO PRÓPRIO PARA CONTAS DO FUNDEB | 4600.00"_s,
                  u"7 | 6. TOTAL (3 + 4 + 5) | 38250.50"_s,
                  u"8 | 7. PAGAMENTO EFETUADOS | 25750.25"_s,
                  // The payables paid from the fund: from "FA" in 7.1, from "FU" in 7.2.
                  u"9 | 7.1. RESTOS A PAGAR COM RECURSOS VINCULADOS | 800.00"_s,
                  u"10 | 7.2. RESTOS A PAGAR SEM A VINCULAÇÃO DE RECURSOS | 600.00"_s,
                  u"11 | 7.3. ENSINO INFANTIL | 3000.00"_s,
                  u"12 | 7.4. ENSINO FUNDAMENTAL | 20000.00"_s,
                  u"13 | 7.5. ENSINO MÉDIO | 0.00"_s,
                  u"14 | 7.6. EDUCAÇÃO ESPECIAL | 0.00"_s,
                  u"15 | 7.7. EDUCAÇÃO DE JOVENS E ADULTOS | 1100.00"_s,
                  // The payables are not "others": only sub-function 122's 250.25.
                  u"16 | 7.8. OUTROS | 250.25"_s,
                  u"17 | 8. SUB-TOTAL - SALDO FINANCEIRO A EXISTIR (6 - 7) | 12500.25"_s,
                  u"18 | 9. SALDO FINANCEIRO EXISTENTE NAS CONTAS DO FUNDEB | 12500.25"_s,
                  u"19 | 10. DIFERENÇA (8 - 9) | 0.00"_s,
              }));
    // Staff pay (INCI "I"): 20,000.00; the other lines inside the budget 3,000.00 +
    // 1,100.00 + 250.25 + 600.00 (the payable's line is inside the budget) = 4,950.25.
    EXPECT_EQ(section(form.sections(), 2),
              (QStringList{
                  u"1 | 11. REMUNERAÇÃO DOS PROFISSIONAIS DO MAGISTÉRIO - (MÍNIMO DE 60% DO ITEM 4) | 20000.00"_s,
                  u"2 | 12. DESPESAS DIVERSAS COM RECURSOS DO FUNDEB - (MÁXIMO DE 40% DO ITEM 4) | 4950.25"_s,
                  u"3 | 13. TOTAL (11 + 12) | 24950.25"_s,
              }));
    // Youth and adults (366) again.
    EXPECT_EQ(
        section(form.sections(), 3),
        QStringList{u"1 | 14. DESPESAS COM EDUCAÇÃO DE JOVENS E ADULTOS - (MÁXIMO DE 10% DO FUNDEB) | 1100.00"_s});
}

// Row 10 is what should be in the fund's accounts less what is there: zero when the
// books agree, negative when the accounts hold more than the movement explains.
TEST_F(FundMovement, PrintedSectionsAndTheDifference)
{
    // Each case replaces only FU-1's current balance. Row 9 becomes 2,000.00 + saldoFu1 + 500.00
    // and row 10 becomes 12,500.25 minus row 9. For the second case: 10,100.25 gives 12,600.25,
    // and 12,500.25 - 12,600.25 = -100,00. For the third: 8,765.69 gives 11,265.69, leaving
    // 1,234.56.
    struct Case {
        const char* name;
        QString saldoFu1;
        QString balance;     // row 9
        QString difference;  // row 10: 12.500,25 - row 9
    };
    const Case cases[] = {
        {"the accounts hold what the movement explains", u"10000.25"_s, u"12.500,25"_s, u"0,00"_s},
        // The negative section of the mask "#,#0.00; -#,#0.00" begins with a space.
        {"the accounts hold 100,00 more", u"10100.25"_s, u"12.600,25"_s, u" -100,00"_s},
        {"the accounts hold 1.234,56 less", u"8765.69"_s, u"11.265,69"_s, u"1.234,56"_s},
    };
    for (const Case& c : cases) {
        // The UPDATE lasts through the rest of this test, but each case sets FU-1 again before
        // printing, so no case depends on the one before it.
        fixture.run(u"UPDATE DESCON SET SALDO = "_s + c.saldoFu1 + u" WHERE CONTA = 'FU-1'"_s);
        // Run for December, so the header reads Dezembro/2016 and the closing date is 31 December.
        // The expected movement figures are the same as in the March run.
        veror::RunContext run = fixture.context(12);
        run.officerName = u"José Ordenador"_s;
        run.officerOffice = u"Secretário de Educação"_s;
        TFrmEnsino11C form(fixture.services(), run);
        form.SpeedButton1Click();
        const QStringList printed = fixture.printedLines();
        const QString all = printed.join(u'\n');
        // Only rows 9 and 10 change between cases. The other movement rows, section II's totals
        // and section III stay fixed because only a balance was updated.
        for (const QString& line : {
                 u"PREFEITURA MUNICIPAL DE TESTE | Dezembro/2016"_s,
                 u"DEMONSTRATIVO DA MOVIMENTAÇÃO FINANCEIRA DO FUNDEB (Art. 14, II)"_s,
                 u"I. MOVIMENTAÇÃO FINANCEIRA"_s,
                 u"Descrição | Valor (R$ 1,00)"_s,
                 u"3. SALDO DO EXERCÍCIO ANTERIOR | 1.500,00"_s,
                 u"4. RECEBIMENTO DO FUNDEB | 32.150,50"_s,
                 u"5. TRANSFERÊNCIAS DO RECURSO PRÓPRIO PARA CONTAS DO FUNDEB | 4.600,00"_s,
                 u"7. PAGAMENTO EFETUADOS | 25.750,25"_s,
                 u"7.7. EDUCAÇÃO DE JOVENS E ADULTOS | 1.100,00"_s,
                 u"8. SUB-TOTAL - SALDO FINANCEIRO A EXISTIR (6 - 7) | 12.500,25"_s,
                 u"9. SALDO FINANCEIRO EXISTENTE NAS CONTAS DO FUNDEB | "_s + c.balance,
                 u"10. DIFERENÇA (8 - 9) | "_s + c.difference,
                 u"II. APLICAÇÃO DE RECURSOS COM PROFISSIONAIS DO MAGISTÉRIO E OUTRAS DESPESAS"_s,
                 u"11. REMUNERAÇÃO DOS PROFISSIONAIS DO MAGISTÉRIO - (MÍNIMO DE 60% DO ITEM 4) | 20.000,00"_s,
                 u"13. TOTAL (11 + 12) | 24.950,25"_s,
                 u"III. GASTOS COM EDUCAÇÃO DE JOVENS E ADULTOS"_s,
                 u"14. DESPESAS COM EDUCAÇÃO DE JOVENS E ADULTOS - (MÁXIMO DE 10% DO FUNDEB) | 1.100,00"_s,
                 u"VILA TESTE, 31 de dezembro de 2016"_s,
                 u"João Prefeito | Maria Contadora | José Ordenador"_s,
             })
            EXPECT_TRUE(printed.contains(line)) << c.name << ": " << line.toStdString() << "\n" << all.toStdString();
        // The annex title is checked as a substring of the joined print, with the case name
        // reported if it is missing.
        EXPECT_TRUE(all.contains(u"ANEXO XI C"_s)) << c.name;
    }
}

// Anexo 18: the budget alterations of the year by decree, read through the installed
// procedure, on a small set of decrees whose figures are worked out below.
#include "StatementTestSupport.h"

#include "general/TFrmAnexo18.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::TFrmAnexo18;

namespace {

// Budget law 1500 of 10/12/2015. Allocations (credit kind as stored):
//   F1 1.000,00 none          F2 0,00 none            F3 500,00 "EX"
//   F4 800,00 "OR", vínculo 002/005 (an agreement's)  F5 extra-budgetary, none
//   F6 without initial allocation, none               F7 300,00 "ES"
// All but F4 are of vínculo 001/001.
const QString Allocations = uR"(
INSERT INTO PARAMORC (ANO, LEI, DTLEI) VALUES (2016, 1500, '2015-12-10');
INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, VALOR, TIPO) VALUES ('002', '005', 'CONVENIO SAUDE', 1000, '5');
INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, CATEC, VINGRUPO, VINCODIGO) VALUES (1, 'N', 1000, NULL, '3.3.90.30.00', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, CATEC, VINGRUPO, VINCODIGO) VALUES (2, 'N', 0, NULL, '4.4.90.51.00', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, CATEC, VINGRUPO, VINCODIGO) VALUES (3, 'N', 500, 'EX', '3.3.90.39.00', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, CATEC, VINGRUPO, VINCODIGO) VALUES (4, 'N', 800, 'OR', '3.3.90.30.00', '002', '005');
INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, CATEC, VINGRUPO, VINCODIGO) VALUES (5, 'S', 0, NULL, NULL, '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, CATEC, VINGRUPO, VINCODIGO) VALUES (6, 'N', NULL, NULL, '3.1.90.11.00', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, DOTAC, CREDITO, CATEC, VINGRUPO, VINCODIGO) VALUES (7, 'N', 300, 'ES', '4.4.90.52.00', '001', '001');
)"_s;

// Decrees (DECRETO, DTLAN, LEI, DTLEI, HISTORICO) and their entries (FICHA, VALOR, IE).
//   13 on 01/02: F5 +70,00 of surplus (5).
//   10 on 01/03: F1 +300,00 surplus (3), F2 +200,00 excess (2), F1 -150,00 cancellation
//      (1), F3 +50,00 credit operation (4), F1 -20,00 surplus (3), F1 -5,00 of no kind.
//   11 on 10/04, a reallocation under law 1700: F4 +100,00 excess (2), F1 -100,00
//      cancellation (9).
//   12 on 05/05: F1 +40,00 and -40,00 of credit operation (4).
//   14 on 01/06: no entry.
const QString Decrees = uR"(
INSERT INTO CADDECRETO VALUES (10, '2016-03-01', 1600, '2016-02-20', 'Abre crédito suplementar');
INSERT INTO CADDECRETO VALUES (11, '2016-04-10', 1700, '2016-04-01', 'Remanejamento de dotações entre elementos');
INSERT INTO CADDECRETO VALUES (12, '2016-05-05', 1800, '2016-05-01', 'Suplementação desfeita');
INSERT INTO CADDECRETO VALUES (13, '2016-02-01', 1550, '2016-01-15', 'Crédito com superávit');
INSERT INTO CADDECRETO VALUES (14, '2016-06-01', 1900, '2016-05-20', 'Decreto sem lançamentos');
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (1, 1, 300.00, '2016-03-01', 10, 3);
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (2, 2, 200.00, '2016-03-01', 10, 2);
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (3, 1, -150.00, '2016-03-01', 10, 1);
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (4, 3, 50.00, '2016-03-01', 10, 4);
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (5, 1, -20.00, '2016-03-01', 10, 3);
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (6, 1, -5.00, '2016-03-01', 10, NULL);
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (7, 4, 100.00, '2016-04-10', 11, 2);
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (8, 1, -100.00, '2016-04-10', 11, 9);
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (9, 1, 40.00, '2016-05-05', 12, 4);
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (10, 1, -40.00, '2016-05-05', 12, 4);
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN, DECRETO, IE) VALUES (11, 5, 70.00, '2016-02-01', 13, 5);
)"_s;

// Every row of the tables the statement reads, to see what printing it changes.
const QString TablesRead[] = {
    u"SELECT * FROM DESDIS ORDER BY FICHA"_s,
    u"SELECT * FROM DESALD ORDER BY LANCAMENTO"_s,
    u"SELECT * FROM CADDECRETO ORDER BY DECRETO"_s,
    u"SELECT * FROM PARAMORC ORDER BY ANO"_s,
    u"SELECT * FROM CADCONV ORDER BY VINGRUPO, VINCODIGO"_s,
};

// Lines of the decrees, as printed (empty cells are not shown; the totals' caption is
// "TOTAL "):
//   13: surplus 70,00 only: F5 is extra-budgetary, so no credit is opened on it.
//   10: supplementary (F1 becomes "OR") 300,00 - 20,00 - 5,00 = 275,00, the -150,00 of
//       kind 1 is a cancellation, not a credit; special (F2 becomes "ES") 200,00;
//       extraordinary (F3) 50,00 | surplus 300,00 - 20,00 = 280,00; excess 200,00 (F2's
//       vínculo is no agreement's); cancellation 150,00; credit operation 50,00.
//   11: the budget law replaces law 1700: supplementary (F4) 100,00 | cancellation
//       100,00 (kind 9); tied resources 100,00 (excess on the agreement's vínculo).
//   12 nets to zero in every column and 14 has no entry: neither is listed.
const QString Line13 = u"13 | 01/02/2016 | 1550 | 15/01/2016 | 70,00"_s;
const QString Line10 =
    u"10 | 01/03/2016 | 1600 | 20/02/2016 | 275,00 | 200,00 | 50,00 | 280,00 | 200,00 | 150,00 | 50,00"_s;
const QString Line11 = u"11 | 10/04/2016 | 1500 | 10/12/2015 | 100,00 | 100,00 | 100,00"_s;

class BudgetAlterations : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture = std::make_unique<testing_support::StatementFixture>();
        fixture->run(Allocations);
        fixture->run(Decrees);
    }

    veror::RunContext context(int month, const QString& reallocations) const
    {
        veror::RunContext context = fixture->context(month);
        context.option = reallocations;
        return context;
    }

    // The decree lines of the last print, from the first decree to the totals.
    QStringList printedDecrees() const
    {
        QStringList lines;
        for (const QString& line : fixture->printedLines())
            if ((!line.isEmpty() && line.front().isDigit()) || line.startsWith(u"TOTAL"_s))
                lines += line;
        return lines;
    }

    QStringList tablesRead() const
    {
        QStringList rows;
        for (const QString& sql : TablesRead)
            rows += testing_support::rows(fixture->dm().Conexao(), sql);
        return rows;
    }

    std::unique_ptr<testing_support::StatementFixture> fixture;
};

}  // namespace

TEST_F(BudgetAlterations, DecreesByDateWithTheirCreditsAndResources)
{
    veror::RunContext run = context(3, u"Sim"_s);
    run.observation = u"Créditos abertos conforme a LOA."_s;
    run.officerName = u"José Ordenador"_s;
    TFrmAnexo18 form(fixture->services(), run);
    form.SpeedButton1Click();

    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO TC-18"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"QUADRO DEMONSTRATIVO DAS ALTERAÇÕES ORÇAMENTÁRIAS"_s));
    EXPECT_TRUE(printed.contains(u"EXERCICIO DE 2016"_s));
    EXPECT_TRUE(printed.contains(u"DECRETO | LEI | CRÉDITOS ADICIONAIS | RECURSOS INDICADOS"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"Nº | DATA | Nº | DATA | SUPLEMENT. | ESPECIAIS | EXTRAORD. | SUPERAVIT FIN. | "
                                 u"EXCESSO ARR. | ANULACAO | OPER. CRÉD | REC. VINC."_s));
    // Totals: supplementary 275 + 100, surplus 70 + 280, cancellation 150 + 100.
    EXPECT_EQ(printedDecrees(),
              (QStringList{Line13, Line10, Line11,
                           u"TOTAL  | 375,00 | 200,00 | 50,00 | 350,00 | 200,00 | 250,00 | 50,00 | 100,00"_s}));
    // The city over the month's last day; the mayor and the accountant sign, no officer.
    EXPECT_TRUE(
        printed.contains(u"Vila Teste | __________________________________ | __________________________________"_s))
        << all.toStdString();
    EXPECT_TRUE(printed.contains(u"quinta-feira, 31 de março de 2016 | João Prefeito | Maria Contadora"_s));
    EXPECT_TRUE(printed.contains(u"Prefeito | Contadora"_s));
    EXPECT_FALSE(all.contains(u"José Ordenador"_s));
    EXPECT_TRUE(printed.contains(u"Créditos abertos conforme a LOA."_s));
}

// Answering No to the reallocations leaves decree 11 out of the lines and of the totals.
TEST_F(BudgetAlterations, WithoutReallocations)
{
    TFrmAnexo18 form(fixture->services(), context(12, u"Não"_s));
    form.SpeedButton1Click();
    EXPECT_EQ(
        printedDecrees(),
        (QStringList{Line13, Line10, u"TOTAL  | 275,00 | 200,00 | 50,00 | 350,00 | 200,00 | 150,00 | 50,00 | 0,00"_s}));
    EXPECT_TRUE(
        fixture->printedLines().contains(u"sábado, 31 de dezembro de 2016 | João Prefeito | Maria Contadora"_s));
}

// The procedure takes the vínculo's allocations only, by equal group and code.
TEST_F(BudgetAlterations, VinculoSelectsTheAllocations)
{
    struct Case {
        const char* name;
        veror::Vinculo vinculo;
        QStringList expected;
    };
    const Case cases[] = {
        // Only F4: decree 11 without the cancellation taken from F1.
        {"group 002",
         {u" 002 "_s, {}},
         {u"11 | 10/04/2016 | 1500 | 10/12/2015 | 100,00 | 100,00"_s,
          u"TOTAL  | 100,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 100,00"_s}},
        // All but F4: decree 11 with its cancellation only.
        {"code 001",
         {{}, u"001"_s},
         {Line13, Line10, u"11 | 10/04/2016 | 1500 | 10/12/2015 | 100,00"_s,
          u"TOTAL  | 275,00 | 200,00 | 50,00 | 350,00 | 200,00 | 250,00 | 50,00 | 0,00"_s}},
        // A group prefix is no group: nothing is listed.
        {"group 00", {u"00"_s, {}}, {u"TOTAL  | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00"_s}},
    };
    for (const Case& c : cases) {
        veror::RunContext run = context(3, u"Sim"_s);
        run.vinculo = c.vinculo;
        TFrmAnexo18 form(fixture->services(), run);
        form.SpeedButton1Click();
        EXPECT_EQ(printedDecrees(), c.expected) << c.name;
    }
}

// Printing gives the allocations without a credit kind theirs, in the accounting
// database, and changes nothing else: F1 ("OR", with an initial allocation) and F2
// ("ES", without). F5 (extra-budgetary) and F6 (no initial allocation known) keep none;
// F3, F4 and F7 keep theirs. A second print finds them given and prints the same pages.
TEST_F(BudgetAlterations, PrintingCompletesTheCreditKindsOnlyOnce)
{
    const QStringList before = tablesRead();
    const QString creditKinds = u"SELECT FICHA, CREDITO FROM DESDIS ORDER BY FICHA"_s;
    const QStringList completed = {u"1 | OR"_s, u"2 | ES"_s, u"3 | EX"_s, u"4 | OR"_s,
                                   u"5 | "_s,   u"6 | "_s,   u"7 | ES"_s};

    TFrmAnexo18 first(fixture->services(), context(3, u"Sim"_s));
    first.SpeedButton1Click();
    const QString firstPages = fixture->printed();
    EXPECT_TRUE(firstPages.contains(Line10)) << firstPages.toStdString();
    EXPECT_EQ(testing_support::rows(fixture->dm().Conexao(), creditKinds), completed);

    TFrmAnexo18 second(fixture->services(), context(3, u"Sim"_s));
    second.SpeedButton1Click();
    EXPECT_EQ(fixture->printed(), firstPages);
    EXPECT_EQ(testing_support::rows(fixture->dm().Conexao(), creditKinds), completed);

    // Taking the two kinds back gives every table read as it was.
    fixture->run(u"UPDATE DESDIS SET CREDITO = NULL WHERE FICHA IN (1, 2)"_s);
    EXPECT_EQ(tablesRead(), before);
}

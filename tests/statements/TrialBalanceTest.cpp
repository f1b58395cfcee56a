/*
 * Tests the trial balance form built from the ledger, and the working entries it adds to it. Most
 * tests load a chart and ledger entries into a fresh StatementFixture, build TFrmAnexo01 for a
 * month and check the qrAnalitico() lines or the printed report. Others drive TrialBalanceEntries
 * directly over a period, calling CALCULO() for the monthly result transfer or REVERSO() for the
 * year-end closing. They read back appended(), where an entry with an empty account code is a
 * section marker whose title is in titco. The last test runs all twelve months of a generated demo
 * year and checks that debits equal credits.
 */
#include "StatementTestSupport.h"

#include "general/TFrmAnexo01.h"
#include "general/TrialBalanceEntries.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Decimal;
using veror::TFrmAnexo01;

namespace {

// A small chart: class 1 (assets, debit nature) and class 2 (liabilities, credit nature).
const QString Chart = uR"(
INSERT INTO CONPLA VALUES ('100000', 'ATIVO', 'D');
INSERT INTO CONPLA VALUES ('110000', 'ATIVO FINANCEIRO', 'D');
INSERT INTO CONPLA VALUES ('111100', 'DISPONIVEL', 'D');
INSERT INTO CONPLA VALUES ('112100', 'CREDITOS', 'D');
INSERT INTO CONPLA VALUES ('113100', 'VALORES', 'D');
INSERT INTO CONPLA VALUES ('200000', 'PASSIVO', 'C');
INSERT INTO CONPLA VALUES ('210000', 'PASSIVO FINANCEIRO', 'C');
INSERT INTO CONPLA VALUES ('211100', 'DEPOSITOS', 'C');
INSERT INTO CONPLA_KALDA VALUES ('111101', 1, 'BANCO CONTA MOVIMENTO', 'D');
INSERT INTO CONPLA_KALDA VALUES ('112101', 1, 'ADIANTAMENTOS', 'D');
INSERT INTO CONPLA_KALDA VALUES ('113101', 1, 'CAUCOES', 'D');
INSERT INTO CONPLA_KALDA VALUES ('211101', 1, 'CONSIGNACOES', 'C');
)"_s;

// Builds one CONDIA insert for company 1. Debit and credit are pasted unquoted, so "NULL" leaves
// that side empty. ie is the entry type the tests use for opening entries (1), the database's own
// transfers (35) and its own closing (36).
QString entry(int sequencia, const char* balco, const char* date, const char* debit, const char* credit, int ie)
{
    return u"INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, IE, EMPRESA) VALUES ("_s
        + QString::number(sequencia) + u", '"_s + QString::fromLatin1(balco) + u"', '"_s + QString::fromLatin1(date)
        + u"', "_s + QString::fromLatin1(debit) + u", "_s + QString::fromLatin1(credit) + u", "_s + QString::number(ie)
        + u", 1);\n"_s;
}

// The ledger of the examples:
//   1 Jan (opening, type 1)  111101 D 1.000,00   211101 C 1.000,00
//   10 Feb                   111101 D   250,50   211101 C   250,50
//   5 Mar                    112101 C    30,00   (a debit-nature account in credit)
//   15 Mar                   111101 C   100,25   211101 D   100,25
//   20 Mar (type 35)         111101 D   999,99   (the database's own transfer: never counted)
//   1 Apr                    113101 D     5,00   (after March)
const QString Ledger = entry(1, "111101", "2016-01-01", "1000.00", "NULL", 1)
    + entry(2, "211101", "2016-01-01", "NULL", "1000.00", 1) + entry(3, "111101", "2016-02-10", "250.50", "NULL", 2)
    + entry(4, "211101", "2016-02-10", "NULL", "250.50", 2) + entry(5, "112101", "2016-03-05", "NULL", "30.00", 2)
    + entry(6, "111101", "2016-03-15", "NULL", "100.25", 2) + entry(7, "211101", "2016-03-15", "100.25", "NULL", 2)
    + entry(8, "111101", "2016-03-20", "999.99", "NULL", 35) + entry(9, "113101", "2016-04-01", "5.00", "NULL", 2);

// One result row as text: the account code and the six money columns in the dataset's column
// order.
struct Line {
    QString balco;
    QString devAnt, creAnt, devMov, creMov, devSal, creSal;
};

std::vector<Line> lines(const core::Dataset& table)
{
    std::vector<Line> result;
    for (int row = 0; row < table.totalRowCount(); ++row) {
        // Each money column is read through toDecimal(), so the text is exact, such as "1250.50".
        const auto money = [&](const char16_t* field) {
            return table.value(row, table.fieldIndex(QString::fromUtf16(field))).toDecimal().toString();
        };
        result.push_back({table.value(row, table.fieldIndex(u"BALCO")).toString(), money(u"DEVANT"), money(u"CREANT"),
                          money(u"DEVMOV"), money(u"CREMOV"), money(u"DEVSAL"), money(u"CRESAL")});
    }
    return result;
}

// ASSERT_EQ stops the test on a size mismatch before the loop could index actual past its end;
// each field mismatch names the row index or the account code.
void expectLines(const std::vector<Line>& actual, const std::vector<Line>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Line& a = actual[i];
        const Line& e = expected[i];
        EXPECT_EQ(a.balco, e.balco) << i;
        EXPECT_EQ((QStringList{a.devAnt, a.creAnt, a.devMov, a.creMov, a.devSal, a.creSal}),
                  (QStringList{e.devAnt, e.creAnt, e.devMov, e.creMov, e.devSal, e.creSal}))
            << a.balco.toStdString();
    }
}

}  // namespace

TEST(PrintedCode, SyntheticAccountsPrintTheirPrefix)
{
    struct Case {
        const char* balco;
        const char* printed;
        bool prefix;
        const char* selection;
    };
    // A printed code loses its trailing zeros but keeps at least one character ("000000" → "0"),
    // and a six-digit analytic code such as "111101" prints whole. The selection built back from
    // it is a prefix for shortened codes of two or more digits, while a one-digit code maps back
    // to its full six-digit code, matched exactly.
    const Case cases[] = {
        {"110000", "11", true, "11"},     {"111100", "1111", true, "1111"},      {"100000", "1", false, "100000"},
        {"000000", "0", false, "000000"}, {"111101", "111101", false, "111101"}, {"111200", "1112", true, "1112"},
        {"120100", "1201", true, "1201"},
    };
    for (const Case& c : cases) {
        const QString printed = TFrmAnexo01::printedCode(QString::fromLatin1(c.balco));
        EXPECT_EQ(printed, QString::fromLatin1(c.printed)) << c.balco;
        // selectionFor works from the printed text alone, so this round trip must recover which
        // accounts a printed line stands for.
        const auto selection = TFrmAnexo01::selectionFor(printed);
        EXPECT_EQ(selection.prefix, c.prefix) << c.balco;
        EXPECT_EQ(selection.value, QString::fromLatin1(c.selection)) << c.balco;
    }
}

TEST(TrialBalance, MarchBalancesByNatureWithDropRuleAndClassTotals)
{
    // A fresh fixture per test: the chart and then the ledger are loaded before the form is built.
    testing_support::StatementFixture fixture;
    fixture.run(Chart);
    fixture.run(Ledger);
    TFrmAnexo01 form(fixture.services(), fixture.context(3));
    form.compute();
    // 113101 and its parent 1131 have nothing up to March and are dropped; the class lines
    // "1" and "2" stay although empty. 112101 is in credit: a negative debit balance.
    expectLines(lines(form.qrAnalitico()),
                {{u"1"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s},
                 {u"11"_s, u"1250.50"_s, u"0.00"_s, u"0.00"_s, u"130.25"_s, u"1120.25"_s, u"0.00"_s},
                 {u"1111"_s, u"1250.50"_s, u"0.00"_s, u"0.00"_s, u"100.25"_s, u"1150.25"_s, u"0.00"_s},
                 {u"111101"_s, u"1250.50"_s, u"0.00"_s, u"0.00"_s, u"100.25"_s, u"1150.25"_s, u"0.00"_s},
                 {u"1121"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"30.00"_s, u"-30.00"_s, u"0.00"_s},
                 {u"112101"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"30.00"_s, u"-30.00"_s, u"0.00"_s},
                 {u"2"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s},
                 {u"21"_s, u"0.00"_s, u"1250.50"_s, u"100.25"_s, u"0.00"_s, u"0.00"_s, u"1150.25"_s},
                 {u"2111"_s, u"0.00"_s, u"1250.50"_s, u"100.25"_s, u"0.00"_s, u"0.00"_s, u"1150.25"_s},
                 {u"211101"_s, u"0.00"_s, u"1250.50"_s, u"100.25"_s, u"0.00"_s, u"0.00"_s, u"1150.25"_s}});
}

TEST(TrialBalance, JanuaryOpeningEntriesArePreviousBalance)
{
    testing_support::StatementFixture fixture;
    fixture.run(Chart);
    // A type-2 entry on 2 January is added; the type-1 entries dated 1 January must count as the
    // previous balance, not as January movement.
    fixture.run(Ledger + entry(10, "111101", "2016-01-02", "1.00", "NULL", 2));
    TFrmAnexo01 form(fixture.services(), fixture.context(1));
    form.compute();
    const auto result = lines(form.qrAnalitico());
    const auto account =
        std::find_if(result.begin(), result.end(), [](const Line& l) { return l.balco == u"111101"_s; });
    ASSERT_NE(account, result.end());
    EXPECT_EQ(account->devAnt, u"1000.00"_s);  // 1 January
    EXPECT_EQ(account->devMov, u"1.00"_s);     // 2 to 31 January
    EXPECT_EQ(account->devSal, u"1001.00"_s);
}

TEST(TrialBalance, PrintedReport)
{
    testing_support::StatementFixture fixture;
    fixture.run(Chart);
    fixture.run(Ledger);
    veror::RunContext context = fixture.context(3);
    context.observation = u"Saldos conferidos com os extratos."_s;
    TFrmAnexo01 form(fixture.services(), context);
    // The observation set on the context must appear in the printed report.
    form.SpeedButton1Click();

    const QStringList printed = fixture.printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"PREFEITURA MUNICIPAL DE TESTE"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"03 - Março"_s));
    // Zero columns are left blank, so this line shows only previous debit 1.250,50, credit
    // movement 130,25 and current debit 1.120,25.
    EXPECT_TRUE(printed.contains(u"11 | ATIVO FINANCEIRO | 1.250,50 | 130,25 | 1.120,25"_s)) << all.toStdString();
    // A debit-nature account in credit prints its current balance as a negative debit, -30,00.
    EXPECT_TRUE(printed.contains(u"112101 | ADIANTAMENTOS | 30,00 | -30,00"_s));
    // Class totals: only the second-level line of each class counts.
    EXPECT_TRUE(printed.contains(u"TOTAL DO SISTEMA | 1.250,50 | 0,00 | 0,00 | 130,25 | 1.120,25 | 0,00"_s));
    EXPECT_TRUE(printed.contains(u"TOTAL DO SISTEMA | 0,00 | 1.250,50 | 100,25 | 0,00 | 0,00 | 1.150,25"_s));
    EXPECT_TRUE(all.contains(u"VILA TESTE, 31 de março de 2016"_s));
    EXPECT_TRUE(all.contains(u"Maria Contadora"_s));
    EXPECT_TRUE(all.contains(u"Saldos conferidos com os extratos."_s));
}

TEST(ResultTransfer, RulesOfTheMonthlyTransfer)
{
    struct Case {
        const char* name;
        QString ledger;
        QStringList entries;  // account, side, amount, history; markers left out
    };
    // The rules work from the balances of 351101, 361101 and 491101. With an empty ledger every
    // amount is 0.00, yet both economic entries are still written. In the deficit of 200,00 with
    // 80,00 on 351101, the two parts are 80,00 and 200,00 − 80,00 = 120,00.
    const Case cases[] = {
        {"R = 0: the economic transfer is still written", {}, {u"491101 C 0.00 492"_s, u"451101 D 0.00 491"_s}},
        // A = B = 100: the compensation uses A (dated 1 January, type 1); then P = 50 < B: rule c.
        {"A equal to B, then a surplus below B",
         entry(1, "351101", "2016-01-01", "100.00", "NULL", 1) + entry(2, "361101", "2016-01-01", "NULL", "100.00", 1)
             + entry(3, "491101", "2016-02-01", "50.00", "NULL", 2),
         {u"361101 D 100.00 466"_s, u"391101 C 100.00 466"_s, u"351101 C 100.00 466"_s, u"391101 D 100.00 466"_s,
          u"391101 C 50.00 484"_s, u"361101 D 50.00 494"_s, u"491101 C 50.00 492"_s, u"451101 D 50.00 491"_s}},
        // A = 80, B = 0, R = -200: N = 200 > A, rule b in two parts (80 and 120).
        {"deficit above A",
         entry(1, "351101", "2016-01-01", "80.00", "NULL", 1) + entry(3, "491101", "2016-02-01", "NULL", "200.00", 2),
         {u"391101 D 80.00 465"_s, u"391101 D 120.00 466"_s, u"351101 C 80.00 467"_s, u"361101 C 120.00 482"_s,
          u"491101 D 200.00 469"_s, u"461101 C 200.00 470"_s}},
        // N = A = 80: rule b appends nothing, neither N < A nor N > A.
        {"deficit equal to A",
         entry(1, "351101", "2016-01-01", "80.00", "NULL", 1) + entry(3, "491101", "2016-02-01", "NULL", "80.00", 2),
         {u"491101 D 80.00 469"_s, u"461101 C 80.00 470"_s}},
        // The database's own type-35 entries of 491101 count in R (any entry type).
        {"type 35 entries count in R",
         entry(3, "491101", "2016-03-31", "10.00", "NULL", 35),
         {u"391101 C 10.00 484"_s, u"351101 D 10.00 482"_s, u"491101 C 10.00 492"_s, u"451101 D 10.00 491"_s}},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case, so one case's ledger never leaks into the next.
        testing_support::StatementFixture fixture;
        // The first case has no ledger, so nothing is run and every balance is zero.
        if (!c.ledger.isEmpty())
            fixture.run(c.ledger);
        // The period is March 2016, yet the January and February entries of the cases still count:
        // their amounts reappear in the appended entries.
        veror::TrialBalanceEntries entries(fixture.dm().Conexao(), QDate(2016, 3, 1), QDate(2016, 3, 31), {});
        entries.CALCULO();
        QStringList actual;
        QStringList markers;
        for (const veror::WorkingEntry& e : entries.appended()) {
            // An entry with no account code is a section marker. Its title goes to markers, which
            // must hold the two section titles in order for every case, even an empty ledger.
            if (e.balco.isEmpty()) {
                markers.append(e.titco);
                continue;
            }
            // Each entry prints the debit side when it holds one, otherwise the credit side,
            // followed by its history number.
            actual.append(e.balco + (e.debit ? u" D "_s + e.debit->toString() : u" C "_s + e.credi->toString()) + u' '
                          + QString::number(e.histo));
        }
        EXPECT_EQ(actual, c.entries) << c.name;
        EXPECT_EQ(markers, (QStringList{u"SISTEMA PATRIMONIAL"_s, u"SISTEMA ECONOMICO"_s})) << c.name;
    }
}

namespace {

// A year to close: budget, revenue, commitments partly paid, a payable; none of the
// accounts the closing credits has an entry of its own.
void writeYearToClose(testing_support::StatementFixture& fixture)
{
    // The ledger of the year; the trailing comments give the amounts the closing works from. The
    // type-36 debit of 999,00 is the database's own closing, which the recomputed closing
    // replaces.
    fixture.run(entry(1, "163101", "2016-03-10", "NULL", "500.00", 2)       // E = 500
                + entry(2, "153101", "2016-03-10", "800.00", "NULL", 2)     // V = 800
                + entry(3, "161101", "2016-04-10", "NULL", "300.00", 2)     // expense allocation, credit 300
                + entry(4, "151101", "2016-04-10", "200.00", "NULL", 2)     // revenue forecast, debit 200
                + entry(5, "325101", "2016-05-10", "NULL", "1000.00", 2)    // C = 1.000
                + entry(6, "242101", "2016-06-10", "NULL", "80.00", 2)      // G = 80
                + entry(7, "242101", "2016-12-31", "999.00", "NULL", 36));  // the database's own closing: ignored
    // Three commitments of 700, 250 and 50 under three expense classes, and one payment order
    // paying 400 of the first and all 50 of the third, which leaves 300 and 250 unpaid.
    fixture.run(uR"(
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, EMPRESA) VALUES ('001', '001', 'LIVRES', 1);
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, TIPOORC, VINGRUPO, VINCODIGO) VALUES (1, 'N', '3.3.90.30', 'O', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, TIPOORC, VINGRUPO, VINCODIGO) VALUES (2, 'N', '3.1.90.11', 'O', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, TIPOORC, VINGRUPO, VINCODIGO) VALUES (3, 'N', '3.1.90.13.01', 'O', '001', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, VINGRUPO, VINCODIGO) VALUES (1, 1, 1, '2016-02-01', 700, '001', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, VINGRUPO, VINCODIGO) VALUES (2, 2, 1, '2016-02-01', 250, '001', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, VINGRUPO, VINCODIGO) VALUES (3, 3, 1, '2016-02-01', 50, '001', '001');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2016-03-01', 'S');
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (1, 1, 0, 400);
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (1, 3, 0, 50);
)"_s);
}

}  // namespace

// December: the budget accounts closed into the budget result, 325101 split by expense
// class from the commitments not yet paid, 242101 moved to 241101; the database's own
// closing entries (type 36) give way to these.
TEST(YearEndClosing, BudgetClosingAndTheThreeBudgetTypePasses)
{
    testing_support::StatementFixture fixture;
    writeYearToClose(fixture);
    // REVERSO() over December 2016 produces the closing; markers stay inline here, so the test
    // also checks the section in which each entry falls.
    veror::TrialBalanceEntries entries(fixture.dm().Conexao(), QDate(2016, 12, 1), QDate(2016, 12, 31), {});
    entries.REVERSO();
    QStringList actual;
    for (const veror::WorkingEntry& e : entries.appended())
        actual.append(e.balco.isEmpty()
                          ? e.titco
                          : e.balco + (e.debit ? u" D "_s + e.debit->toString() : u" C "_s + e.credi->toString()) + u' '
                              + QString::number(e.histo));
    // 325101's debit of 1.000,00 is followed by the unpaid commitments by expense class: 700 − 400
    // = 300 and 250. 3.1.90.13.01 adds no entry because its 50 is fully paid.
    EXPECT_EQ(actual,
              (QStringList{
                  u"SISTEMA ORCAMENTARIO"_s,
                  u"161101 D 300.00 471"_s,  // the allocation's credit balance
                  u"151101 C 200.00 471"_s,  // the forecast's debit balance
                  u"163101 D 500.00 472"_s,  // there are revenue entries: E closes
                  u"153101 C 500.00 473"_s,
                  u"132101 D 300.00 0"_s,  // V − E = 800 − 500 surplus
                  u"153101 C 300.00 476"_s,
                  u"SISTEMA PATRIMONIAL"_s,
                  u"325101 D 1000.00 0"_s,
                  u"321102 C 300.00 0"_s,  // other classes: committed 700 − paid 400
                  u"321104 C 250.00 0"_s,  // personnel: 250 unpaid; 3.1.90.13 fully paid (50 − 50)
                  u"SISTEMA FINANCEIRO"_s,
                  u"242101 D 80.00 0"_s,
                  u"241101 C 80.00 0"_s,
              }));
    // The database's closing entry of 242101 leaves the December sums.
    const auto sums = entries.sumsByAccount();
    // 241101 has no ledger entry, so its 80,00 credit in the December sums comes only from the
    // closing.
    EXPECT_EQ(sums.at(u"242101"_s).monthDebit.toString(), u"80.00"_s);
    EXPECT_EQ(sums.at(u"241101"_s).monthCredit.toString(), u"80.00"_s);
}

TEST(YearEndClosing, EveryAccountTheClosingReachesHasItsOwnLine)
{
    // The closing credits 132101, 321102, 321104 and 241101, which have no entries of
    // their own: each prints on its own line, named by the chart, with the amounts the
    // closing gave it, so that the lines' debits and credits agree.
    testing_support::StatementFixture fixture;
    writeYearToClose(fixture);
    // Chart rows for the four accounts the closing credits, so the form can name their lines.
    fixture.run(uR"(
INSERT INTO CONPLA VALUES ('132101', 'SUPERAVIT ORCAMENTARIO', 'D');
INSERT INTO CONPLA VALUES ('321102', 'RESTOS A PAGAR - OUTRAS DESPESAS', 'C');
INSERT INTO CONPLA VALUES ('321104', 'RESTOS A PAGAR - PESSOAL', 'C');
INSERT INTO CONPLA VALUES ('241101', 'RESULTADO FINANCEIRO', 'C');
)"_s);
    // The form for December runs the closing itself; only the four closing accounts are picked out
    // of its lines.
    TFrmAnexo01 form(fixture.services(), fixture.context(12));
    form.compute();
    const core::Dataset& lines = form.qrAnalitico();
    QStringList closed;
    for (int row = 0; row < lines.totalRowCount(); ++row) {
        const QString balco = lines.value(row, lines.fieldIndex(u"BALCO")).toString();
        // Every other line is skipped, so the expectation holds whatever else the year's lines
        // contain.
        if (!QStringList{u"132101"_s, u"321102"_s, u"321104"_s, u"241101"_s}.contains(balco))
            continue;
        closed.append(balco + u' ' + lines.value(row, lines.fieldIndex(u"NOME_CONTA")).toString() + u' '
                      + lines.value(row, lines.fieldIndex(u"DEVMOV")).toDecimal().toString() + u' '
                      + lines.value(row, lines.fieldIndex(u"CREMOV")).toDecimal().toString());
    }
    // Sorted, so the expectation does not depend on the dataset's row order.
    closed.sort();
    EXPECT_EQ(closed,
              (QStringList{u"132101 SUPERAVIT ORCAMENTARIO 300.00 0.00"_s, u"241101 RESULTADO FINANCEIRO 0.00 80.00"_s,
                           u"321102 RESTOS A PAGAR - OUTRAS DESPESAS 0.00 300.00"_s,
                           u"321104 RESTOS A PAGAR - PESSOAL 0.00 250.00"_s}));
}

TEST(TrialBalanceOfAYear, DebitsEqualCreditsOverTheAccountLinesEveryMonth)
{
    // The demo's year up to 2012, with its monthly transfers and its year-end closing.
    const auto fixture = testing_support::StatementFixture::onDemoYear(2012, 20000, kaldademo::Porte::Medio);
    // The same demo fixture serves all twelve months, with a new form for each month.
    for (int month = 1; month <= 12; ++month) {
        TFrmAnexo01 form(fixture->services(), fixture->context(month));
        form.compute();
        const core::Dataset& lines = form.qrAnalitico();
        const int balco = lines.fieldIndex(u"BALCO");
        Decimal debits(0, 2), credits(0, 2);
        for (int row = 0; row < lines.totalRowCount(); ++row) {
            if (lines.value(row, balco).toString().size() != 6)
                continue;  // class and group lines repeat their accounts' sums
            debits = debits + lines.value(row, lines.fieldIndex(u"DEVMOV")).toDecimal();
            credits = credits + lines.value(row, lines.fieldIndex(u"CREMOV")).toDecimal();
        }
        // The sums are compared as texts, so a difference of even one cent fails and names the
        // month.
        EXPECT_EQ(debits.toString(), credits.toString()) << "month " << month;
    }
}

/*
 * Tests the 2013 trial balance form against a small court chart and a set of March balances, both
 * loaded once for the whole suite. Each test builds the form from the shared fixture's services
 * and a run context for one month. It then calls compute() or SpeedButton1Click() and reads either
 * the CdsRel() dataset or the fixture's printed lines. The expectations pin how the balances of
 * several units are combined: each unit's signed figure is rounded and split into debit and credit
 * before the units are added. Unit 0 rows and other months stay out of the sums, and a vínculo
 * group and code narrow the units by prefix.
 */
#include "StatementTestSupport.h"

#include "general/TFrmAnexo01_2013.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::TFrmAnexo01_2013;

namespace {

// A piece of the court's chart: one synthetic line, four analytic accounts and one
// account without balances (it never prints).
const QString CourtChart = uR"(
INSERT INTO CONPLA_TCE VALUES ('1.1.0.0.0.00.00', 'ATIVO CIRCULANTE', 'P', 'S', 'D');
INSERT INTO CONPLA_TCE VALUES ('1.1.1.1.1.01.00', 'CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL', 'P', 'A', 'D');
INSERT INTO CONPLA_TCE VALUES ('1.1.2.1.1.01.00', 'CREDITOS A RECEBER', 'P', 'A', 'D');
INSERT INTO CONPLA_TCE VALUES ('1.1.3.1.1.01.00', 'DEPOSITOS RESTITUIVEIS', 'P', 'A', 'D');
INSERT INTO CONPLA_TCE VALUES ('2.1.8.8.1.01.00', 'CONSIGNACOES', 'P', 'A', 'C');
INSERT INTO CONPLA_TCE VALUES ('5.2.1.1.1.00.00', 'PREVISAO INICIAL DA RECEITA', 'O', 'A', 'D');
)"_s;

// Builds one CONPLA_TCE_MES insert whose columns are unit, month, account, the two vínculo parts
// and the four amounts; the amounts go in unquoted, so "NULL" becomes an SQL null and "1300.00" a
// number.
QString balance(int ug, const char* mes, const char* balco, const char* vinculo, const char* opening, const char* debit,
                const char* credit, const char* closing)
{
    // The vínculo "010/11" is split at the slash into "010" and "11", two separate columns, which
    // the vínculo filter below matches part by part.
    const QString v = QString::fromLatin1(vinculo);
    return u"INSERT INTO CONPLA_TCE_MES VALUES (%1, '%2', '%3', '%4', '%5', %6, %7, %8, %9);\n"_s.arg(ug).arg(
        QString::fromLatin1(mes), QString::fromLatin1(balco), v.section(u'/', 0, 0), v.section(u'/', 1, 1),
        QString::fromLatin1(opening), QString::fromLatin1(debit), QString::fromLatin1(credit),
        QString::fromLatin1(closing));
}

// March balances per unit (signed: positive = debit), with vínculos 010/11, 020/11,
// 010/12 and 030/50. Unit 0 is the stored consolidation: its wrong figures must never show.
const QString MarchBalances =
    // No credits stored (null): nothing moved on that side.
    balance(1, "03", "1.1.0.0.0.00.00", "010/11", "1300.00", "250.50", "NULL", "1550.50")
    + balance(1, "03", "1.1.1.1.1.01.00", "010/11", "1000.00", "250.50", "100.25", "1150.25")
    + balance(2, "03", "1.1.1.1.1.01.00", "020/11", "500.00", "0", "20.00", "480.00")
    + balance(0, "03", "1.1.1.1.1.01.00", "010/11", "9999.00", "9999.00", "0", "19998.00")
    // In debit in unit 1 at the start and in credit at the end; the other way in unit 2.
    + balance(1, "03", "1.1.2.1.1.01.00", "010/11", "300.00", "0", "400.00", "-100.00")
    + balance(2, "03", "1.1.2.1.1.01.00", "020/11", "-50.00", "80.00", "0", "30.00")
    // Fractions of a cent: each unit's figure is rounded before the units are added.
    + balance(1, "03", "1.1.3.1.1.01.00", "010/11", "0.004", "0.004", "0", "0.008")
    + balance(2, "03", "1.1.3.1.1.01.00", "010/12", "0.004", "0.004", "0", "0.008")
    // A credit-nature account in credit in every unit.
    + balance(1, "03", "2.1.8.8.1.01.00", "010/11", "-700.00", "100.00", "300.00", "-900.00")
    + balance(3, "03", "2.1.8.8.1.01.00", "030/50", "-200.00", "0", "50.00", "-250.00")
    // Another month, and an account missing from the chart: neither is read.
    + balance(1, "02", "1.1.1.1.1.01.00", "010/11", "800.00", "200.00", "0", "1000.00")
    + balance(1, "03", "9.9.9.9.9.99.99", "010/11", "1.00", "0", "0", "1.00");

// BALCO, TIPO, SISTEMA and the six money columns as exact decimal texts.
QStringList lineOf(const core::Dataset& table, int row)
{
    // The three text columns are read as strings and the six amounts through toDecimal(), so
    // expectations compare exact decimal texts such as "0.00" rather than floating values.
    QStringList line;
    for (const char16_t* field : {u"BALCO", u"TIPO", u"SISTEMA"})
        line.append(table.value(row, table.fieldIndex(field)).toString());
    for (const char16_t* field : {u"SI_DB", u"SI_CR", u"MV_DB", u"MV_CR", u"SF_DB", u"SF_CR"})
        line.append(table.value(row, table.fieldIndex(field)).toDecimal().toString());
    return line;
}

// One lineOf() per dataset row in the dataset's own order, so comparing these also checks the
// order of the accounts.
std::vector<QStringList> linesOf(const core::Dataset& table)
{
    std::vector<QStringList> lines;
    for (int row = 0; row < table.totalRowCount(); ++row)
        lines.push_back(lineOf(table, row));
    return lines;
}

// Only the account codes, for tests that check which lines a filter keeps rather than their
// amounts.
QStringList codesOf(const core::Dataset& table)
{
    QStringList codes;
    for (int row = 0; row < table.totalRowCount(); ++row)
        codes.append(table.value(row, table.fieldIndex(u"BALCO")).toString());
    return codes;
}

// The suite shares one database: SetUpTestSuite loads the chart and the balances once, and every
// test reads them through the suite's fixture.
class TrialBalance2013 : public testing_support::SharedDatabaseSuite<TrialBalance2013> {
protected:
    // 2016 is the year of the run; the printed date "31 de março de 2016" below depends on it.
    static void SetUpTestSuite() { open({CourtChart, MarchBalances}, 2016); }
};

}  // namespace

TEST_F(TrialBalance2013, UnitsAddedAfterEachBalanceIsSplitBySign)
{
    // context(3) runs for March, the month of every balance except the February one, which must
    // not appear.
    TFrmAnexo01_2013 form(fixture->services(), fixture->context(3));
    form.compute();
    const std::vector<QStringList> expected = {
        // Synthetic line: the stored figures of its only unit, the missing credits as 0,00.
        {u"1.1.0.0.0.00.00"_s, u"S"_s, u"P"_s, u"1300.00"_s, u"0.00"_s, u"250.50"_s, u"0.00"_s, u"1550.50"_s,
         u"0.00"_s},
        // 1000,00 + 500,00 = 1500,00; 250,50 + 0; 100,25 + 20,00 = 120,25; 1150,25 + 480,00 = 1630,25.
        {u"1.1.1.1.1.01.00"_s, u"A"_s, u"P"_s, u"1500.00"_s, u"0.00"_s, u"250.50"_s, u"120.25"_s, u"1630.25"_s,
         u"0.00"_s},
        // Opening 300,00 (unit 1) and -50,00 (unit 2) stay apart: 300,00 debit and 50,00
        // credit; closing -100,00 and 30,00: 30,00 debit and 100,00 credit.
        {u"1.1.2.1.1.01.00"_s, u"A"_s, u"P"_s, u"300.00"_s, u"50.00"_s, u"80.00"_s, u"400.00"_s, u"30.00"_s,
         u"100.00"_s},
        // 0,004 rounds to 0,00 in each unit (not 0,008 → 0,01 added first); closing
        // 0,008 rounds to 0,01 in each unit: 0,02.
        {u"1.1.3.1.1.01.00"_s, u"A"_s, u"P"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.02"_s, u"0.00"_s},
        // -700,00 - 200,00 → 900,00 credit; closing -900,00 - 250,00 → 1150,00 credit.
        {u"2.1.8.8.1.01.00"_s, u"A"_s, u"P"_s, u"0.00"_s, u"900.00"_s, u"100.00"_s, u"350.00"_s, u"0.00"_s,
         u"1150.00"_s},
    };
    // Five lines in chart order: the account without balances and the code missing from the chart
    // give none, and unit 0's 9999,00 never reaches 1.1.1.1.1.01.00's 1500,00.
    EXPECT_EQ(linesOf(form.CdsRel()), expected);
    // The synthetic line's only balance belongs to unit 1, yet the result line carries UG 0, not
    // 1.
    EXPECT_EQ(form.CdsRel().value(0, form.CdsRel().fieldIndex(u"UG")).toInt(), 0);
    // The account name in TITCO comes from the chart row of the code.
    EXPECT_EQ(form.CdsRel().value(1, form.CdsRel().fieldIndex(u"TITCO")).toString(),
              u"CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL"_s);
}

TEST_F(TrialBalance2013, VinculoSelectsTheBalancesByPrefix)
{
    struct Case {
        const char* name;
        QString grupo, codigo;
        QStringList codes;
    };
    // Matching is by prefix on each part: group "02" takes "020" (unit 2) and code "5" takes "50"
    // (unit 3). The spaces around " 0 " are ignored, leaving "0", a prefix of 010, 020 and 030,
    // and group "01" with code "12" leaves only 010/12, held by 1.1.3.1.1.01.00 alone.
    const Case cases[] = {
        {"group 02: unit 2's lines only", u"02"_s, {}, {u"1.1.1.1.1.01.00"_s, u"1.1.2.1.1.01.00"_s}},
        {"code 5: unit 3's line", {}, u"5"_s, {u"2.1.8.8.1.01.00"_s}},
        {"prefix 0 takes every group",
         u" 0 "_s,
         {},
         {u"1.1.0.0.0.00.00"_s, u"1.1.1.1.1.01.00"_s, u"1.1.2.1.1.01.00"_s, u"1.1.3.1.1.01.00"_s,
          u"2.1.8.8.1.01.00"_s}},
        {"group and code together", u"01"_s, u"12"_s, {u"1.1.3.1.1.01.00"_s}},
        {"a quote is an ordinary character", u"'"_s, {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh context and form for each case, since the filter is given to the form through
        // the context it is built with.
        veror::RunContext context = fixture->context(3);
        context.vinculo = {c.grupo, c.codigo};
        TFrmAnexo01_2013 form(fixture->services(), context);
        form.compute();
        // The case name goes into the failure message so that a failing case can be told apart
        // from the others.
        EXPECT_EQ(codesOf(form.CdsRel()), c.codes) << c.name;
    }
    // Unit 2 alone: its opening -50,00 is a credit, its closing 30,00 a debit.
    veror::RunContext context = fixture->context(3);
    // With unit 2 alone nothing offsets its figures: opening -50,00 goes to the credit column,
    // closing 30,00 to the debit column, and the credit movement is 0,00 because unit 1's 400,00
    // is filtered out; row 1 is this account, since group 02 keeps 1.1.1.1.1.01.00 first.
    context.vinculo = {u"02"_s, {}};
    TFrmAnexo01_2013 form(fixture->services(), context);
    form.compute();
    EXPECT_EQ(lineOf(form.CdsRel(), 1),
              (QStringList{u"1.1.2.1.1.01.00"_s, u"A"_s, u"P"_s, u"0.00"_s, u"50.00"_s, u"80.00"_s, u"0.00"_s,
                           u"30.00"_s, u"0.00"_s}));
}

TEST_F(TrialBalance2013, PrintedReport)
{
    veror::RunContext context = fixture->context(3);
    context.observation = u"Saldos extraídos do plano de contas do Tribunal."_s;
    TFrmAnexo01_2013 form(fixture->services(), context);
    // SpeedButton1Click computes and prints; the fixture's sink then holds the delivered document
    // under the annex name.
    form.SpeedButton1Click();

    // Whole printed lines, columns joined by " | ", are matched in printed; fragments such as
    // titles and signatures are searched in the joined text.
    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_EQ(fixture->sink.delivered.back().name, u"Anexo 01"_s);
    EXPECT_TRUE(all.contains(u"ANEXO TC-01"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"B A L A N C E T E"_s));
    EXPECT_TRUE(all.contains(u"PREFEITURA MUNICIPAL DE TESTE"_s));
    EXPECT_TRUE(all.contains(u"03 - Março"_s));
    EXPECT_TRUE(all.contains(u"Contas | Saldos Anteriores | Movimento | Saldos Atuais"_s));
    EXPECT_TRUE(all.contains(
        u"Código | Nome da Conta | T | S | Devedores | Credores | Débito | Crédito | Devedores | Credores"_s));
    // Amounts blank when zero.
    EXPECT_TRUE(printed.contains(
        u"1.1.1.1.1.01.00 | CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL | A | P | 1.500,00 | 250,50 | 120,25 | 1.630,25"_s));
    // Every amount of this line is nonzero, so all six columns print, with a dot for thousands and
    // a comma for decimals.
    EXPECT_TRUE(printed.contains(
        u"1.1.2.1.1.01.00 | CREDITOS A RECEBER | A | P | 300,00 | 50,00 | 80,00 | 400,00 | 30,00 | 100,00"_s));
    EXPECT_TRUE(printed.contains(u"1.1.0.0.0.00.00 | ATIVO CIRCULANTE | S | P | 1.300,00 | 250,50 | 1.550,50"_s));
    // Only the closing debit 0,02 is left once the zero amounts are blanked.
    EXPECT_TRUE(printed.contains(u"1.1.3.1.1.01.00 | DEPOSITOS RESTITUIVEIS | A | P | 0,02"_s));
    EXPECT_TRUE(printed.contains(u"2.1.8.8.1.01.00 | CONSIGNACOES | A | P | 900,00 | 100,00 | 350,00 | 1.150,00"_s));
    // The account with no balances in the month prints nothing, and neither does the code absent
    // from the chart.
    EXPECT_FALSE(all.contains(u"PREVISAO INICIAL"_s));
    EXPECT_FALSE(all.contains(u"9.9.9.9.9.99.99"_s));
    // This annex prints no total line.
    EXPECT_FALSE(all.contains(u"TOTAL"_s));
    EXPECT_TRUE(all.contains(u"VILA TESTE, 31 de março de 2016"_s));
    EXPECT_TRUE(all.contains(u"Maria Contadora"_s));
    EXPECT_TRUE(all.contains(u"João Prefeito"_s));
    EXPECT_TRUE(all.contains(u"Saldos extraídos do plano de contas do Tribunal."_s));
}

TEST_F(TrialBalance2013, MonthWithoutBalancesPrintsHeaderAndSignatures)
{
    TFrmAnexo01_2013 form(fixture->services(), fixture->context(5));
    form.SpeedButton1Click();
    // May has no balances: the dataset stays empty, yet the header with the month and the
    // signatures still print.
    EXPECT_EQ(form.CdsRel().totalRowCount(), 0);
    const QString all = fixture->printedLines().join(u'\n');
    EXPECT_TRUE(all.contains(u"05 - Maio"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"VILA TESTE, 31 de maio de 2016"_s));
    EXPECT_TRUE(all.contains(u"Maria Contadora"_s));
    // No account line appears, not even for a month that does have balances.
    EXPECT_FALSE(all.contains(u"1.1.1.1.1.01.00"_s));
}

/*
 * Tests the bank accounts statement produced by TFrmAnexo02 against one database that
 * SetUpTestSuite fills once, through open, with the Accounts and Movements scripts. Each test
 * builds a March RunContext that carries the answer on zero balances and an ordering setting, then
 * constructs a form with the fixture's services. It then either calls compute() and reads the
 * qrAnalitico dataset, or calls SpeedButton1Click() and checks the lines the fixture captured as
 * printed. The rows helper flattens the dataset into "CONTA=SALDO" strings, so one assertion
 * checks both the balances and their order.
 */
#include "StatementTestSupport.h"

#include "general/TFrmAnexo02.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::TFrmAnexo02;

namespace {

// Bank accounts of groups 3111 (with a chart row), 3112 (without one) and 3121, and an
// account of group 3131 that is not a bank account.
const QString Accounts = uR"(
INSERT INTO CONPLA VALUES ('311100', 'BANCOS CONTA MOVIMENTO', 'D');
INSERT INTO CONPLA VALUES ('312100', 'BANCOS CONTA VINCULADA', 'D');
INSERT INTO BANCOS VALUES ('001', 'BANCO DO BRASIL');
INSERT INTO BANCOS VALUES ('104', 'CAIXA ECONOMICA');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, VINGRUPO, VINCODIGO) VALUES ('2222-2', '311101', 'FPM', '001', '1', '01');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, VINGRUPO, VINCODIGO) VALUES ('1111-1', '311102', 'ICMS', '104', '1', '02');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, VINGRUPO, VINCODIGO) VALUES ('0333-3', '311103', 'FUNDEB', '001', '2', '01');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, VINGRUPO, VINCODIGO) VALUES ('7777-7', '311201', 'ISS', '001', '2', '01');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, VINGRUPO, VINCODIGO) VALUES ('0500-0', '312101', 'SAUDE', '999', '2', '01');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, VINGRUPO, VINCODIGO) VALUES ('0600-0', '312102', NULL, '104', '2', '01');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, VINGRUPO, VINCODIGO) VALUES ('9999-9', '313101', 'CAIXA', '001', '1', '01');
)"_s;

// Cash movements; a balance is credits less debits up to March:
//   2222-2: 1.000,00 - 250,50 + 10,25 = 759,75 (the 500,00 of April does not count)
//   1111-1: 100,00 - 100,00 = 0,00 (moved, but zero)
//   0333-3: 0,10 + 0,20 = 0,30
//   0500-0: only December: 0,00 in March
//   0600-0: -40,00
//   7777-7: no movement, 0,00;  9999-9 is not a bank account
const QString Movements = uR"(
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (1, '2222-2', '2016-01-02', 0, 1000.00);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (2, '2222-2', '2016-02-15', 250.50, 0);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (3, '2222-2', '2016-03-31', 0, 10.25);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (4, '2222-2', '2016-04-01', 0, 500.00);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (5, '1111-1', '2016-03-10', 0, 100.00);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (6, '1111-1', '2016-03-20', 100.00, 0);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (7, '0333-3', '2016-01-05', 0, 0.10);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (8, '0333-3', '2016-02-05', 0, 0.20);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (9, '0500-0', '2016-12-31', 0, 50.00);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (10, '0600-0', '2016-02-01', 40.00, 0);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (11, '9999-9', '2016-02-01', 0, 75.00);
)"_s;

// "CONTA=SALDO" per row, in the order computed.
QStringList rows(const core::Dataset& table)
{
    QStringList result;
    // Looks up the columns by name once, so the helper does not depend on where the statement
    // places CONTA and SALDO.
    const int conta = table.fieldIndex(u"CONTA");
    const int saldo = table.fieldIndex(u"SALDO");
    // Walks every row in the order the statement left them; decimals print with a dot here
    // ("759.75"), unlike the printed report ("759,75").
    for (int row = 0; row < table.totalRowCount(); ++row)
        result += table.value(row, conta).toString() + u'=' + table.value(row, saldo).toDecimal().toString();
    return result;
}

// Suite whose tests all read the one database that SetUpTestSuite loads; the static fixture comes
// from the base class and is also reached from the static context helper.
class BankAccounts : public testing_support::SharedDatabaseSuite<BankAccounts> {
protected:
    static void SetUpTestSuite() { open({Accounts, Movements}); }

    // Builds a month-3 context, matching the Março/2016 header and the 31/03/2016 balance date the
    // printed tests expect; option is the zero-balance answer and ordem selects the ordering.
    static veror::RunContext context(const QString& option, int ordem)
    {
        veror::RunContext context = fixture->context(3);
        context.option = option;
        context.tc02Ordem = ordem;
        return context;
    }
};

}  // namespace

TEST(BankAccountsOrdering, OrderColumnsBySetting)
{
    // Settings 0 to 2 give their column lists, leading and trailing spaces included and compared
    // exactly; unknown settings such as 3 and -1 fall back to " 1 ".
    const std::pair<int, QString> cases[] = {
        {0, u" 1, 3 "_s}, {1, u" 1, 6 "_s}, {2, u" 1, 5, 6 "_s}, {3, u" 1 "_s}, {-1, u" 1 "_s},
    };
    // Streaming the setting names the failing case in the assertion message.
    for (const auto& [setting, columns] : cases)
        EXPECT_EQ(TFrmAnexo02::orderColumns(setting), columns) << setting;
}

TEST_F(BankAccounts, ZeroBalancesAndOrderings)
{
    struct Case {
        const char* name;
        QString option;
        int ordem;
        QStringList expected;
    };
    // Every list groups the rows by group first, so each ordering only changes the order within a
    // group.
    const Case cases[] = {
        // Group, then accounting code: 311101, 311102, 311103 | 311201 | 312101, 312102.
        {"zero balances, by accounting code",
         u"Sim"_s,
         0,
         {u"2222-2=759.75"_s, u"1111-1=0.00"_s, u"0333-3=0.30"_s, u"7777-7=0.00"_s, u"0500-0=0.00"_s,
          u"0600-0=-40.00"_s}},
        // Group, then account number as text: "0333-3" < "1111-1" < "2222-2".
        {"zero balances, by account number",
         u"Sim"_s,
         1,
         {u"0333-3=0.30"_s, u"1111-1=0.00"_s, u"2222-2=759.75"_s, u"7777-7=0.00"_s, u"0500-0=0.00"_s,
          u"0600-0=-40.00"_s}},
        // Group, bank, account number: 001 before 104 before 999 (a bank missing from BANCOS).
        {"zero balances, by bank and account number",
         u"Sim"_s,
         2,
         {u"0333-3=0.30"_s, u"2222-2=759.75"_s, u"1111-1=0.00"_s, u"7777-7=0.00"_s, u"0600-0=-40.00"_s,
          u"0500-0=0.00"_s}},
        // "Não" leaves out the zero balances, whether moved (1111-1), moved only later
        // (0500-0) or never moved (7777-7); group 3112 has no account left.
        {"without zero balances", u"Não"_s, 0, {u"2222-2=759.75"_s, u"0333-3=0.30"_s, u"0600-0=-40.00"_s}},
        {"without zero balances, by account number",
         u"Não"_s,
         1,
         {u"0333-3=0.30"_s, u"2222-2=759.75"_s, u"0600-0=-40.00"_s}},
        // Any answer but "Não" prints them.
        {"no answer",
         QString(),
         0,
         {u"2222-2=759.75"_s, u"1111-1=0.00"_s, u"0333-3=0.30"_s, u"7777-7=0.00"_s, u"0500-0=0.00"_s,
          u"0600-0=-40.00"_s}},
    };
    // Each case builds a new form, so no computed state carries over from the previous option or
    // ordering.
    for (const Case& c : cases) {
        TFrmAnexo02 form(fixture->services(), context(c.option, c.ordem));
        form.compute();
        // With ordem 2, 0500-0 ends its group because its bank, 999, sorts after 104.
        EXPECT_EQ(rows(form.qrAnalitico()), c.expected) << c.name;
    }
}

TEST_F(BankAccounts, ComputedColumns)
{
    TFrmAnexo02 form(fixture->services(), context(u"Sim"_s, 0));
    form.compute();
    // Rows follow order 0 with zero balances: row 3 is 7777-7, row 4 is 0500-0 and row 5 is
    // 0600-0.
    const core::Dataset& table = form.qrAnalitico();
    const auto text = [&](int row, const char16_t* field) {
        return table.value(row, table.fieldIndex(QStringView(field))).toString();
    };
    // The group keeps the accounting code's first four digits and pads it with zeros: 311101 gives
    // 311100.
    EXPECT_EQ(text(0, u"GRUPO"), u"311100"_s);
    EXPECT_EQ(text(0, u"NOMEGRUPO"), u"BANCOS CONTA MOVIMENTO"_s);
    EXPECT_EQ(text(0, u"NOME"), u"FPM - BANCO DO BRASIL"_s);
    EXPECT_EQ(text(0, u"BANCO"), u"001"_s);
    EXPECT_EQ(text(3, u"GRUPO"), u"311200"_s);
    // A group with no CONPLA row gets an empty name, not a missing row.
    EXPECT_EQ(text(3, u"NOMEGRUPO"), QString());           // no chart row for 311200
    // NOME joins the resource, " - " and the bank name, and an absent part becomes empty: bank 999
    // leaves "SAUDE - ", with its trailing space.
    EXPECT_EQ(text(4, u"NOME"), u"SAUDE - "_s);            // bank 999 is not in BANCOS
    EXPECT_EQ(text(5, u"NOME"), u" - CAIXA ECONOMICA"_s);  // no resource
}

TEST_F(BankAccounts, PrintedWithoutZeroBalances)
{
    // "Não" drops every zero balance, so 1111-1, 7777-7 and 0500-0 disappear.
    veror::RunContext run = context(u"Não"_s, 0);
    run.observation = u"Saldos conferidos com os extratos."_s;
    run.officerName = u"José Ordenador"_s;
    run.officerOffice = u"Secretário de Finanças"_s;
    TFrmAnexo02 form(fixture->services(), run);
    // Printing runs the whole statement; the fixture then holds the delivered pages as lines.
    form.SpeedButton1Click();

    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"ANEXO TC-02"_s));
    EXPECT_TRUE(printed.contains(u"DEMONSTRATIVO ANALÍTICO DA CONTA BANCOS"_s));
    EXPECT_TRUE(printed.contains(u"No.Ordem"_s));
    EXPECT_TRUE(printed.contains(u"C O N T A S | Saldo em"_s));
    EXPECT_TRUE(printed.contains(u"Número | Natureza | Nome do Banco | 31/03/2016"_s));
    // Row numbers run over the whole report, across the groups.
    EXPECT_TRUE(printed.contains(u"311100 | BANCOS CONTA MOVIMENTO"_s));
    // Numbering does not restart per group: 0600-0, the first row of group 3121, is number 3.
    EXPECT_TRUE(printed.contains(u"1 | 2222-2 | 311101 | FPM - BANCO DO BRASIL | 759,75"_s));
    EXPECT_TRUE(printed.contains(u"2 | 0333-3 | 311103 | FUNDEB - BANCO DO BRASIL | 0,30"_s));
    // Each group closes with its own subtotal.
    EXPECT_TRUE(printed.contains(u"Total Banco | 760,05"_s));  // 759,75 + 0,30
    EXPECT_TRUE(printed.contains(u"312100 | BANCOS CONTA VINCULADA"_s));
    EXPECT_TRUE(printed.contains(u"3 | 0600-0 | 312102 |  - CAIXA ECONOMICA | -40,00"_s));
    EXPECT_TRUE(printed.contains(u"Total Banco | -40,00"_s));
    EXPECT_TRUE(printed.contains(u"Total Geral | 720,05"_s));  // 760,05 - 40,00
    // With all its accounts dropped, group 311200 prints neither its header nor its subtotal.
    EXPECT_FALSE(all.contains(u"1111-1"_s));
    EXPECT_FALSE(all.contains(u"311200"_s));
    EXPECT_TRUE(printed.contains(u"VILA TESTE, 31 de março de 2016"_s));
    // Setting an officer name adds a third signature column beside the mayor and the accountant.
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora | José Ordenador"_s));
    EXPECT_TRUE(printed.contains(u"Prefeito | Contadora | Secretário de Finanças"_s));
    EXPECT_TRUE(printed.contains(u"Saldos conferidos com os extratos."_s));
}

TEST_F(BankAccounts, PrintedWithZeroBalancesAndVinculo)
{
    TFrmAnexo02 all(fixture->services(), context(u"Sim"_s, 0));
    all.SpeedButton1Click();
    QStringList printed = fixture->printedLines();
    // With zero balances kept, 1111-1 takes number 2 and pushes 0333-3 down to 3.
    EXPECT_TRUE(printed.contains(u"2 | 1111-1 | 311102 | ICMS - CAIXA ECONOMICA | 0,00"_s))
        << printed.join(u'\n').toStdString();
    // A group without a chart row prints its code alone; numbering goes on from group 3111.
    EXPECT_TRUE(printed.contains(u"311200"_s));
    EXPECT_TRUE(printed.contains(u"4 | 7777-7 | 311201 | ISS - BANCO DO BRASIL | 0,00"_s));
    EXPECT_TRUE(printed.contains(u"Total Banco | 0,00"_s));
    // The missing bank leaves the name ending in "SAUDE - " followed by an empty bank name, hence
    // the doubled space before the separator.
    EXPECT_TRUE(printed.contains(u"5 | 0500-0 | 312101 | SAUDE -  | 0,00"_s));
    // Zero rows add nothing, so the grand total matches the one printed without zero balances.
    EXPECT_TRUE(printed.contains(u"Total Geral | 720,05"_s));
    // No officer: the third signature line is hidden.
    const QString rule = u"__________________________________"_s;
    // Only one line holds underscores, and it has two rules, which shows the officer's column is
    // absent.
    EXPECT_EQ(printed.filter(u"______"_s), QStringList{rule + u" | "_s + rule});

    // Vínculo group "1": the accounts of group 1 only, and the group's name as entity.
    veror::RunContext run = context(u"Sim"_s, 0);
    // The spaces around "1" still select VINGRUPO '1': 2222-2 and 1111-1, while 9999-9 is in that
    // group but is no bank account.
    run.vinculo.grupo = u" 1 "_s;
    // The group's name replaces the entity's name in the header, as the later check on the printed
    // lines shows.
    run.groupName = u"RECURSOS ORDINÁRIOS"_s;
    TFrmAnexo02 bound(fixture->services(), run);
    bound.compute();
    EXPECT_EQ(rows(bound.qrAnalitico()), (QStringList{u"2222-2=759.75"_s, u"1111-1=0.00"_s}));
    bound.SpeedButton1Click();
    printed = fixture->printedLines();
    EXPECT_TRUE(printed.contains(u"RECURSOS ORDINÁRIOS | Março/2016"_s)) << printed.join(u'\n').toStdString();
    // 759,75 + 0,00, since only group 1's accounts are counted.
    EXPECT_TRUE(printed.contains(u"Total Geral | 759,75"_s));
}

// No account to show: the statement is still a document, its header, the "no data" line,
// the zero total and the signatures on one page.
TEST_F(BankAccounts, EmptyResultPrintsTheFrameWithTheNoDataLine)
{
    veror::RunContext run = context(u"Sim"_s, 0);
    run.vinculo.codigo = u"9"_s;  // no account has a code beginning with 9
    TFrmAnexo02 form(fixture->services(), run);
    form.SpeedButton1Click();
    // The assertion stops the test before back() can run on an empty list of deliveries.
    ASSERT_FALSE(fixture->sink.delivered.empty());
    // Header, the no-data line, the zero total and the signatures all fit on one page.
    EXPECT_EQ(fixture->sink.delivered.back().pages.size(), 1u);
    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"Não há dados para imprimir."_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"João Prefeito | Maria Contadora"_s)) << all.toStdString();
}

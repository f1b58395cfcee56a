#include "StatementTestSupport.h"

#include "core/Error.h"
#include "education/TFrmEnsino7.h"
#include "education/TFrmEnsino8_2005.h"
#include "education/TFrmEnsino9_2005.h"
#include "typed/TypedFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::IsSupersetOf;
using veror::TFrmEnsino7;
using veror::TFrmEnsino8_2005;
using veror::TFrmEnsino9_2005;

namespace {

// Budget lines of the fund: 1 teaching staff (60 %, inside the budget), 2 teaching staff
// outside the budget, 3 other expenses (40 %). Element 3.1.90.94.01 is committed on both
// 1 and 2; the unit of 2 is the education fund.
const QString BudgetLines = uR"(
INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.11.01', 'Vencimentos e vantagens fixas');
INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.11.12', 'Auxílio-doença');
INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.94.01', 'Indenizações trabalhistas');
INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.30.01', 'Material de consumo');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('02', '010', '01', '0201001', 'FUNDO MUNICIPAL DE EDUCAÇÃO');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, CODLO) VALUES (1, 'N', 'FM', '0201001');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, CODLO) VALUES (2, 'S', 'FM', '0201001');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, CODLO) VALUES (3, 'N', 'FO', '0201001');
)"_s;

// Commitments of 2005:
//   1  line 1, salary, 1.000,00 on 10 March          5  adjusts reserve 4: 400,00, 2 March
//   2  line 1, sick pay, 300,00 at 15:30 on 31 March  6  line 2, 3.1.90.94.01, 250,00, 15 March
//   3  line 1, salary, 500,00 on 5 February           7  line 1, salary, no type, 100,00, 3 March
//   4  line 1, a reserve ("RD") of 2.000,00, 1 March  8  line 3 (40 %), 80,00, 9 March
//   9  line 2, 3.1.90.94.01, 70,00 on 2 April        10  line 1, 3.1.90.94.01, 40,00, 8 March
// Liquidated: 1 in March 1.000,00, 5 in March 400,00, 3 in February 500,00. Paid: on 25
// March 600,00 of 1 and 400,00 of 5; on 10 February 500,00 of 3.
const QString Postings = uR"(
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (1, NULL, 1, 1, '2005-03-10', 1000.00, 'OR', '3.1.90.11.01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (2, NULL, 1, 1, '2005-03-31 15:30', 300.00, 'OR', '3.1.90.11.12');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (3, NULL, 1, 1, '2005-02-05', 500.00, 'OR', '3.1.90.11.01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (4, NULL, 1, 1, '2005-03-01', 2000.00, 'RD', '3.1.90.11.01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (5, 4, 1, 1, '2005-03-02', 400.00, 'OR', '3.1.90.11.01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (6, NULL, 2, 1, '2005-03-15', 250.00, 'OR', '3.1.90.94.01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (7, NULL, 1, 1, '2005-03-03', 100.00, NULL, '3.1.90.11.01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (8, NULL, 3, 1, '2005-03-09', 80.00, 'OR', '3.3.90.30.01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (9, NULL, 2, 1, '2005-04-02', 70.00, 'OR', '3.1.90.94.01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (10, NULL, 1, 1, '2005-03-08', 40.00, 'OR', '3.1.90.94.01');
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (1, 1, 0, '2005-03-20', 1000.00);
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (2, 5, 0, '2005-03-05', 400.00);
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (3, 3, 0, '2005-02-06', 500.00);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2005-03-25', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '2005-02-10', 'S');
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (1, 1, 0, 600.00);
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (1, 5, 0, 400.00);
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (2, 3, 0, 500.00);
)"_s;

// The line definitions of annex 8. The first one's OR has no parentheses of its own: the
// April commitment 9 and the reserve's child 5 would reach the committed amounts through
// it if it were not bracketed.
const QString LineDefinitions = uR"(
INSERT INTO MVE1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO)
  VALUES ('8', 1, 2, 'MAGISTÉRIO', 'DESDIS.TIPO = ''FM'' AND DESPES.CATEC LIKE ''3.1.90.11%'' OR DESDIS.FICHA = 2');
INSERT INTO MVE1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('8', 1, 1, 'PESSOAL', '');
INSERT INTO MVE1 (ANEXO, GRUPO, ORDEM, NOME, FILTRO) VALUES ('9', 1, 1, 'OUTRAS', 'DESDIS.TIPO = ''FO''');
)"_s;

// "LINHA NOME amounts..." per line.
QStringList lines(const core::Dataset& table)
{
    QStringList result;
    for (int row = 0; row < table.totalRowCount(); ++row) {
        QStringList cells;
        for (int field = 0; field < table.fieldCount(); ++field) {
            const core::Value& value = table.value(row, field);
            cells += value.isNull() ? u"-"_s : value.toString();
        }
        result += cells.join(u' ');
    }
    return result;
}

class FundExpenseStatements : public testing_support::SharedDatabaseSuite<FundExpenseStatements> {
protected:
    static void SetUpTestSuite() { open({BudgetLines, Postings, LineDefinitions}, 2005); }
    void SetUp() override
    {
        fixture->prompter.shown.clear();
        fixture->prompter.answers.clear();
        fixture->sink.delivered.clear();
    }
};

}  // namespace

// March 2005, by element. Line 1 (salary): 1.000,00 + the untyped 100,00 committed in
// March, 500,00 more in February; the reserve and its child's 400,00 stay out of the
// commitments, but the child's liquidation and payment count: liquidated 1.000,00 +
// 400,00 (1.900,00 with February's), paid 600,00 + 400,00 (1.500,00). Sick pay, committed
// in the afternoon of 31 March, counts on line 5 and not on line 1. Then the elements no
// fixed line takes: 3.1.90.94.01 of line 1 under its own name, of the extra-budgetary
// line 2 under the unit's (its April commitment after the month).
TEST_F(FundExpenseStatements, ByElement)
{
    fixture->prompter.answers = {core::Answer::Yes};
    TFrmEnsino8_2005 form(fixture->services(), fixture->context(3));
    form.SpeedButton1Click();
    ASSERT_EQ(fixture->prompter.shown.size(), 1u);
    EXPECT_EQ(fixture->prompter.shown[0].title, u"Escolha o tipo de calculo!"_s);
    EXPECT_EQ(fixture->prompter.shown[0].text, u"Calcular por ?"_s);

    const QStringList computed = lines(form.qrEmpenhos());
    ASSERT_EQ(computed.size(), 14);
    EXPECT_EQ(computed[0], u"1 Salário ou Vencimento Bruto 1100.00 1600.00 1400.00 1900.00 1000.00 1500.00"_s);
    EXPECT_EQ(computed[4], u"5 Auxilio Doença 300.00 300.00 0.00 0.00 0.00 0.00"_s);
    EXPECT_EQ(computed[11], u"12 OUTRAS 0.00 0.00 0.00 0.00 0.00 0.00"_s);
    EXPECT_EQ(computed[12], u"13   Indenizações trabalhistas 40.00 40.00 0.00 0.00 0.00 0.00"_s);
    EXPECT_EQ(computed[13], u"14   FUNDO MUNICIPAL DE EDUCAÇÃO 250.00 250.00 0.00 0.00 0.00 0.00"_s);

    const QStringList printed = fixture->printedLines();
    EXPECT_THAT(printed,
                IsSupersetOf({
                    u"ANEXO VIII"_s,
                    u"RECURSOS DO FUNDEF NA REMUNERAÇÃO DO MAGISTÉRIO (FUNDEF 60%)"_s,
                    u"Salário ou Vencimento Bruto | 1.100,00 | 1.600,00 | 1.400,00 | 1.900,00 | 1.000,00 | 1.500,00"_s,
                    u"Auxilio Doença | 300,00 | 300,00 | 0,00 | 0,00 | 0,00 | 0,00"_s,
                    u"  FUNDO MUNICIPAL DE EDUCAÇÃO | 250,00 | 250,00 | 0,00 | 0,00 | 0,00 | 0,00"_s,
                    u"TOTAL  | 1.690,00 | 2.190,00 | 1.400,00 | 1.900,00 | 1.000,00 | 1.500,00"_s,
                }))
        << printed.join(u'\n').toStdString();
}

// The earlier form asks nothing and has no liquidation columns; the 40 % commitment of
// line 3 is not its.
TEST_F(FundExpenseStatements, EarlierFormByElementOnly)
{
    TFrmEnsino7 form(fixture->services(), fixture->context(3));
    form.SpeedButton1Click();
    EXPECT_TRUE(fixture->prompter.shown.empty());
    const QStringList computed = lines(form.qrEmpenhos());
    ASSERT_EQ(computed.size(), 14);
    EXPECT_EQ(computed[0], u"1 Salário ou Vencimento Bruto 1100.00 1600.00 1000.00 1500.00"_s);
    EXPECT_THAT(fixture->printedLines(),
                IsSupersetOf(
                    {u" CAPACITAÇÃO DE PROFESSORES LEIGOS"_s, u"TOTAL  | 1.690,00 | 2.190,00 | 1.000,00 | 1.500,00"_s}))
        << fixture->printedLines().join(u'\n').toStdString();
}

// By line definition, in the database's order. The bracketed OR keeps commitment 9 (April)
// and the reserve's child 5 out: committed 1.000,00 + 300,00 + 100,00 + 250,00 in March,
// 2.150,00 with February's; liquidated and paid as the salary line. A definition without
// condition is a heading.
TEST_F(FundExpenseStatements, ByLineDefinitionWithAnOrInTheFilter)
{
    fixture->prompter.answers = {core::Answer::No};
    TFrmEnsino8_2005 form(fixture->services(), fixture->context(3));
    form.compute();
    EXPECT_EQ(lines(form.qrEmpenhos()),
              (QStringList{
                  u"2 MAGISTÉRIO 1650.00 2150.00 1400.00 1900.00 1000.00 1500.00"_s,
                  u"1 PESSOAL 0.00 0.00 0.00 0.00 0.00 0.00"_s,
              }));
}

// Typed values: nothing is printed, and nothing said, while the file does not exist; then
// the block of the annex, year and month prints in group and item order.
TEST_F(FundExpenseStatements, TypedValuesInGroupAndItemOrder)
{
    fixture->prompter.answers = {core::Answer::Cancel};
    EXPECT_THROW(TFrmEnsino9_2005(fixture->services(), fixture->context(3)).SpeedButton1Click(), core::Cancelled);
    EXPECT_TRUE(fixture->sink.delivered.empty());
    EXPECT_EQ(fixture->prompter.shown.size(), 1u);

    const typed::TypedFile file(typed::mvin14File(), fixture->dm().folders().RETORNA_DIRETORIO(u"D"_s));
    core::Dataset values = file.emptyTable();
    struct Typed {
        QString anexo, mes;
        int grupo, item;
        QString especificacao;
        qint64 empMesCents;
    };
    const Typed typedRows[] = {
        {u"9"_s, u"3"_s, 2, 1, u"Transporte"_s, 30000},  {u"9"_s, u"3"_s, 1, 2, u"Material"_s, 20000},
        {u"8"_s, u"3"_s, 1, 1, u"Outro anexo"_s, 99900}, {u"9"_s, u"2"_s, 1, 1, u"Fevereiro"_s, 88800},
        {u"9"_s, u"3"_s, 1, 1, u"Pessoal"_s, 10000},
    };
    for (const Typed& row : typedRows) {
        values.appendRow();
        values.setValue(u"ANEXO", row.anexo);
        values.setValue(u"ANO", u"2005"_s);
        values.setValue(u"MES", row.mes);
        values.setValue(u"GRUPO", row.grupo);
        values.setValue(u"ITEM", row.item);
        values.setValue(u"ESPECIFICACAO", row.especificacao);
        for (const QString& amount : {u"EMPMES"_s, u"EMPANO"_s, u"LIQMES"_s, u"LIQANO"_s, u"PAGMES"_s, u"PAGANO"_s})
            values.setValue(amount, core::Decimal(row.empMesCents, 2));
    }
    file.write(values);

    fixture->prompter.answers = {core::Answer::Cancel};
    TFrmEnsino9_2005 form(fixture->services(), fixture->context(3));
    form.SpeedButton1Click();
    EXPECT_EQ(lines(form.qrEmpenhos()),
              (QStringList{
                  u"1 Pessoal 100.00 100.00 100.00 100.00 100.00 100.00"_s,
                  u"2 Material 200.00 200.00 200.00 200.00 200.00 200.00"_s,
                  u"1 Transporte 300.00 300.00 300.00 300.00 300.00 300.00"_s,
              }));
    EXPECT_THAT(fixture->printedLines(),
                IsSupersetOf({u"ANEXO IX"_s, u"TOTAL  | 600,00 | 600,00 | 600,00 | 600,00 | 600,00 | 600,00"_s}))
        << fixture->printedLines().join(u'\n').toStdString();
}

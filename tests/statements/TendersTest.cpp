/*
 * Tests the tender roll (Anexo TC-06) in two forms, plus the mapping of free tender text to a
 * modality code. TFrmAnexo06 builds its lines from the commitments in the database.
 * TFrmAnexo06_2009 reads typed lines from a file in the data folder. Tenders2008 opens one
 * database for 2008 in SetUpTestSuite, shared by its tests, with the budget lines, creditors and
 * commitments below. Tenders2016 gets a new fixture for 2016 in each test. Tests either call
 * compute() and inspect the form's dataset, or call SpeedButton1Click() and read the lines the
 * fixture's sink received.
 */
#include "StatementTestSupport.h"

#include "general/TFrmAnexo06.h"
#include "general/TFrmAnexo06_2009.h"
#include "general/TenderModality.h"

#include "typed/InformationValues.h"
#include "typed/TypedFile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using veror::TFrmAnexo06;
using veror::TFrmAnexo06_2009;

// Texts read as text in the failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace {

// One signature rule; Printed expects a single line holding two of these joined by " | ", so only
// two signature places print.
const QString Rule = u"__________________________________"_s;

// "field|field|..." per visible row, in the table's order.
QStringList rows(const core::Dataset& table, const QStringList& fields)
{
    // Cells are joined by '|' with no padding, so a null cell leaves two bars side by side, as in
    // "0015/2008||002/08".
    QStringList result;
    // Walks row indexes from 0 up to totalRowCount(), looking each field's index up again for
    // every cell.
    for (int row = 0; row < table.totalRowCount(); ++row) {
        QStringList cells;
        for (const QString& field : fields) {
            const core::Value& value = table.value(row, table.fieldIndex(field));
            // A null value becomes an empty cell rather than any text the Value might give for
            // null.
            cells += value.isNull() ? QString() : value.toString();
        }
        result += cells.join(u'|');
    }
    return result;
}

// Budget lines, an ordinary (1) and an extra-budgetary one (2), and the creditors.
const QString BudgetLinesAndCreditors = uR"(
INSERT INTO DESDIS (FICHA, EXTRA) VALUES (1, 'N');
INSERT INTO DESDIS (FICHA, EXTRA) VALUES (2, 'S');
INSERT INTO DESFOR (CODIF, NOME) VALUES (10, 'Construtora Açaí Ltda');
INSERT INTO DESFOR (CODIF, NOME) VALUES (11, 'Papelaria Central');
)"_s;

}  // namespace

// Each case pairs an input text with the code tenderModality must return; the inline notes mark
// the cases where order, accents or an unknown word decide the result.
TEST(TenderModality, CodeOfEveryTenderText)
{
    const std::pair<QString, QString> cases[] = {
        {u"Convite"_s, u"CV"_s},
        {u"TOMADA DE PREÇOS"_s, u"TP"_s},
        {u"Concorrência Pública"_s, u"CC"_s},
        {u"DISPENSA ART. 24"_s, u"DL"_s},
        {u"dispensa"_s, u"DL"_s},
        {u"Inexigibilidade"_s, u"IL"_s},
        // The first part in the order CONVI, TOMA, CONCOR, DISPENSA, INEXI decides.
        {u"Convite e dispensa"_s, u"CV"_s},
        {u"Dispensa por inexigibilidade"_s, u"DL"_s},
        {u"Concorrência ou tomada"_s, u"TP"_s},
        // Up to 2008 an auction has no code of its own; nothing found leaves it empty.
        {u"PREGÃO PRESENCIAL"_s, QString()},
        {u"Leilão"_s, QString()},
        {QString(), QString()},
        // Only ASCII letters are upper-cased: the dotless ı stays and CONVıTE is no CONVI.
        {u"convıte"_s, QString()},
    };
    // The input text is streamed on failure so a failing case can be told apart from the others.
    for (const auto& [licit, code] : cases)
        EXPECT_EQ(veror::tenderModality(licit), code) << licit.toStdString();
}

namespace {

// Commitments of March 2008 and around it. Listed (by date, then process):
//   11  05/03  0004/2008  CV  100,00      adjusts commitment 2, an ordinary one
//    2  05/03  0005/2008  CV  800,00
//    1  12/03  0012/2008  TP  15.000,50   with a contract; a time of day on its date
//    8  15/03  0015/2008  --  300,00      "Leilão": no code; creditor 99 is not in DESFOR
//    3  20/03  0020/2008  DL  1.200,00    "DISPENSA ART. 24"; no type
// Commitments 1, 2, 3 and 8 adjust none (PKEMPA empty) while reserve commitment 9
// exists: a plain NOT IN would have dropped them all.
// Left out: 4 and 5 a bare waiver in any case, 6 and 7 without tender text, 9 the
// reserve, 10 its adjustment, 12 an extra-budgetary line, 13 an annulment, 14 of
// April, 15 of no value.
const QString Commitments2008 = uR"(
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, NUMLIC, CONTRATO, PRODU, VINGRUPO, VINCODIGO)
  VALUES (1, NULL, 1, 10, '2008-03-12 10:30:00', 15000.50, 'OR', '0012/2008', 'Tomada de Preços', '003/08', 'C-0001',
          'Reforma e ampliação da Escola Municipal Professora Ana Maria, com troca da cobertura, da rede elétrica e das esquadrias de todas as salas de aula', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, NUMLIC, CONTRATO, PRODU, VINGRUPO, VINCODIGO)
  VALUES (2, NULL, 1, 11, '2008-03-05', 800.00, 'GL', '0005/2008', 'Convite', '001/08', NULL, 'Material de expediente', '1', '02');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, NUMLIC, CONTRATO, PRODU, VINGRUPO, VINCODIGO)
  VALUES (3, NULL, 1, 11, '2008-03-20', 1200.00, NULL, '0020/2008', 'DISPENSA ART. 24', NULL, NULL, 'Toner', '2', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (4, NULL, 1, 11, '2008-03-06', 40.00, 'OR', '0006/2008', 'DISPENSA', 'Café', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (5, NULL, 1, 11, '2008-03-07', 41.00, 'OR', '0007/2008', 'Dispensa', 'Açúcar', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (6, NULL, 1, 11, '2008-03-08', 42.00, 'OR', '0008/2008', NULL, 'Folha', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (7, NULL, 1, 11, '2008-03-09', 43.00, 'OR', '0009/2008', '', 'Diárias', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, NUMLIC, PRODU, VINGRUPO, VINCODIGO)
  VALUES (8, NULL, 1, 99, '2008-03-15', 300.00, 'OR', '0015/2008', 'Leilão', '002/08', 'Sucata', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (9, NULL, 1, 10, '2008-02-10', 5000.00, 'RD', '0010/2008', 'Convite', 'Reserva', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (10, 9, 1, 10, '2008-03-10', 700.00, 'OR', '0010/2008', 'Convite', 'Reforço da reserva', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, NUMLIC, PRODU, VINGRUPO, VINCODIGO)
  VALUES (11, 2, 1, 11, '2008-03-05', 100.00, 'GL', '0004/2008', 'Convite', '001/08', 'Reforço do material', '1', '02');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (12, NULL, 2, 11, '2008-03-11', 44.00, 'OR', '0011/2008', 'Convite', 'Extra', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (13, 1, 1, 10, '2008-03-25', -500.00, 'OR', '0012/2008', 'Tomada de Preços', 'Anulação', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (14, NULL, 1, 10, '2008-04-01', 45.00, 'OR', '0041/2008', 'Convite', 'Abril', '1', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (15, NULL, 1, 10, '2008-03-26', 0, 'OR', '0026/2008', 'Convite', 'Sem valor', '1', '01');
)"_s;

// The columns of qrLicitacoes compared in CommitmentsOfTheMonth, in printed order; ADJUDICATARIO
// is the creditor's name and stays empty when CODIF has no DESFOR row.
const QStringList LineColumns{u"PROCESSO"_s,           u"LICIT_MODALIDADE"_s, u"LICIT_NUMERO"_s,
                              u"LICIT_DATA"_s,         u"CONTR_NUMERO"_s,     u"CONTR_DATA_ORIGINAL"_s,
                              u"CONTR_DATA_ADITIVO"_s, u"ADJUDICATARIO"_s,    u"VALOR"_s};

// Opened with year 2008, so context(3) means March 2008.
class Tenders2008 : public testing_support::SharedDatabaseSuite<Tenders2008> {
protected:
    // Both scripts run once for the suite; each test below only reads them.
    static void SetUpTestSuite() { open({BudgetLinesAndCreditors, Commitments2008}, 2008); }
};

}  // namespace

// Commitments 11 and 2 share 05/03, so the process number decides and 0004/2008 comes first.
// Commitment 1 is dated 12/03/2008 10:30 and lists as 12/03/2008 with its time dropped. VALOR is
// compared unformatted, with a point, e.g. 15000.50.
TEST_F(Tenders2008, CommitmentsOfTheMonth)
{
    // compute() fills qrLicitacoes without printing.
    TFrmAnexo06 form(fixture->services(), fixture->context(3));
    form.compute();
    // Both dates are the commitment's; the amendment date stays empty.
    EXPECT_EQ(rows(form.qrLicitacoes(), LineColumns),
              (QStringList{
                  u"0004/2008|CV|001/08|05/03/2008||05/03/2008||Papelaria Central|100.00"_s,
                  u"0005/2008|CV|001/08|05/03/2008||05/03/2008||Papelaria Central|800.00"_s,
                  u"0012/2008|TP|003/08|12/03/2008|C-0001|12/03/2008||Construtora Açaí Ltda|15000.50"_s,
                  u"0015/2008||002/08|15/03/2008||15/03/2008|||300.00"_s,
                  u"0020/2008|DL||20/03/2008||20/03/2008||Papelaria Central|1200.00"_s,
              }));
}

// Group and code select by prefix after trimming. " 1 " with "02" keeps commitments 2 and 11, the
// only ones of code 02. An empty group with code "0" keeps all five, because every code here
// begins with 0, including 0020/2008 of group 2. Group "3" matches none.
TEST_F(Tenders2008, VinculoByPrefix)
{
    struct Case {
        QString grupo, codigo;
        QStringList processes;
    };
    const Case cases[] = {
        {u"1"_s, QString(), {u"0004/2008"_s, u"0005/2008"_s, u"0012/2008"_s, u"0015/2008"_s}},
        {u" 1 "_s, u"02"_s, {u"0004/2008"_s, u"0005/2008"_s}},
        {QString(), u"0"_s, {u"0004/2008"_s, u"0005/2008"_s, u"0012/2008"_s, u"0015/2008"_s, u"0020/2008"_s}},
        {u"3"_s, QString(), {}},
    };
    // Each case builds a new form because the vínculo travels in the RunContext given to the
    // constructor.
    for (const Case& c : cases) {
        veror::RunContext run = fixture->context(3);
        run.vinculo = {c.grupo, c.codigo};
        TFrmAnexo06 form(fixture->services(), run);
        form.compute();
        EXPECT_EQ(rows(form.qrLicitacoes(), {u"PROCESSO"_s}), c.processes)
            << c.grupo.toStdString() << '/' << c.codigo.toStdString();
    }
}

// The observation and officer name are set on the context: the observation must print, the
// officer's name must not.
TEST_F(Tenders2008, Printed)
{
    veror::RunContext run = fixture->context(3);
    run.observation = u"Licitações conferidas com os processos."_s;
    run.officerName = u"José Ordenador"_s;  // the roll has no officer's signature
    TFrmAnexo06 form(fixture->services(), run);
    // SpeedButton1Click computes and prints; printedLines() then returns the text of what the sink
    // received, one cell group per line.
    form.SpeedButton1Click();

    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2008"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"ANEXO TC-06"_s));
    EXPECT_TRUE(printed.contains(u"ROL DE CONTRATOS, LICITAÇÕES, JUSTIFICATIVAS DE DISPENSAS OU INEXIGIBILIDADE"_s));
    // The expected line has no cells for the empty contract number and amendment date of
    // commitment 11, while the object "Reforço do material" now prints before the value.
    EXPECT_TRUE(printed.contains(u"0004/2008 | CV | 001/08 | 05/03/2008 | 05/03/2008 | Papelaria Central"
                                 u" | Reforço do material | 100,00"_s));
    // The object wraps, whole, and the line grows with it: its first part is on the
    // line with the value, the rest on the lines before the next commitment.
    const QString head = u"0012/2008 | TP | 003/08 | 12/03/2008 | C-0001 | 12/03/2008 | Construtora Açaí Ltda | "_s;
    // With value, head brackets the first line of commitment 1, whose object sits between them.
    const QString value = u" | 15.000,50"_s;
    // Finds that first line by both ends, since the object's text in the middle is cut wherever
    // the wrap falls.
    const auto reforma = std::find_if(printed.begin(), printed.end(), [&](const QString& line) {
        return line.startsWith(head) && line.endsWith(value);
    });
    ASSERT_NE(reforma, printed.end()) << all.toStdString();
    // The object's later lines are all lines from that one up to the next commitment's line, which
    // begins with 0015/2008.
    const auto next =
        std::find_if(reforma, printed.end(), [](const QString& line) { return line.startsWith(u"0015/2008"_s); });
    // A difference above 1 means at least one wrapped line lies between the two commitments.
    ASSERT_GT(next - reforma, 1);  // grown to more than one line
    // Cuts head and value off the first line; adding the lines in between and joining with spaces
    // must give back the whole PRODU text.
    QStringList object{reforma->mid(head.size()).chopped(value.size())};
    object += QStringList(reforma + 1, next);
    EXPECT_EQ(
        object.join(u' '),
        u"Reforma e ampliação da Escola Municipal Professora Ana Maria, com troca da cobertura, da rede elétrica e "
        u"das esquadrias de todas as salas de aula"_s);
    // No code and no creditor name: those cells print nothing.
    EXPECT_TRUE(printed.contains(u"0015/2008 | 002/08 | 15/03/2008 | 15/03/2008 | Sucata | 300,00"_s));
    // Commitment 3 has no TPEM and is still listed, with the code DL taken from "DISPENSA ART.
    // 24".
    EXPECT_TRUE(printed.contains(u"0020/2008 | DL | 20/03/2008 | 20/03/2008 | Papelaria Central | Toner | 1.200,00"_s));
    // The legend lists Inexigibilidade but not Pregão in this 2008 form; the 2016 form prints
    // "(PR) - Pregão" in PreparedFromTheCommitmentsAndPrinted.
    EXPECT_TRUE(printed.contains(u"(IL) - Inexigibilidade de Licitação"_s));
    EXPECT_FALSE(all.contains(u"(PR) - Pregão"_s));
    EXPECT_TRUE(
        all.contains(u"* Exceto as que decorrem do disposto, no art. 24, I e II da Lei Federal No. 8.666/93."_s));
    // The place prints as "Vila Teste", with the date of 2016 checked next, not a day of the March
    // 2008 period.
    EXPECT_TRUE(all.contains(u"Vila Teste"_s));
    EXPECT_TRUE(all.contains(u"5 de abril de 2016"_s));
    // filter() keeps every line holding six underscores, so exactly one rule line may print.
    EXPECT_EQ(printed.filter(u"______"_s), QStringList{Rule + u" | "_s + Rule});
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s));
    EXPECT_TRUE(printed.contains(u"Prefeito | Contadora"_s));
    EXPECT_FALSE(all.contains(u"José Ordenador"_s));
    EXPECT_TRUE(all.contains(u"Licitações conferidas com os processos."_s));
}

namespace {

// Each test gets its own fixture, so typed lines written by one test are never seen by another.
class Tenders2016 : public ::testing::Test {
protected:
    // Budget lines and creditors are inserted before each test; commitments are added only where a
    // test needs them.
    void SetUp() override { fixture.run(BudgetLinesAndCreditors); }

    // The folder that RETORNA_DIRETORIO gives for "D"; TypedFile keeps the typed Anexo 06 lines
    // there.
    QString dataFolder() { return fixture.dm().folders().RETORNA_DIRETORIO(u"D"_s); }

    // Typed lines of several periods and vínculos, as the user may have left them.
    void writeTypedLines()
    {
        // The file's empty table has its columns, so the rows appended below take the shape the
        // form reads back.
        const typed::TypedFile file(typed::mvin13tc06File(), dataFolder());
        core::Dataset table = file.emptyTable();
        struct Line {
            int ano, mes;
            QString vingrupo, vincodigo, processo, modalidade;
            QDate data;
            QString valor;
        };
        // Four lines are of March 2016 under different vínculos, one with no group; P-5 is of
        // April and P-6 of March 2015, so neither is expected in March.
        const Line lines[] = {
            {2016, 3, u"001"_s, u"01"_s, u"P-1"_s, u"PR"_s, {2016, 3, 10}, u"1000.00"_s},
            {2016, 3, u"002"_s, u"01"_s, u"P-2"_s, u"CV"_s, {2016, 3, 2}, u"2000.00"_s},
            {2016, 3, u"001"_s, u"02"_s, u"P-3"_s, u"OU"_s, {2016, 3, 1}, u"3000.00"_s},
            {2016, 3, QString(), QString(), u"P-4"_s, u"TP"_s, {2016, 3, 20}, u"4000.00"_s},
            {2016, 4, u"001"_s, u"01"_s, u"P-5"_s, u"CV"_s, {2016, 4, 1}, u"5000.00"_s},
            {2015, 3, u"001"_s, u"01"_s, u"P-6"_s, u"CV"_s, {2015, 3, 1}, u"6000.00"_s},
        };
        // Each line is appended and filled by field name; fields not set here stay as emptyTable
        // left them.
        for (const Line& line : lines) {
            table.appendRow();
            table.setValue(u"ANO", line.ano);
            table.setValue(u"MES", line.mes);
            table.setValue(u"VINGRUPO", line.vingrupo);
            table.setValue(u"VINCODIGO", line.vincodigo);
            table.setValue(u"PROCESSO", line.processo);
            table.setValue(u"LICIT_MODALIDADE", line.modalidade);
            table.setValue(u"LICIT_DATA", line.data);
            table.setValue(u"VALOR", line.valor);
        }
        file.write(table);
    }

    // Collects PROCESSO by moving from first() until eof(), not by row index as rows() does.
    static QStringList visibleProcesses(core::Dataset lines)
    {
        QStringList processes;
        for (lines.first(); !lines.eof(); lines.next())
            processes += lines.value(u"PROCESSO").toString();
        return processes;
    }

    // Year 2016, so context(3) means March 2016 and context(5) May 2016.
    testing_support::StatementFixture fixture{2016};
};

}  // namespace

// The order comes from the file. P-4, with no group, comes first; group 001 follows by date, P-3
// (01/03) before P-1 (10/03); group 002 (P-2) comes last.
TEST_F(Tenders2016, TypedLinesOfTheMonthAndVinculo)
{
    // The form reads these lines at compute(); nothing is taken from DESPES here.
    writeTypedLines();
    struct Case {
        QString grupo, codigo;
        QStringList processes;
    };
    // In the file's order, VINGRUPO;LICIT_DATA;...: the line without group comes first.
    const Case cases[] = {
        {QString(), QString(), {u"P-4"_s, u"P-3"_s, u"P-1"_s, u"P-2"_s}},
        {u"001"_s, QString(), {u"P-3"_s, u"P-1"_s}},
        {u" 001 "_s, u"01"_s, {u"P-1"_s}},
        // A code without group does not restrict; a group is matched whole, not as a prefix.
        {QString(), u"01"_s, {u"P-4"_s, u"P-3"_s, u"P-1"_s, u"P-2"_s}},
        {u"00"_s, QString(), {}},
    };
    for (const Case& c : cases) {
        veror::RunContext run = fixture.context(3);
        run.vinculo = {c.grupo, c.codigo};
        TFrmAnexo06_2009 form(fixture.services(), run);
        form.compute();
        EXPECT_EQ(visibleProcesses(form.lines()), c.processes)
            << c.grupo.toStdString() << '/' << c.codigo.toStdString();
    }
}

// Commitment 2 is a Leilão without TPEM and prints the code OU, where the 2008 form leaves it
// empty. Commitment 1's contract C-7 takes its date from CONTRATOS.DTASSI.
TEST_F(Tenders2016, PreparedFromTheCommitmentsAndPrinted)
{
    // Commitment 1 adjusts none while reserve 3 exists, and 4 adjusts the reserve.
    fixture.run(uR"(
INSERT INTO CONTRATOS (CODIGO, DTASSI) VALUES ('C-7', '2016-02-15');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, NUMLICMOD, CONTRATO, PRODU, VINGRUPO, VINCODIGO)
  VALUES (1, NULL, 1, 10, '2016-03-10 09:00:00', 98765.43, 'OR', '0031/2016', 'PREGÃO PRESENCIAL', 'PR 0007/16', 'C-7', 'Merenda escolar', '001', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, NUMLICMOD, PRODU, VINGRUPO, VINCODIGO)
  VALUES (2, NULL, 1, 11, '2016-03-04', 450.00, NULL, '0032/2016', 'Leilão', 'LE 0001/16', 'Sucata', '001', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (3, NULL, 1, 10, '2016-03-01', 5000.00, 'RD', '0033/2016', 'Convite', 'Reserva', '001', '01');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, LICIT, PRODU, VINGRUPO, VINCODIGO)
  VALUES (4, 3, 1, 10, '2016-03-02', 700.00, 'OR', '0034/2016', 'Convite', 'Reforço da reserva', '001', '01');
)"_s);
    // AbrirXML for Anexo 06, March 2016 and an empty vínculo, then FecharXML, run before the form;
    // the lines checked below come from the commitments just inserted.
    typed::InformationValues values(fixture.dm().Conexao(), fixture.dm().folders());
    values.AbrirXML(u"06"_s, 2016, 3, QString(), QString());
    values.FecharXML();

    veror::RunContext run = fixture.context(3);
    TFrmAnexo06_2009 form(fixture.services(), run);
    form.SpeedButton1Click();
    const QStringList printed = fixture.printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s)) << all.toStdString();
    // The licitation number printed is NUMLICMOD, "LE 0001/16", and the date is the commitment's,
    // 04/03/2016.
    EXPECT_TRUE(printed.contains(u"0032/2016 | OU | LE 0001/16 | 04/03/2016 | Papelaria Central | Sucata | 450,00"_s));
    // 15/02/2016 is the signature date of C-7 and sits after the contract number, apart from the
    // commitment date 10/03/2016.
    EXPECT_TRUE(printed.contains(u"0031/2016 | PR | PR 0007/16 | 10/03/2016 | C-7 | 15/02/2016 | Construtora Açaí Ltda"
                                 u" | Merenda escolar | 98.765,43"_s));
    // Reserve 3 (TPEM RD) is left out, and so is 4, which adjusts it.
    EXPECT_FALSE(all.contains(u"0033/2016"_s));
    EXPECT_FALSE(all.contains(u"0034/2016"_s));
    // Unlike the 2008 form, this legend includes Pregão.
    EXPECT_TRUE(printed.contains(u"(PR) - Pregão"_s));
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s));
}

// A month without lines: the frame, the "no data" line, the legend and the signatures.
TEST_F(Tenders2016, MonthWithoutLinesPrintsTheFrameWithTheNoDataLine)
{
    // None of the typed lines is of May, so the month has no line to print.
    writeTypedLines();
    TFrmAnexo06_2009 form(fixture.services(), fixture.context(5));
    form.SpeedButton1Click();
    // Even with no lines the statement is delivered, as a single page holding the frame.
    ASSERT_FALSE(fixture.sink.delivered.empty());
    EXPECT_EQ(fixture.sink.delivered.back().pages.size(), 1u);
    const QStringList printed = fixture.printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Maio/2016"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"Não há dados para imprimir."_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"João Prefeito | Maria Contadora"_s)) << all.toStdString();
}

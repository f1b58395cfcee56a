// The payments of the month: Anexo 17 (one line per payment of a commitment or of one
// of its parts) and Anexo 19 (one line per cheque and paid commitment).
#include "StatementTestSupport.h"

#include "general/TFrmAnexo17.h"
#include "general/TFrmAnexo19.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::TFrmAnexo17;
using veror::TFrmAnexo19;

namespace {

// Allocations: 1 budgetary; 2 restos a pagar (balance account 3211..., extra-budgetary),
// whose own project/activity 9999 is not the commitment's; 3 extra-budgetary
// (withholdings); 4 without budgetary mark nor balance account.
//
// Commitments: 10 (process 0001/2016, vínculo 1/01) on allocation 1; 15 (0150/2015,
// 2/01), of 2015, on allocation 2, in two parts, with the element and the classification
// of its year of origin (project/activity 2005 in characters 13 to 16); 20 (0003/2016,
// 1/02) on allocation 3, never liquidated; 30 (0004/2016, 3/01) on allocation 4, with
// an object longer than two printed lines.
// Commitment 10 was liquidated on 15 January and 100,00 of it annulled on 20 January.
//
// Paid orders, each with one cheque:
//   100  1 Jan  cheque 900 (1111-1)  commitment 10: 111,11   (opening day: never listed)
//   101  2 Jan  cheque 10  (1111-1)  commitment 10: 500,00 and commitment 20: 80,25  (580,25)
//   102  2 Jan  cheque 9   (2222-2)  commitment 15 part 2: 300,10
//   106 15 Jan  cheque 12  (3333-3)  commitment 30: 10,00
//   103 31 Jan  cheque 11  (1111-1)  commitment 15 itself: 45,00
//   105  1 Feb  cheque 13  (1111-1)  commitment 20: 19,99      (February)
// Order 104 of 31 January was not paid.
const QString Payments = uR"(
INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'CONSTRUTORA ALFA LTDA');
INSERT INTO DESFOR (CODIF, NOME) VALUES (8, 'JOSE DA SILVA');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PROJATIV) VALUES (1, 'N', '165101', '2001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PROJATIV) VALUES (2, 'S', '321101', '9999');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PROJATIV) VALUES (3, 'S', '212101', NULL);
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PROJATIV) VALUES (4, NULL, NULL, '2002');
INSERT INTO DESPES (PKEMP, NEMPG, SUBEM, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, PRODU, DTPAG, VINGRUPO, VINCODIGO)
    VALUES (1, 10, 0, 1, 7, '2016-01-10', 1000, 'OR', '3.3.90.30.00', '0001/2016', 'Material de expediente', '2016-01-02', '1', '01');
INSERT INTO DESPES (PKEMP, NEMPG, SUBEM, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, CATEC_ANT, CFPRO_ANT, PROC, PRODU, DTPAG, VINGRUPO, VINCODIGO)
    VALUES (2, 15, 2, 2, 8, '2015-11-20', 400, 'GL', '3.3.90.39.99', '3.3.90.39.05', '04.122.0002.2005.0001', '0150/2015', 'Manutenção de veículos', '2016-01-31', '2', '01');
INSERT INTO DESPES (PKEMP, NEMPG, SUBEM, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, PRODU, DTPAG, VINGRUPO, VINCODIGO)
    VALUES (3, 20, 0, 3, 8, '2016-01-02', 100.24, 'OR', '0003/2016', 'Retenção de INSS', '2016-02-01', '1', '02');
INSERT INTO DESPES (PKEMP, NEMPG, SUBEM, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, PRODU, DTPAG, VINGRUPO, VINCODIGO)
    VALUES (4, 30, 0, 4, 7, '2016-01-12', 10, 'ES', '3.3.90.36.00', '0004/2016', 'Serviços diversos de limpeza urbana, capina, roçada e varrição das vias públicas da sede do município e dos distritos, com fornecimento de material e equipamentos, conforme o contrato e seus aditivos. FIM', '2016-01-15', '3', '01');
INSERT INTO LIQUIDACAO VALUES (1, 1, 0, '2016-01-15', 1000);
INSERT INTO LIQUIDACAO VALUES (2, 1, 0, '2016-01-20', -100);
INSERT INTO LIQUIDACAO VALUES (3, 2, 2, '2016-01-04', 300.10);
INSERT INTO LIQUIDACAO VALUES (4, 4, 0, '2016-01-14', 10);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (100, '2016-01-01', 'S');
INSERT INTO ORDPAGEMP VALUES (100, 1, 0, 111.11);
INSERT INTO CHEQORD VALUES (100, '1111-1', '900', 111.11);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (101, '2016-01-02', 'S');
INSERT INTO ORDPAGEMP VALUES (101, 1, 0, 500.00);
INSERT INTO ORDPAGEMP VALUES (101, 3, 0, 80.25);
INSERT INTO CHEQORD VALUES (101, '1111-1', '10', 580.25);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (102, '2016-01-02', 'S');
INSERT INTO ORDPAGEMP VALUES (102, 2, 2, 300.10);
INSERT INTO CHEQORD VALUES (102, '2222-2', '9', 300.10);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (106, '2016-01-15', 'S');
INSERT INTO ORDPAGEMP VALUES (106, 4, 0, 10.00);
INSERT INTO CHEQORD VALUES (106, '3333-3', '12', 10.00);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (103, '2016-01-31', 'S');
INSERT INTO ORDPAGEMP VALUES (103, 2, 0, 45.00);
INSERT INTO CHEQORD VALUES (103, '1111-1', '11', 45.00);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (104, '2016-01-31', 'N');
INSERT INTO ORDPAGEMP VALUES (104, 4, 0, 7.77);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (105, '2016-02-01', 'S');
INSERT INTO ORDPAGEMP VALUES (105, 3, 0, 19.99);
INSERT INTO CHEQORD VALUES (105, '1111-1', '13', 19.99);
)"_s;

// A row of a result table, its fields joined by " | ".
QString rowText(const core::Dataset& table, int row, const QStringList& fields)
{
    QStringList values;
    for (const QString& field : fields) {
        const core::Value& value = table.value(row, table.fieldIndex(field));
        values += value.isNull() ? u"-"_s : value.toString();
    }
    return values.join(u" | "_s);
}

std::vector<std::string> rowsOf(const core::Dataset& table, const QStringList& fields)
{
    std::vector<std::string> rows;
    for (int row = 0; row < table.totalRowCount(); ++row)
        rows.push_back(rowText(table, row, fields).toStdString());
    return rows;
}

// "class": the suite bears the name of its insert script, ::Payments.
class Payments : public testing_support::SharedDatabaseSuite<class Payments> {
protected:
    static void SetUpTestSuite() { open({::Payments}); }

    static veror::RunContext january(const QString& grupo = {}, const QString& codigo = {})
    {
        veror::RunContext context = fixture->context(1);
        context.vinculo = {grupo, codigo};
        return context;
    }

    static QString printedOf(veror::AnnexForm& form)
    {
        form.SpeedButton1Click();
        return fixture->printedLines().join(u'\n');
    }
};

}  // namespace

TEST_F(Payments, Anexo17ListsTheMonthFromTheSecondOfJanuary)
{
    TFrmAnexo17 form(fixture->services(), january());
    form.compute();
    // By day, process (as text), commitment and part. 1 January (order 100), February
    // (105) and the unpaid order 104 are out.
    EXPECT_EQ(rowsOf(form.qrEmpenhos(),
                     {u"DIA"_s, u"PROCESSO"_s, u"TPEM"_s, u"NEMPG"_s, u"NUMSUB"_s, u"CATEC"_s, u"PROJATIV"_s,
                      u"CONTA"_s, u"VENCI"_s, u"DTPAG"_s, u"VAPAG"_s}),
              (std::vector<std::string>{
                  "2 | 0001/2016 | OR | 10 | 0 | 3.3.90.30.00 | 2001 | 1111-1 | 15/01/2016 | 02/01/2016 | 500.00",
                  "2 | 0003/2016 | OR | 20 | 0 | - | - | 1111-1 | - | 02/01/2016 | 80.25",
                  "2 | 0150/2015 | RP | 15 | 2 | 3.3.90.39.05 | 2005 | 2222-2 | 04/01/2016 | 02/01/2016 | 300.10",
                  "15 | 0004/2016 | ES | 30 | 0 | 3.3.90.36.00 | 2002 | 3333-3 | 14/01/2016 | 15/01/2016 | 10.00",
                  "31 | 0150/2015 | RP | 15 | 0 | 3.3.90.39.05 | 2005 | 1111-1 | - | 31/01/2016 | 45.00",
              }));
}

TEST_F(Payments, Anexo17PrintsTheCommitmentsAndTheSummary)
{
    TFrmAnexo17 form(fixture->services(), january());
    const QString printed = printedOf(form);
    const QStringList lines = printed.split(u'\n');
    const auto has = [&](const QString& line) { return lines.contains(line); };
    EXPECT_TRUE(has(u"PREFEITURA MUNICIPAL DE TESTE | Janeiro/2016"_s)) << printed.toStdString();
    EXPECT_TRUE(has(u"RELAÇÃO DOS PAGAMENTOS EFETUADOS NO MÊS"_s));
    EXPECT_TRUE(printed.contains(u"ANEXO TC-17"_s));
    // The headings of one line stand between the two lines of the others.
    EXPECT_TRUE(has(u"E M P E N H O | Fonte dos | Data | Data"_s));
    EXPECT_TRUE(has(u"DIA | PROCESSO | CREDOR | VALOR (R$)"_s));
    EXPECT_TRUE(has(u"Tipo - No. / Sub | Data | Elem.Desp. | Proj./Ativ. | Recursos | Liquidação | Pagamento"_s));
    // The liquidation of commitment 10 was partly annulled: its payment prints once,
    // with the date of the liquidation.
    EXPECT_TRUE(has(u"02 | 0001/2016 | OR - 10 | 10/01/2016 | 3.3.90.30.00 | 2001 | 1111-1 | 15/01/2016 | "
                    u"02/01/2016 | CONSTRUTORA ALFA LTDA | 500,00"_s));
    // Never liquidated: no liquidation date, still listed.
    EXPECT_TRUE(has(u"02 | 0003/2016 | OR - 20 | 02/01/2016 | 1111-1 | 02/01/2016 | JOSE DA SILVA | 80,25"_s));
    // Restos a pagar: type RP, element and project/activity of the year of origin.
    EXPECT_TRUE(has(u"02 | 0150/2015 | RP - 15/2 | 20/11/2015 | 3.3.90.39.05 | 2005 | 2222-2 | 04/01/2016 | "
                    u"02/01/2016 | JOSE DA SILVA | 300,10"_s));
    EXPECT_TRUE(has(u"31 | 0150/2015 | RP - 15 | 20/11/2015 | 3.3.90.39.05 | 2005 | 1111-1 | 31/01/2016 | "
                    u"JOSE DA SILVA | 45,00"_s));
    EXPECT_FALSE(printed.contains(u"111,11"_s));
    EXPECT_FALSE(printed.contains(u"19,99"_s));
    // 500,00 + 80,25 + 300,10 + 10,00 + 45,00; budgetary 500,00 and 10,00 (allocation 4
    // is not marked extra-budgetary); extra-budgetary 80,25; restos a pagar 300,10 + 45,00.
    EXPECT_TRUE(has(u"TOTAL GERAL | 935,35"_s));
    EXPECT_TRUE(has(u"Orçamentário . . . . . . . . . : | 510,00"_s));
    EXPECT_TRUE(has(u"Extra Orçamentário. . . . . : | 80,25"_s));
    EXPECT_TRUE(has(u"Restos a Pagar . . . . . . . . . : | 345,10"_s));
    EXPECT_TRUE(has(u"Vila Teste"_s));
    EXPECT_TRUE(has(u"terça-feira, 5 de abril de 2016"_s));
    EXPECT_TRUE(has(u"João Prefeito | Maria Contadora"_s));
}

TEST_F(Payments, Anexo17WithVinculo)
{
    struct Case {
        const char* name;
        QString grupo, codigo;
        std::vector<std::string> commitments;
        QString budgetary, extraBudgetary, restosAPagar;
    };
    const Case cases[] = {
        {"group", u"1"_s, {}, {"10", "20"}, u"500.00"_s, u"80.25"_s, u"0.00"_s},
        {"group and code", u"1"_s, u"02"_s, {"20"}, u"0.00"_s, u"80.25"_s, u"0.00"_s},
        {"code alone", {}, u"01"_s, {"10", "15", "30", "15"}, u"510.00"_s, u"0.00"_s, u"345.10"_s},
    };
    for (const Case& c : cases) {
        TFrmAnexo17 form(fixture->services(), january(c.grupo, c.codigo));
        form.compute();
        EXPECT_EQ(rowsOf(form.qrEmpenhos(), {u"NEMPG"_s}), c.commitments) << c.name;
        EXPECT_EQ(form.resumo().budgetary.toString(), c.budgetary) << c.name;
        EXPECT_EQ(form.resumo().extraBudgetary.toString(), c.extraBudgetary) << c.name;
        EXPECT_EQ(form.resumo().restosAPagar.toString(), c.restosAPagar) << c.name;
    }
}

TEST_F(Payments, Anexo19ListsTheChequesByDateThenNumberAsText)
{
    TFrmAnexo19 form(fixture->services(), january());
    form.compute();
    // Cheque 10 of order 101 on a line for each of its two commitments, its value on the
    // first; "10" before "9".
    EXPECT_EQ(rowsOf(form.qrEmpenhos(), {u"DTPAG"_s, u"CHEQN"_s, u"ORDPG"_s, u"CONTA"_s, u"PROCESSO"_s, u"VALOR"_s}),
              (std::vector<std::string>{
                  "02/01/2016 | 10 | 101 | 1111-1 | 0001/2016 | 580.25",
                  "02/01/2016 | 10 | 101 | 1111-1 | 0003/2016 | -",
                  "02/01/2016 | 9 | 102 | 2222-2 | 0150/2015 | 300.10",
                  "15/01/2016 | 12 | 106 | 3333-3 | 0004/2016 | 10.00",
                  "31/01/2016 | 11 | 103 | 1111-1 | 0150/2015 | 45.00",
              }));
}

TEST_F(Payments, Anexo19PrintsTwoLinesPerCheque)
{
    TFrmAnexo19 form(fixture->services(), january());
    const QString printed = printedOf(form);
    const QStringList lines = printed.split(u'\n');
    const auto has = [&](const QString& line) { return lines.contains(line); };
    EXPECT_TRUE(has(u"PREFEITURA MUNICIPAL DE TESTE | Janeiro/2016"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"ANEXO TC-19"_s));
    EXPECT_TRUE(has(u"No. Processo/ Ordem Pg"_s));
    EXPECT_TRUE(has(u"DIA | O B J E T O | CREDOR | VALOR (R$)"_s));
    EXPECT_TRUE(has(u"Conta / Cheque"_s));
    EXPECT_TRUE(has(u"02/01/2016 | 0150/2015 | 102 | Manutenção de veículos | JOSE DA SILVA | 300,10"_s));
    EXPECT_TRUE(has(u"2222-2 | 9"_s));  // the second line: account and cheque
    EXPECT_TRUE(has(u"31/01/2016 | 0150/2015 | 103 | Manutenção de veículos | JOSE DA SILVA | 45,00"_s));
    // The object prints in a box of two lines: the rest of a longer one is left out.
    EXPECT_TRUE(printed.contains(u"15/01/2016 | 0004/2016 | 106 | Serviços diversos de limpeza urbana"_s));
    EXPECT_FALSE(printed.contains(u"FIM"_s));
    // Cheque 10 pays 580,25 once, for both commitments of order 101: 580,25 + 300,10 +
    // 10,00 + 45,00, what Anexo 17 lists for the month too.
    EXPECT_TRUE(has(u"02/01/2016 | 0001/2016 | 101 | Material de expediente | CONSTRUTORA ALFA LTDA | 580,25"_s));
    EXPECT_TRUE(has(u"0003/2016 | Retenção de INSS | JOSE DA SILVA"_s));
    EXPECT_TRUE(has(u"TOTAL GERAL | 935,35"_s));
    EXPECT_FALSE(printed.contains(u"111,11"_s));
    EXPECT_FALSE(printed.contains(u"19,99"_s));
    EXPECT_TRUE(has(u"Vila Teste"_s));
    EXPECT_TRUE(has(u"João Prefeito | Maria Contadora"_s));
}

TEST_F(Payments, Anexo19WithVinculo)
{
    const std::tuple<const char*, QString, QString, std::vector<std::string>> cases[] = {
        {"group", u"1"_s, {}, {"0001/2016", "0003/2016"}},
        {"group and code", u"1"_s, u"02"_s, {"0003/2016"}},
        {"no row", u"9"_s, {}, {}},
    };
    for (const auto& [name, grupo, codigo, processes] : cases) {
        TFrmAnexo19 form(fixture->services(), january(grupo, codigo));
        form.compute();
        EXPECT_EQ(rowsOf(form.qrEmpenhos(), {u"PROCESSO"_s}), processes) << name;
    }
}

// Outside January the month starts on its first day.
TEST_F(Payments, FebruaryStartsOnTheFirst)
{
    TFrmAnexo17 anexo17(fixture->services(), fixture->context(2));
    anexo17.compute();
    EXPECT_EQ(rowsOf(anexo17.qrEmpenhos(), {u"DTPAG"_s, u"NEMPG"_s, u"VAPAG"_s}),
              std::vector<std::string>{"01/02/2016 | 20 | 19.99"});
    EXPECT_EQ(anexo17.resumo().extraBudgetary.toString(), u"19.99"_s);
    TFrmAnexo19 anexo19(fixture->services(), fixture->context(2));
    anexo19.compute();
    EXPECT_EQ(rowsOf(anexo19.qrEmpenhos(), {u"DTPAG"_s, u"CHEQN"_s, u"VALOR"_s}),
              std::vector<std::string>{"01/02/2016 | 13 | 19.99"});
}

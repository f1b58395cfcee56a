// The amendment-29 health statements (up to 2004): the health payments of the month
// (Anexo 02 SD), the restos a pagar payments of the month (Anexo 03 SD) and the health
// commitments of the month (Anexo 04 SD).
#include "StatementTestSupport.h"

#include "health/TFrmAnexo02SD.h"
#include "health/TFrmAnexo03SD.h"
#include "health/TFrmAnexo04SD.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using veror::Amendment29Statement;

namespace {

// Allocations: 1 health (function 10, project/activity 2010); 2 education; 3 restos a
// pagar of a health allocation (balance account 3211..., function 10); 4 restos a pagar
// of administration (function 04).
//
// Bindings: 01/001 own resources, 02/001 the agreement "CONVÊNIO SUS - PAB", 03/001
// restos a pagar ("RP").
//
// Commitments of allocation 1 unless said otherwise:
//   1   1 Jan              2.000,00  OR  01/001  (opening day)
//   2   5 Jan              1.000,00  ES  02/001  in two parts; 100,00 annulled on 20 Jan (key 7)
//   3  31 Jan 15:30          250,00  no type, no binding
//   4  10 Jan              5.000,00  RD  (a reserve of appropriation), adjusted by -50,00
//                                        on 12 Jan (key 5, type OR)
//   6  14 Jan                300,00  OR  03/001  (restos a pagar binding)
//   8  15 Jan                700,00  OR  allocation 2 (education)
//   9   1 Feb                400,00  OR  01/001
//   120 (2003) on allocation 3, 121 (2003) on allocation 4: restos a pagar.
//
// Paid orders:
//   100  1 Jan  1111-1  commitment 1: 111,11                 (opening day)
//   101  2 Jan  1111-1  commitment 1: 500,00, commitment 8: 70,00
//   106  2 Jan  3333-3  commitment 121 part 1: 7,00
//   102 15 Jan  2222-2  commitment 2 part 2: 300,10
//   103 20 Jan  3333-3  commitment 120: 45,00, commitment 121: 60,50
//   104 31 Jan  (no cheque) commitment 3: 10,00
//   107  1 Feb  1111-1  commitment 9: 400,00
//   105  2 Feb  2222-2  commitment 2: 19,99
// Order 108 of 20 January (commitment 2: 5,55) was not paid.
const QString HealthYear = uR"(
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('01', '001', 'RECURSOS PRÓPRIOS', 'R');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('02', '001', 'PAB', 'V');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('03', '001', 'RESTOS A PAGAR', 'RP');
INSERT INTO CADCONV (VINGRUPO, VINCODIGO, NUMERO, NOME) VALUES ('02', '001', '015/2003', 'CONVÊNIO SUS - PAB');
INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'HOSPITAL SAO LUCAS LTDA');
INSERT INTO DESFOR (CODIF, NOME) VALUES (8, 'DROGARIA CENTRAL');
INSERT INTO DESFOR (CODIF, NOME) VALUES (9, 'CONSTRUTORA ALFA LTDA');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CFPRO, PROJATIV) VALUES (1, 'N', '165101', '10.301.0010.2010', '2010');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CFPRO, PROJATIV) VALUES (2, 'N', '165101', '12.361.0020.2020', '2020');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CFPRO, PROJATIV) VALUES (3, 'S', '321101', '10.301.0010.2011', '2011');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CFPRO, PROJATIV) VALUES (4, 'S', '321102', '04.122.0002.2005', '2005');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (1, NULL, 1, 1, 7, '2004-01-01', 2000, 'OR', '3.3.90.39.00', '0001/2004', '2004-01-01', '01', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (2, NULL, 2, 1, 8, '2004-01-05', 1000, 'ES', '3.3.90.30.00', '0002/2004', '2004-01-10', '02', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (3, NULL, 3, 1, 9, '2004-01-31 15:30:00', 250, NULL, '4.4.90.51.00', '0003/2004', NULL, NULL, NULL);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (4, NULL, 4, 1, 7, '2004-01-10', 5000, 'RD', '3.3.90.39.00', '0004/2004', NULL, '01', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (5, 4, 4, 1, 7, '2004-01-12', -50, 'OR', '3.3.90.39.00', '0004/2004', NULL, '01', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (6, NULL, 6, 1, 8, '2004-01-14', 300, 'OR', '3.3.90.30.00', '0006/2004', NULL, '03', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (7, 2, 2, 1, 8, '2004-01-20', -100, 'ES', '3.3.90.30.00', '0002/2004', NULL, '02', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (8, NULL, 8, 2, 9, '2004-01-15', 700, 'OR', '3.3.90.39.00', '0008/2004', '2004-01-02', '01', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (9, NULL, 9, 1, 7, '2004-02-01', 400, 'OR', '3.3.90.39.00', '0009/2004', '2004-02-01', '01', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (20, NULL, 120, 3, 7, '2003-11-20', 800, 'OR', '3.3.90.39.00', '0120/2003', '2003-12-01', '01', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VENCI, VINGRUPO, VINCODIGO)
    VALUES (21, NULL, 121, 4, 9, '2003-12-10', 900, 'OR', '4.4.90.51.00', '0121/2003', '2003-12-15', '01', '001');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (100, '2004-01-01', 'S');
INSERT INTO ORDPAGEMP VALUES (100, 1, 0, 111.11);
INSERT INTO CHEQORD VALUES (100, '1111-1', '900', 111.11);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (101, '2004-01-02', 'S');
INSERT INTO ORDPAGEMP VALUES (101, 1, 0, 500.00);
INSERT INTO ORDPAGEMP VALUES (101, 8, 0, 70.00);
INSERT INTO CHEQORD VALUES (101, '1111-1', '901', 570.00);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (106, '2004-01-02', 'S');
INSERT INTO ORDPAGEMP VALUES (106, 21, 1, 7.00);
INSERT INTO CHEQORD VALUES (106, '3333-3', '6', 7.00);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (102, '2004-01-15', 'S');
INSERT INTO ORDPAGEMP VALUES (102, 2, 2, 300.10);
INSERT INTO CHEQORD VALUES (102, '2222-2', '50', 300.10);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (103, '2004-01-20', 'S');
INSERT INTO ORDPAGEMP VALUES (103, 20, 0, 45.00);
INSERT INTO ORDPAGEMP VALUES (103, 21, 0, 60.50);
INSERT INTO CHEQORD VALUES (103, '3333-3', '7', 105.50);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (104, '2004-01-31', 'S');
INSERT INTO ORDPAGEMP VALUES (104, 3, 0, 10.00);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (107, '2004-02-01', 'S');
INSERT INTO ORDPAGEMP VALUES (107, 9, 0, 400.00);
INSERT INTO CHEQORD VALUES (107, '1111-1', '902', 400.00);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (105, '2004-02-02', 'S');
INSERT INTO ORDPAGEMP VALUES (105, 2, 0, 19.99);
INSERT INTO CHEQORD VALUES (105, '2222-2', '51', 19.99);
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (108, '2004-01-20', 'N');
INSERT INTO ORDPAGEMP VALUES (108, 2, 0, 5.55);
)"_s;

using Factory =
    std::function<std::unique_ptr<Amendment29Statement>(veror::StatementServices&, const veror::RunContext&)>;

template <class Form>
Factory factory()
{
    return [](veror::StatementServices& services, const veror::RunContext& context) {
        return std::make_unique<Form>(services, context);
    };
}

// The rows of a result table, their fields joined by " | " ("-" for a null).
std::vector<std::string> rowsOf(const core::Dataset& table, const QStringList& fields)
{
    std::vector<std::string> rows;
    for (int row = 0; row < table.totalRowCount(); ++row) {
        QStringList values;
        for (const QString& field : fields) {
            const core::Value& value = table.value(row, table.fieldIndex(field));
            values += value.isNull() ? u"-"_s : value.toString();
        }
        rows.push_back(values.join(u" | "_s).toStdString());
    }
    return rows;
}

class Amendment29 : public testing_support::SharedDatabaseSuite<Amendment29> {
protected:
    static void SetUpTestSuite() { open({HealthYear}, 2004); }

    // The printed lines of a statement of the month.
    static QStringList printed(const Factory& make, int month, const veror::RunContext& base = {})
    {
        veror::RunContext context = base;
        context.month = month;
        context.year = 2004;
        make(fixture->services(), context)->SpeedButton1Click();
        return fixture->printedLines();
    }
};

const QStringList PaymentColumns = {u"Dia"_s,   u"ORDPG"_s, u"NEMPG"_s,    u"NUMSUB"_s, u"CONTA"_s,
                                    u"DTPAG"_s, u"CATEC"_s, u"PROJATIV"_s, u"VAPAG"_s};

}  // namespace

// 02 SD lists the payments of allocations of function 10, restos a pagar included; 03
// SD every restos a pagar payment, whatever its function. January starts on the 2nd: the
// payment of 1 January is out, while 1 February belongs to February. Unpaid orders never
// count.
TEST_F(Amendment29, PaymentListsByMonthAndAllocation)
{
    struct Case {
        const char* name;
        Factory make;
        int month;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"02 SD January",
         factory<veror::TFrmAnexo02SD>(),
         1,
         {"2 | 101 | 1 | 0 | 1111-1 | 02/01/2004 | 3.3.90.39.00 | 2010 | 500.00",
          "15 | 102 | 2 | 2 | 2222-2 | 15/01/2004 | 3.3.90.30.00 | 2010 | 300.10",
          "20 | 103 | 120 | 0 | 3333-3 | 20/01/2004 | 3.3.90.39.00 | 2011 | 45.00",
          "31 | 104 | 3 | 0 | - | 31/01/2004 | 4.4.90.51.00 | 2010 | 10.00"}},
        {"02 SD February",
         factory<veror::TFrmAnexo02SD>(),
         2,
         {"1 | 107 | 9 | 0 | 1111-1 | 01/02/2004 | 3.3.90.39.00 | 2010 | 400.00",
          "2 | 105 | 2 | 0 | 2222-2 | 02/02/2004 | 3.3.90.30.00 | 2010 | 19.99"}},
        {"03 SD January",
         factory<veror::TFrmAnexo03SD>(),
         1,
         {"2 | 106 | 121 | 1 | 3333-3 | 02/01/2004 | 4.4.90.51.00 | 2005 | 7.00",
          "20 | 103 | 120 | 0 | 3333-3 | 20/01/2004 | 3.3.90.39.00 | 2011 | 45.00",
          "20 | 103 | 121 | 0 | 3333-3 | 20/01/2004 | 4.4.90.51.00 | 2005 | 60.50"}},
        {"03 SD February", factory<veror::TFrmAnexo03SD>(), 2, {}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Amendment29Statement> form = c.make(fixture->services(), fixture->context(c.month));
        form->compute();
        EXPECT_EQ(rowsOf(form->qrEmpenhos(), PaymentColumns), c.rows) << c.name;
    }
}

// The vínculo chosen in the window neither filters these lists nor replaces the entity.
TEST_F(Amendment29, Anexo02SDPrintsTheHealthPayments)
{
    veror::RunContext pab;
    pab.vinculo = {u"02"_s, u"001"_s};
    pab.groupName = u"PAB"_s;
    const QStringList lines = printed(factory<veror::TFrmAnexo02SD>(), 1, pab);
    const QString text = lines.join(u'\n');
    const auto has = [&](const QString& line) { return lines.contains(line); };
    EXPECT_TRUE(has(u"PREFEITURA MUNICIPAL DE TESTE | Janeiro/2004"_s)) << text.toStdString();
    EXPECT_TRUE(has(u"ESPECIFICAÇÃO DAS DESPESAS PAGAS - SAÚDE"_s));
    EXPECT_TRUE(has(u"E M P E N H O | Fonte dos | Data"_s));
    EXPECT_TRUE(has(u"ORD | PROCESSO | CREDOR | VALOR (R$)"_s));
    EXPECT_TRUE(has(u"No. | Elem.Desp. | Proj./Ativ. | Recursos | Pagamento"_s));
    EXPECT_TRUE(has(u"00101 | 0001/2004 | 1 | 3.3.90.39.00 | 2010 | 1111-1 | 02/01/2004 | HOSPITAL SAO LUCAS LTDA | "
                    u"500,00"_s));
    // A part of a commitment prints as "number/part".
    EXPECT_TRUE(
        has(u"00102 | 0002/2004 | 2/2 | 3.3.90.30.00 | 2010 | 2222-2 | 15/01/2004 | DROGARIA CENTRAL | 300,10"_s));
    // A restos a pagar payment of a health allocation is a health payment.
    EXPECT_TRUE(has(
        u"00103 | 0120/2003 | 120 | 3.3.90.39.00 | 2011 | 3333-3 | 20/01/2004 | HOSPITAL SAO LUCAS LTDA | 45,00"_s));
    // An order without cheque leaves the source of funds blank.
    EXPECT_TRUE(has(u"00104 | 0003/2004 | 3 | 4.4.90.51.00 | 2010 | 31/01/2004 | CONSTRUTORA ALFA LTDA | 10,00"_s));
    EXPECT_FALSE(text.contains(u"111,11"_s));  // 1 January
    EXPECT_FALSE(text.contains(u"70,00"_s));   // education
    // 500,00 + 300,10 + 45,00 + 10,00.
    EXPECT_TRUE(has(u"TOTAL GERAL | 855,10"_s));
    EXPECT_TRUE(has(u"Vila Teste"_s));
    EXPECT_TRUE(has(u"terça-feira, 5 de abril de 2016"_s));
    // The mayor at the left, the accountant at the right, no expense-ordering officer.
    EXPECT_TRUE(has(u"João Prefeito | Maria Contadora"_s));
    EXPECT_TRUE(has(u"Prefeito | Contadora"_s));
}

TEST_F(Amendment29, Anexo03SDPrintsEveryRestosAPagarPayment)
{
    const QStringList lines = printed(factory<veror::TFrmAnexo03SD>(), 1);
    const auto has = [&](const QString& line) { return lines.contains(line); };
    EXPECT_TRUE(has(u"ESPECIFICAÇÃO DOS RESTOS A PAGAR PAGOS  - SAÚDE"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(has(u"00106 | 0121/2003 | 121/1 | 4.4.90.51.00 | 2005 | 3333-3 | 02/01/2004 | CONSTRUTORA ALFA LTDA | "
                    u"7,00"_s));
    EXPECT_TRUE(has(
        u"00103 | 0120/2003 | 120 | 3.3.90.39.00 | 2011 | 3333-3 | 20/01/2004 | HOSPITAL SAO LUCAS LTDA | 45,00"_s));
    EXPECT_TRUE(
        has(u"00103 | 0121/2003 | 121 | 4.4.90.51.00 | 2005 | 3333-3 | 20/01/2004 | CONSTRUTORA ALFA LTDA | 60,50"_s));
    // 7,00 + 45,00 + 60,50.
    EXPECT_TRUE(has(u"TOTAL GERAL | 112,50"_s));
}

// The health commitments of the month by date and number. Out: the commitment of 1
// January, the reserve "RD" and the commitment adjusting it (whatever its own type), the
// commitment of a restos a pagar binding, the education one and February's. In: a
// commitment without type and without binding dated 31 January in the afternoon, and an
// annulment as a negative line of its own.
TEST_F(Amendment29, Anexo04SDListsTheHealthCommitments)
{
    const QStringList columns = {u"NEMPG"_s, u"DATAE"_s, u"CONVENIO"_s, u"CATEC"_s,   u"PROJATIV"_s,
                                 u"VENCI"_s, u"CODIF"_s, u"VADEM"_s,    u"PROCESSO"_s};
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1,
         {"2 | 05/01/2004 | CONVÊNIO SUS - PAB | 3.3.90.30.00 | 2010 | 10/01/2004 | 8 | 1000.00 | 0002/2004",
          "2 | 20/01/2004 | CONVÊNIO SUS - PAB | 3.3.90.30.00 | 2010 | - | 8 | -100.00 | 0002/2004",
          "3 | 31/01/2004 | - | 4.4.90.51.00 | 2010 | - | 9 | 250.00 | 0003/2004"}},
        {2, {"9 | 01/02/2004 | - | 3.3.90.39.00 | 2010 | 01/02/2004 | 7 | 400.00 | 0009/2004"}},
    };
    for (const auto& [month, rows] : cases) {
        veror::TFrmAnexo04SD form(fixture->services(), fixture->context(month));
        form.compute();
        EXPECT_EQ(rowsOf(form.qrEmpenhos(), columns), rows) << "month " << month;
    }
}

TEST_F(Amendment29, Anexo04SDPrintsAnEmptyAgreementWhenThereIsNone)
{
    const QStringList lines = printed(factory<veror::TFrmAnexo04SD>(), 1);
    const QString text = lines.join(u'\n');
    const auto has = [&](const QString& line) { return lines.contains(line); };
    EXPECT_TRUE(has(u"ESPECIFICAÇÃO DAS DESPESAS REALIZADAS COM RECURSOS DE CONVÊNIOS"_s)) << text.toStdString();
    EXPECT_TRUE(has(u"E M P E N H O"_s));
    EXPECT_TRUE(has(u"PROCESSO | Convenio | Data | CREDOR | VALOR (R$)"_s));
    EXPECT_TRUE(has(u"No. | Elem.Desp. | Proj./Ativ."_s));
    EXPECT_TRUE(has(u"0002/2004 | 2 | 3.3.90.30.00 | 2010 | CONVÊNIO SUS - PAB | 05/01/2004 | DROGARIA CENTRAL | "
                    u"1.000,00"_s));
    EXPECT_TRUE(has(u"0002/2004 | 2 | 3.3.90.30.00 | 2010 | CONVÊNIO SUS - PAB | 20/01/2004 | DROGARIA CENTRAL | "
                    u"-100,00"_s));
    EXPECT_TRUE(has(u"0003/2004 | 3 | 4.4.90.51.00 | 2010 | 31/01/2004 | CONSTRUTORA ALFA LTDA | 250,00"_s));
    EXPECT_FALSE(text.contains(u"5.000,00"_s));  // the reserve
    EXPECT_FALSE(text.contains(u"-50,00"_s));    // its adjustment
    EXPECT_FALSE(text.contains(u"300,00"_s));    // restos a pagar binding
    // 1.000,00 - 100,00 + 250,00.
    EXPECT_TRUE(has(u"TOTAL GERAL | 1.150,00"_s));
    EXPECT_TRUE(has(u"João Prefeito | Maria Contadora"_s));
}

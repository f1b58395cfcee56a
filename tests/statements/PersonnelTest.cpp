// Anexo 20: personnel expense committed and paid by organ, on a small municipality whose
// figures are worked out below.
#include "StatementTestSupport.h"

#include "general/TFrmAnexo20.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::TFrmAnexo20;

namespace {

// Organs 01001, 02001, 02002 and 02003 are named; 02009 is missing from the organ table.
// Personnel allocations (vínculo group/code):
//   F1 01001 3.1.90.11 (001/001)      F2 02001 3.1.90.13 (001/001)
//   F4 02002 no element, account 323601 (002/001)   F5 02002 3.1.90.11.10 (002/001)
//   F6 02003 3.1.90.04 (001/001), never moved       F7 02009 3.1.90.16 (001/001)
// F3 (02001, 3.3.90.30) is no personnel expense.
const QString Allocations = uR"(
INSERT INTO TABORGAO VALUES ('01', '001', 'CÂMARA MUNICIPAL');
INSERT INTO TABORGAO VALUES ('02', '001', 'GABINETE DO PREFEITO');
INSERT INTO TABORGAO VALUES ('02', '002', 'SECRETARIA DE EDUCAÇÃO');
INSERT INTO TABORGAO VALUES ('02', '003', 'SECRETARIA DE OBRAS');
INSERT INTO TABORGAO VALUES ('02', '004', 'SECRETARIA DE SAÚDE');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CATEC, PODER, ORGAO, VINGRUPO, VINCODIGO) VALUES (1, 'N', '331901', '3.1.90.11.00', '01', '001', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CATEC, PODER, ORGAO, VINGRUPO, VINCODIGO) VALUES (2, 'N', '331901', '3.1.90.13.00', '02', '001', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CATEC, PODER, ORGAO, VINGRUPO, VINCODIGO) VALUES (3, 'N', '333903', '3.3.90.30.00', '02', '001', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CATEC, PODER, ORGAO, VINGRUPO, VINCODIGO) VALUES (4, 'S', '323601', NULL, '02', '002', '002', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CATEC, PODER, ORGAO, VINGRUPO, VINCODIGO) VALUES (5, 'N', '331901', '3.1.90.11.10', '02', '002', '002', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CATEC, PODER, ORGAO, VINGRUPO, VINCODIGO) VALUES (6, 'N', '331901', '3.1.90.04.00', '02', '003', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CATEC, PODER, ORGAO, VINGRUPO, VINCODIGO) VALUES (7, 'N', '331901', '3.1.90.16.00', '02', '009', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CATEC, PODER, ORGAO, VINGRUPO, VINCODIGO) VALUES (8, 'N', '333903', '3.3.90.39.00', '02', '004', '001', '001');
)"_s;

// Commitments (PKEMPA: the commitment adjusted):
//   1 F1 01/01  500,00        2 F1 10/02 1.000,00     3 F1 05/03 2.000,00
//   4 F1 20/03 -300,00 annuls 3
//   5 F2 31/03 15:30 400,00 without type
//   6 F2 10/03 700,00 reserve "RD"; 7 F2 15/03 -200,00 adjusts the reserve 6
//   8 F3 10/03 900,00 (no personnel)
//   9 F4 12/03 150,00 (002/001)      10 F5 01/04 800,00 (April)
//   11 F5 02/03 250,00 committed under vínculo 001/001 on an allocation of 002/001
//   12 F7 08/03 100,00
const QString Commitments = uR"(
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (1, NULL, 1, 1, '2016-01-01', 500.00, 'OR', '001', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (2, NULL, 1, 1, '2016-02-10', 1000.00, 'OR', '001', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (3, NULL, 1, 1, '2016-03-05', 2000.00, 'OR', '001', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (4, 3, 1, 1, '2016-03-20', -300.00, 'OR', '001', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (5, NULL, 2, 1, '2016-03-31 15:30:00', 400.00, NULL, '001', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (6, NULL, 2, 1, '2016-03-10', 700.00, 'RD', '001', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (7, 6, 2, 1, '2016-03-15', -200.00, 'OR', '001', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (8, NULL, 3, 1, '2016-03-10', 900.00, 'OR', '001', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (9, NULL, 4, 1, '2016-03-12', 150.00, 'OR', '002', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (10, NULL, 5, 1, '2016-04-01', 800.00, 'OR', '002', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (11, NULL, 5, 1, '2016-03-02', 250.00, 'GL', '001', '001');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, VINGRUPO, VINCODIGO) VALUES (12, NULL, 7, 1, '2016-03-08', 100.00, 'OR', '001', '001');
)"_s;

// Payment orders: 1 on 01/01 pays 500,00 of commitment 1; 2 on 15/02 pays 1.000,00 of 2;
// 3 on 25/03 pays 1.500,00 of 3, 100,00 of the reserve 6, 150,00 of 9 and 250,00 of 11;
// 4 on 28/03 is not confirmed (COMP "N"); 5 on 02/04 pays 800,00 of 10.
const QString Payments = uR"(
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2016-01-01', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '2016-02-15', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (3, '2016-03-25', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (4, '2016-03-28', 'N');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (5, '2016-04-02', 'S');
INSERT INTO ORDPAGEMP VALUES (1, 1, 0, 500.00);
INSERT INTO ORDPAGEMP VALUES (2, 2, 0, 1000.00);
INSERT INTO ORDPAGEMP VALUES (3, 3, 0, 1500.00);
INSERT INTO ORDPAGEMP VALUES (3, 6, 0, 100.00);
INSERT INTO ORDPAGEMP VALUES (3, 9, 0, 150.00);
INSERT INTO ORDPAGEMP VALUES (3, 11, 0, 250.00);
INSERT INTO ORDPAGEMP VALUES (4, 5, 0, 400.00);
INSERT INTO ORDPAGEMP VALUES (5, 10, 0, 800.00);
)"_s;

// "PODERORGAO committed/committed to date/paid/paid to date" per organ, "-" for an empty
// cell; the paid to date column is read twice, as the statement reads it.
QStringList organs(const core::Dataset& table)
{
    const auto amount = [&](int row, const char16_t* field) {
        const core::Value& value = table.value(row, table.fieldIndex(QStringView(field)));
        return value.isNull() ? u"-"_s : value.toDecimal().toString();
    };
    QStringList result;
    for (int row = 0; row < table.totalRowCount(); ++row) {
        const QString organ = table.value(row, table.fieldIndex(u"PODER")).toString()
            + table.value(row, table.fieldIndex(u"ORGAO")).toString();
        const QString paidToDate = amount(row, u"PagoAcu");
        EXPECT_EQ(amount(row, u"TotPagoAcu"), paidToDate) << organ.toStdString();
        result += organ + u' ' + amount(row, u"Empenhado") + u'/' + amount(row, u"EmpenhadoAcu") + u'/'
            + amount(row, u"TotPago") + u'/' + paidToDate;
    }
    return result;
}

class Personnel : public testing_support::SharedDatabaseSuite<Personnel> {
protected:
    static void SetUpTestSuite() { open({Allocations, Commitments, Payments}); }

    static veror::RunContext context(int month, const QString& grupo = {})
    {
        veror::RunContext context = fixture->context(month);
        context.vinculo.grupo = grupo;
        return context;
    }

    static QStringList computed(const veror::RunContext& run)
    {
        TFrmAnexo20 form(fixture->services(), run);
        form.compute();
        return organs(form.qrAnalitico());
    }
};

}  // namespace

// Committed in March:
//   01001: 2.000,00 - 300,00 (its annulment) = 1.700,00; to date + 500,00 (1 January)
//          + 1.000,00 (February) = 3.200,00.
//   02001: 400,00 committed without type on the last afternoon; the reserve 6 and its
//          adjustment 7 count nowhere.
//   02002: 150,00 (account 3236) + 250,00 = 400,00; April's 800,00 stays out.
//   02003: nothing: every cell empty.   02009: 100,00, though the organ has no name.
//   02004 has no personnel allocation and is not listed; F3's 900,00 is no personnel.
// Paid in March: 01001 1.500,00 (to date + 500,00 + 1.000,00 = 3.000,00); 02001
//   100,00 paid on the reserve (payments are not filtered by type); 02002 150,00 +
//   250,00 = 400,00. The unconfirmed order 4 and April's order 5 stay out.
TEST_F(Personnel, CommittedAndPaidByOrgan)
{
    EXPECT_EQ(computed(context(3)),
              (QStringList{
                  u"01001 1700.00/3200.00/1500.00/3000.00"_s,
                  u"02001 400.00/400.00/100.00/100.00"_s,
                  u"02002 400.00/400.00/400.00/400.00"_s,
                  u"02003 -/-/-/-"_s,
                  u"02009 100.00/100.00/-/-"_s,
              }));
}

// January starts on the 2nd: what was committed and paid on 1 January counts only in the
// columns up to the month.
TEST_F(Personnel, JanuaryLeavesTheFirstDayToTheYearColumns)
{
    EXPECT_EQ(computed(context(1)),
              (QStringList{
                  u"01001 -/500.00/-/500.00"_s,
                  u"02001 -/-/-/-"_s,
                  u"02002 -/-/-/-"_s,
                  u"02003 -/-/-/-"_s,
                  u"02009 -/-/-/-"_s,
              }));
}

// A vínculo restricts each table by its own binding: the organ list by the allocations',
// the commitments and the payments by the commitments'.
TEST_F(Personnel, VinculoRestrictsEachTableByItsOwnBinding)
{
    // Group 002: only organ 02002 has allocations of it; commitment 11 (001/001) and its
    // payment leave it, commitment 9 and its payment stay.
    EXPECT_EQ(computed(context(3, u"002"_s)), QStringList{u"02002 150.00/150.00/150.00/150.00"_s});
    // Group 001: organ 02002 is not listed, although commitment 11 of that group was
    // made on one of its allocations.
    EXPECT_EQ(computed(context(3, u" 001 "_s)),
              (QStringList{
                  u"01001 1700.00/3200.00/1500.00/3000.00"_s,
                  u"02001 400.00/400.00/100.00/100.00"_s,
                  u"02003 -/-/-/-"_s,
                  u"02009 100.00/100.00/-/-"_s,
              }));
}

TEST_F(Personnel, Printed)
{
    veror::RunContext run = context(3);
    run.observation = u"Esta observação não aparece neste anexo."_s;
    TFrmAnexo20 form(fixture->services(), run);
    form.SpeedButton1Click();

    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO TC-20"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"QUADRO DEMONSTRATIVO DA DESPESA COM PESSOAL"_s));
    // The organ's heading stands over both heading lines of the amounts.
    EXPECT_TRUE(printed.contains(u"EMPENHADO / CONTABILIZADO | P A G O"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u" O R G Ã O"_s));
    EXPECT_TRUE(printed.contains(u"NO MÊS | ATÉ O MÊS | NO MÊS | ATÉ O MÊS"_s));
    EXPECT_TRUE(printed.contains(u"01001 | CÂMARA MUNICIPAL | 1.700,00 | 3.200,00 | 1.500,00 | 3.000,00"_s));
    EXPECT_TRUE(printed.contains(u"02001 | GABINETE DO PREFEITO | 400,00 | 400,00 | 100,00 | 100,00"_s));
    EXPECT_TRUE(printed.contains(u"02002 | SECRETARIA DE EDUCAÇÃO | 400,00 | 400,00 | 400,00 | 400,00"_s));
    // Without movement: the organ with empty cells.
    EXPECT_TRUE(printed.contains(u"02003 | SECRETARIA DE OBRAS"_s));
    EXPECT_TRUE(printed.contains(u"02009 | 100,00 | 100,00"_s));
    // 1.700 + 400 + 400 + 100; 3.200 + 400 + 400 + 100; 1.500 + 100 + 400; 3.000 + 100 + 400.
    EXPECT_TRUE(printed.contains(u"TOTAL GERAL | 2.600,00 | 4.100,00 | 2.000,00 | 3.500,00"_s));
    EXPECT_TRUE(printed.contains(u"Vila Teste"_s));
    EXPECT_TRUE(printed.contains(u"terça-feira, 5 de abril de 2016"_s));
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s));
    EXPECT_TRUE(printed.contains(u"Prefeito | Contadora"_s));
    EXPECT_FALSE(all.contains(u"Esta observação"_s));
}

// No personnel allocation of the vínculo: header, the "no data" line, zero totals and signatures.
TEST_F(Personnel, NoPersonnelAllocationPrintsZeroTotals)
{
    TFrmAnexo20 form(fixture->services(), context(3, u"9"_s));
    form.SpeedButton1Click();
    const QStringList printed = fixture->printedLines();
    EXPECT_TRUE(printed.contains(u"TOTAL GERAL | 0,00 | 0,00 | 0,00 | 0,00"_s)) << printed.join(u'\n').toStdString();
    EXPECT_FALSE(printed.join(u'\n').contains(u"CÂMARA"_s));
}

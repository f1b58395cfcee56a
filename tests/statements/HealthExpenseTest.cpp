// The health expense statements (IN 14 annexes XIII, XIII A, XIV, XV and XVI) on one small
// municipality whose figures are worked out in the comments.
#include "StatementTestSupport.h"

#include "health/HiddenColumns.h"
#include "health/TFrmSaude13_2005.h"
#include "health/TFrmSaude13_2005A.h"
#include "health/TFrmSaude14_2005.h"
#include "health/TFrmSaude15_2005.h"
#include "health/TFrmSaude16_2005.h"
#include "report/LayoutFile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Year %1. Vínculos: 002/001 and 002/002 own health resources ("R"), 002/050 PAB ("V").
// Bank accounts: SA1 (600,00) and SA2 (900,00) health accounts of 002/001, PAB1 a health
// account of the PAB, LV1 a free account without type.
// Allocations (unit 02.005.01):
//   F1 10.301.0010.2010.0001 / 3.3.90.30.00   F2 10.302.0010.2011.0001 / 3.3.90.39.00
//   F3 10.305.0010.2012.0001 without activity  F4 restos a pagar ("321101")
//   F5 education                               F7 employer contributions ("323601") of F1's
//   F8 10.301.0010.2010.0002 on vínculo 002/002 classification
// Commitments of the year:
//   1 F1 Hospital 1.000,00 on 05/03, liquidated 10/03, paid 600,00 on 12/03 from SA1 and
//     400,00 on 20/03 split 250,00 SA1 + 150,00 PAB1;
//   2 F1 500,00 in January, paid on 10/02;   3 and 4 F1 reserves ("RD") 200,00 on 02/03 and
//   100,00 on 15/02;   5 F2 Hospital 80,00 in February, liquidated, not paid;
//   6 F5 999,00 paid in March;   7 F7 300,00 on 08/03 paid on 25/03 from SA2;
//   12 F1 Hospital 1.000,00 in June, unpaid;  13 F1 Farmácia 700,00, 100,00 paid in August;
//   14 F1 Clínica 120,00 without type, unpaid;  15 F8 Clínica 250,00, unpaid.
// Restos a pagar (F4, taken up on 1 January), paid in March:
//   8 Hospital 1501 (10.301..., 2.000,00): 700,00 on 15/03 from SA1;
//   9 Farmácia 1502 (10.122..., 1.200,00): part 1 400,00 on 16/03 from SA2, part 2 300,00
//     on 18/03 from LV1;
//   10 Hospital 1503 (10.301..., 900,00): 250,00 on 17/03 from LV1.
QString healthData(int year)
{
    return uR"(
    INSERT INTO TABUNIDADE VALUES ('02', '005', '01', '0200501', 'FUNDO MUNICIPAL DE SAUDE');
    INSERT INTO DESFOR VALUES (7, 'HOSPITAL A', '33.333.333/0001-33');
    INSERT INTO DESFOR VALUES (8, 'FARMACIA B', '44.444.444/0001-44');
    INSERT INTO DESFOR VALUES (9, 'CLINICA C', '555.555.555-55');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('002', '001', 'SAUDE PROPRIA', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('002', '002', 'SAUDE OUTROS', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('002', '050', 'PAB', 'V');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '001', 'LIVRE', 'R');
    INSERT INTO DESCON (CONTA, RECUR, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO)
        VALUES ('SA1', 'SAUDE 15%', '001', '0001', 600.00, 'SA', '002', '001');
    INSERT INTO DESCON (CONTA, RECUR, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO)
        VALUES ('SA2', 'SAUDE 15% B', '104', '0002', 900.00, 'SA', '002', '001');
    INSERT INTO DESCON (CONTA, RECUR, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO)
        VALUES ('PAB1', 'PAB FIXO', '001', '0001', 50.00, 'SA', '002', '050');
    INSERT INTO DESCON (CONTA, RECUR, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO)
        VALUES ('LV1', 'LIVRE', '001', '0001', 5000.00, NULL, '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, SUBFUNCAO, TIPO, CFPRO, CATEC, PODER, ORGAO, UNIDADE,
                        VINGRUPO, VINCODIGO)
        VALUES (1, 'N', '333900', '10', '301', 'SD', '10.301.0010.2010.0001', '3.3.90.30.00', '02', '005', '01',
                '002', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, SUBFUNCAO, TIPO, CFPRO, CATEC, PODER, ORGAO, UNIDADE,
                        VINGRUPO, VINCODIGO)
        VALUES (2, 'N', '333900', '10', '302', 'SD', '10.302.0010.2011.0001', '3.3.90.39.00', '02', '005', '01',
                '002', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, SUBFUNCAO, TIPO, CFPRO, CATEC, PODER, ORGAO, UNIDADE,
                        VINGRUPO, VINCODIGO)
        VALUES (3, 'N', '333900', '10', '305', 'SD', '10.305.0010.2012.0001', '3.3.90.36.00', '02', '005', '01',
                '002', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, TIPO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (4, 'S', '321101', '10', 'SD', '02', '005', '01', '002', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, SUBFUNCAO, TIPO, CFPRO, CATEC, VINGRUPO, VINCODIGO)
        VALUES (5, 'N', '333900', '12', '361', 'EF', '12.361.0005.2002.0001', '3.3.90.30.00', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, SUBFUNCAO, TIPO, CFPRO, CATEC, PODER, ORGAO, UNIDADE,
                        VINGRUPO, VINCODIGO)
        VALUES (7, 'S', '323601', '10', '301', 'SD', '10.301.0010.2010.0001', '3.1.90.13.00', '02', '005', '01',
                '002', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, FUNCAO, SUBFUNCAO, TIPO, CFPRO, CATEC, PODER, ORGAO, UNIDADE,
                        VINGRUPO, VINCODIGO)
        VALUES (8, 'N', '333900', '10', '301', 'SD', '10.301.0010.2010.0002', '3.3.90.30.00', '02', '005', '01',
                '002', '002');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (1, 11, 1, 7, '%1-03-05', 1000.00, 'OR', 'SD', '10/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (2, 12, 1, 7, '%1-01-20', 500.00, 'OR', 'SD', '11/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (3, 13, 1, 7, '%1-03-02 14:30:00', 200.00, 'RD', 'SD', '12/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (4, 14, 1, 7, '%1-02-15', 100.00, 'RD', 'SD', '13/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (5, 15, 2, 7, '%1-02-03', 80.00, 'OR', 'SD', '14/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (6, 16, 5, 8, '%1-03-05', 999.00, 'OR', 'EF', '15/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (7, 17, 7, 7, '%1-03-08', 300.00, 'OR', 'SD', '17/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (12, 21, 1, 7, '%1-06-10', 1000.00, 'OR', 'SD', '30/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (13, 22, 1, 8, '%1-07-10', 700.00, 'OR', 'SD', '31/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (14, 23, 1, 9, '%1-07-11', 120.00, NULL, 'SD', '32/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, VINGRUPO, VINCODIGO)
        VALUES (15, 25, 8, 9, '%1-07-12', 250.00, 'OR', 'SD', '33/%1', '002', '002');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, CFPRO_ANT, CATEC_ANT,
                        VINGRUPO, VINCODIGO)
        VALUES (8, 1501, 4, 7, '%1-01-01', 2000.00, 'OR', 'SD', '90/%2', '10.301.0010.2010.0001', '3.3.90.30.00',
                '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, CFPRO_ANT, CATEC_ANT,
                        VINGRUPO, VINCODIGO)
        VALUES (9, 1502, 4, 8, '%1-01-01', 1200.00, 'OR', 'SD', '91/%2', '10.122.0010.2013.0001', '3.3.90.30.00',
                '002', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, PROC, CFPRO_ANT, CATEC_ANT,
                        VINGRUPO, VINCODIGO)
        VALUES (10, 1503, 4, 7, '%1-01-01', 900.00, 'OR', 'SD', '92/%2', '10.301.0010.2010.0001', '3.3.90.39.00',
                '002', '001');
    INSERT INTO LIQUIDACAO VALUES (1, 1, 0, '%1-03-10', 1000.00);
    INSERT INTO LIQUIDACAO VALUES (2, 2, 0, '%1-01-25', 500.00);
    INSERT INTO LIQUIDACAO VALUES (3, 5, 0, '%1-02-04', 80.00);
    INSERT INTO LIQUIDACAO VALUES (4, 6, 0, '%1-03-06', 999.00);
    INSERT INTO LIQUIDACAO VALUES (5, 7, 0, '%1-03-09', 300.00);
    INSERT INTO LIQUIDACAO VALUES (6, 13, 0, '%1-07-20', 700.00);
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '%1-03-12', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '%1-03-20', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (3, '%1-02-10', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (4, '%1-03-25', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (5, '%1-03-07', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (6, '%1-08-01', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (8, '%1-03-15', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (9, '%1-03-16', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (10, '%1-03-18', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (11, '%1-03-17', 'S');
    INSERT INTO ORDPAGEMP VALUES (1, 1, 0, 600.00);
    INSERT INTO ORDPAGEMP VALUES (2, 1, 0, 400.00);
    INSERT INTO ORDPAGEMP VALUES (3, 2, 0, 500.00);
    INSERT INTO ORDPAGEMP VALUES (4, 7, 0, 300.00);
    INSERT INTO ORDPAGEMP VALUES (5, 6, 0, 999.00);
    INSERT INTO ORDPAGEMP VALUES (6, 13, 0, 100.00);
    INSERT INTO ORDPAGEMP VALUES (8, 8, 0, 700.00);
    INSERT INTO ORDPAGEMP VALUES (9, 9, 1, 400.00);
    INSERT INTO ORDPAGEMP VALUES (10, 9, 2, 300.00);
    INSERT INTO ORDPAGEMP VALUES (11, 10, 0, 250.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'SA1', 11, '%1-03-12', 600.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 1, 0, 'SA1', 11, '%1-03-20', 250.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 1, 0, 'PAB1', 11, '%1-03-20', 150.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (3, 2, 0, 'SA1', 12, '%1-02-10', 500.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (4, 7, 0, 'SA2', 17, '%1-03-25', 300.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (5, 6, 0, 'LV1', 16, '%1-03-07', 999.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (6, 13, 0, 'SA1', 22, '%1-08-01', 100.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (8, 8, 0, 'SA1', 1501, '%1-03-15', 700.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (9, 9, 1, 'SA2', 1502, '%1-03-16', 400.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (10, 9, 2, 'LV1', 1502, '%1-03-18', 300.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (11, 10, 0, 'LV1', 1503, '%1-03-17', 250.00);
)"_s.arg(year)
        .arg(year - 1);
}

template <class Form>
QStringList print(testing_support::StatementFixture& fixture, const veror::RunContext& context)
{
    Form form(fixture.services(), context);
    form.SpeedButton1Click();
    return fixture.printedLines();
}

// The printed lines from the first one starting with `first` to the one starting with
// `last`, inclusive.
QStringList listing(const QStringList& printed, const QString& first, const QString& last)
{
    qsizetype from = -1, to = -1;
    for (qsizetype i = 0; i < printed.size(); ++i) {
        if (from < 0 && printed[i].startsWith(first))
            from = i;
        if (from >= 0 && printed[i].startsWith(last)) {
            to = i;
            break;
        }
    }
    return from < 0 || to < 0 ? printed : printed.mid(from, to - from + 1);
}

// The texts printed on the grey bars of the last report, line by line.
QStringList shadedLines(const testing_support::StatementFixture& fixture)
{
    QStringList lines;
    for (const report::Page& page : fixture.sink.delivered.back().pages)
        for (const report::DrawItem& bar : page.items) {
            if (bar.kind != report::DrawItem::Kind::Rectangle || !bar.fill.isValid())
                continue;
            QStringList texts;
            for (const report::DrawItem& item : page.items)
                if (item.kind == report::DrawItem::Kind::Text && !item.text.isEmpty()
                    && bar.rect.contains(item.rect.center()))
                    texts += item.text;
            lines += texts.join(u" | "_s);
        }
    return lines;
}

class HealthExpense : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        year2016 = new testing_support::StatementFixture(2016);
        year2016->run(healthData(2016));
    }
    static void TearDownTestSuite()
    {
        delete year2016;
        year2016 = nullptr;
    }

    static testing_support::StatementFixture* year2016;
};

testing_support::StatementFixture* HealthExpense::year2016 = nullptr;

const QString F1 = u"10.301.0010.2010.0001 | 3.3.90.30.00 | "_s;

}  // namespace

// March: F1 committed 1.000,00 + the reserve of 200,00 (stamped 14:30 on 02/03) less that
// reserve = 1.000,00; in the year 1.000 + 500 + 200 + 100 - 300 = 1.500,00; liquidated and
// paid 1.000,00 / 1.500,00; then its payments of the month by account and date, PAB1's
// too. F7 (employer contributions) prints under "EXTRA"; its payment is matched on that
// element, so no payment row follows it. F2 has no movement in March: a shaded row with
// its year figures and no payment rows. F3 (nothing in the year) and F5 (education) are
// absent. The paid-in-month total counts the payment rows only: 150 + 600 + 250 =
// 1.000,00, not the 1.300,00 of the shaded rows.
TEST_F(HealthExpense, Anexo13ClassificationsShadedWithTheirPaymentsOfTheMonth)
{
    veror::TFrmSaude13_2005 form(year2016->services(), year2016->context(3));
    form.SpeedButton1Click();
    EXPECT_EQ(form.totalPagoMes(), core::Decimal(100000, 2));
    const QStringList printed = year2016->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO XIII"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s));
    EXPECT_TRUE(printed.contains(u"I. ESPECIFICAÇÃO DAS DESPESAS PAGAS"_s));
    const QStringList classifications = {
        F1 + u"1.000,00 | 1.500,00 | 1.000,00 | 1.500,00 | 1.000,00 | 1.500,00"_s,
        u"10.301.0010.2010.0001 | EXTRA | 300,00 | 300,00 | 300,00 | 300,00 | 300,00 | 300,00"_s,
        u"10.302.0010.2011.0001 | 3.3.90.39.00 | 0,00 | 80,00 | 0,00 | 80,00 | 0,00 | 0,00"_s,
    };
    EXPECT_EQ(
        listing(printed, u"10.30"_s, u"TOTAIS"_s),
        (QStringList{classifications[0], F1 + u"PAB1 | 20/03/2016 | 150,00"_s, F1 + u"SA1 | 12/03/2016 | 600,00"_s,
                     F1 + u"SA1 | 20/03/2016 | 250,00"_s, classifications[1], classifications[2],
                     u"TOTAIS | 1.300,00 | 1.880,00 | 1.300,00 | 1.880,00 | 1.000,00 | 1.800,00"_s}))
        << all.toStdString();
    EXPECT_EQ(shadedLines(*year2016), classifications);
}

// The payments of March of function 10 whose allocation and account both belong to own
// resources: F1's from SA1 (the 150,00 from the PAB's account stays out) and F7's, under
// "EXTRA"; the education payment stays out. 600 + 250 + 300 = 1.150,00.
TEST_F(HealthExpense, Anexo13APaymentsOfOwnResources)
{
    const QStringList printed = print<veror::TFrmSaude13_2005A>(*year2016, year2016->context(3));
    EXPECT_TRUE(printed.join(u'\n').contains(u"ANEXO XIII A"_s));
    EXPECT_EQ(
        listing(printed, u"10/2016"_s, u"TOTAIS"_s),
        (QStringList{u"10/2016 | "_s + F1 + u"SA1 | 12/03/2016 | 600,00"_s,
                     u"10/2016 | "_s + F1 + u"SA1 | 20/03/2016 | 250,00"_s,
                     u"17/2016 | 10.301.0010.2010.0001 | EXTRA | SA2 | 25/03/2016 | 300,00"_s, u"TOTAIS | 1.150,00"_s}))
        << printed.join(u'\n').toStdString();
}

// The same restos a pagar: paid from a health account it is in Anexo 14 (1501 from SA1,
// part 1 of 1502 from SA2); from another account it is in Anexo 15 only when its
// classification of origin is 10.12 or 10.13 (part 2 of 1502, from LV1, an account
// without type), so 1503 (10.301, from LV1) is in neither. From 2006 the resource column
// is not printed.
TEST_F(HealthExpense, RestosPaidFromAHealthAccountIn14FromAnotherIn15)
{
    EXPECT_EQ(
        listing(print<veror::TFrmSaude14_2005>(*year2016, year2016->context(3)), u"90/2015"_s, u"TOTAL PAGO"_s),
        (QStringList{u"90/2015 | HOSPITAL A | 1501 | 10.301.0010.2010.0001 | 15/03/2016 | SA1 | 2.000,00 | 700,00"_s,
                     u"91/2015 | FARMACIA B | 1502/1 | 10.122.0010.2013.0001 | 16/03/2016 | SA2 | 1.200,00 | 400,00"_s,
                     u"TOTAL PAGO | 1.100,00"_s}));
    const QStringList anexo15 = print<veror::TFrmSaude15_2005>(*year2016, year2016->context(3));
    EXPECT_TRUE(anexo15.join(u'\n').contains(u"ANEXO XV"_s));
    EXPECT_EQ(
        listing(anexo15, u"91/2015"_s, u"TOTAL PAGO"_s),
        (QStringList{u"91/2015 | FARMACIA B | 1502/2 | 10.122.0010.2013.0001 | 18/03/2016 | LV1 | 1.200,00 | 300,00"_s,
                     u"TOTAL PAGO | 300,00"_s}))
        << anexo15.join(u'\n').toStdString();
}

// Restos a pagar at 31/12 placed on the accounts of vínculo 002/001 (SA1 600,00, SA2
// 900,00), in grouping order (classification, creditor code, commitment):
//   21 Hospital 1.000,00: SA1's 600,00 and 400,00 of SA2, split ("*"); SA2 keeps 500,00;
//   22 Farmácia 700,00 - 100,00 = 600,00: SA2's 500,00 ("*"), 100,00 on no account;
//   23 Clínica 120,00, a commitment without type: on no account;
//   15 Hospital (F2) 80,00: on no account.
// Vínculo 002/002 has no account: 25 Clínica 250,00 on no account. Reserves, paid
// commitments and the restos a pagar of earlier years are not listed.
// Printed by creditor and commitment; from 2006 without resource and date.
TEST_F(HealthExpense, Anexo16SpreadsEachCommitmentOverTheAccountsOfItsVinculo)
{
    const QString unit = u" | 10.301.0010.2010.0001 | "_s;
    const QStringList printed = print<veror::TFrmSaude16_2005>(*year2016, year2016->context(12));
    EXPECT_EQ(listing(printed, u"32/2016"_s, u"TOTAL INSCRITO"_s),
              (QStringList{u"32/2016 | CLINICA C | 23/2016-"_s + unit + u"120,00"_s,
                           u"33/2016 | CLINICA C | 25/2016-OR | 10.301.0010.2010.0002 | 250,00"_s,
                           u"31/2016 | FARMACIA B | 22/2016-OR*"_s + unit + u"SA2 | 500,00"_s,
                           u"31/2016 | FARMACIA B | 22/2016-OR*"_s + unit + u"100,00"_s,
                           u"14/2016 | HOSPITAL A | 15/2016-OR | 10.302.0010.2011.0001 | 80,00"_s,
                           u"30/2016 | HOSPITAL A | 21/2016-OR*"_s + unit + u"SA1 | 600,00"_s,
                           u"30/2016 | HOSPITAL A | 21/2016-OR*"_s + unit + u"SA2 | 400,00"_s,
                           u"TOTAL INSCRITO | 2.050,00"_s}))
        << printed.join(u'\n').toStdString();
}

// A vínculo code without a group keeps the commitments of that code, every line of them.
TEST_F(HealthExpense, Anexo16WithACodeAndNoGroup)
{
    veror::RunContext context = year2016->context(12);
    context.vinculo.codigo = u"002 "_s;
    EXPECT_EQ(listing(print<veror::TFrmSaude16_2005>(*year2016, context), u"33/2016"_s, u"TOTAL INSCRITO"_s),
              (QStringList{u"33/2016 | CLINICA C | 25/2016-OR | 10.301.0010.2010.0002 | 250,00"_s,
                           u"TOTAL INSCRITO | 250,00"_s}));
}

// Up to 2005 the court still asks for the resource of the account paid from (14 and 15)
// and for the resource and date of each commitment (16).
TEST(HealthExpenseUpTo2005, ResourceAndDateColumnsPrint)
{
    testing_support::StatementFixture fixture(2005);
    fixture.run(healthData(2005));
    EXPECT_EQ(listing(print<veror::TFrmSaude14_2005>(fixture, fixture.context(3)), u"90/2004"_s, u"TOTAL PAGO"_s),
              (QStringList{u"90/2004 | HOSPITAL A | 1501 | 10.301.0010.2010.0001 | SAUDE 15% | 15/03/2005 | SA1 | "
                           u"2.000,00 | 700,00"_s,
                           u"91/2004 | FARMACIA B | 1502/1 | 10.122.0010.2013.0001 | SAUDE 15% B | 16/03/2005 | SA2 | "
                           u"1.200,00 | 400,00"_s,
                           u"TOTAL PAGO | 1.100,00"_s}));
    const QStringList anexo16 = print<veror::TFrmSaude16_2005>(fixture, fixture.context(12));
    EXPECT_TRUE(anexo16.contains(
        u"30/2005 | HOSPITAL A | 21/2005-OR* | 10.301.0010.2010.0001 | SAUDE PROPRIA | 10/06/2005 | SA1 | 600,00"_s))
        << anexo16.join(u'\n').toStdString();
    EXPECT_TRUE(anexo16.contains(u"33/2005 | CLINICA C | 25/2005-OR | 10.301.0010.2010.0002 | SAUDE OUTROS | "
                                 u"12/07/2005 | 250,00"_s));
}

// No health payment in January: the statement still prints its frame, with the "no
// data" line where the payments would be, and its signatures.
TEST_F(HealthExpense, MonthWithoutPaymentsPrintsTheFrameWithTheNoDataLine)
{
    const QStringList printed = print<veror::TFrmSaude13_2005A>(*year2016, year2016->context(1));
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Janeiro/2016"_s)) << all.toStdString();
    const auto noData = printed.indexOf(u"Não há dados para imprimir."_s);
    ASSERT_GT(noData, 0) << all.toStdString();
    EXPECT_TRUE(all.contains(u"Maria Contadora"_s) && all.contains(u"João Prefeito"_s)) << all.toStdString();
}

namespace {

const report::Element* elementNamed(const report::ReportLayout& layout, const QString& name)
{
    for (const report::Band& band : layout.bands)
        for (const report::Element& e : band.elements)
            if (e.name == name)
                return &e;
    return nullptr;
}

}  // namespace

// A column left out closes up: the column before it takes its width, its heading centred
// over the new width and its rule where the hidden column's right rule was; nothing of
// the hidden column prints, and the column after it stays where it was.
TEST(ClosedUpColumns, ColumnBeforeTakesTheWidth)
{
    const QByteArray json = R"({ "format": "veror-layout", "formatVersion": 1, "pipeline": "p",
      "tables": { "t": { "columns": [
        { "heading": ["Funcional", "Programática"], "width": 32, "field": "CFPRO" },
        { "heading": "Fonte", "width": 40, "field": "recur" },
        { "heading": "Valor", "width": 27, "field": "VAPAG", "money": true } ] } },
      "bands": [
        { "band": "pageHeader", "height": 8, "blocks": [ { "block": "tableHeadings", "table": "t" } ] },
        { "band": "detail", "height": 4, "blocks": [ { "block": "tableRow", "table": "t" } ] } ] })";
    report::ReportLayout layout = report::LayoutFile::parse(json, u"t.json"_s);
    veror::closeUpColumns(layout, {u"recur"_s});

    EXPECT_EQ(elementNamed(layout, u"recur"_s), nullptr);
    const report::Element* cfpro = elementNamed(layout, u"CFPRO"_s);
    ASSERT_NE(cfpro, nullptr);
    EXPECT_DOUBLE_EQ(cfpro->x + cfpro->width, 72 - 0.5);
    EXPECT_DOUBLE_EQ(elementNamed(layout, u"VAPAG"_s)->x, 72.5);
    QStringList headings;
    std::vector<double> rules;
    for (const report::Element& e : layout.bands[0].elements) {
        if (e.kind == report::ElementKind::Label) {
            headings << e.text;
            if (e.text == u"Funcional"_s) {
                EXPECT_DOUBLE_EQ(e.x + e.width / 2, 36);
            }
        }
    }
    for (const report::Element& e : layout.bands[1].elements)
        if (e.kind == report::ElementKind::Line)
            rules.push_back(e.x);
    EXPECT_EQ(headings, (QStringList{u"Funcional"_s, u"Programática"_s, u"Valor"_s}));
    EXPECT_EQ(rules, (std::vector<double>{0, 72, 99}));
}

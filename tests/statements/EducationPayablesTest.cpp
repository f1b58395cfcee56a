#include "StatementTestSupport.h"

#include "education/TFrmEnsino10A_2005.h"
#include "education/TFrmEnsino10_2005.h"
#include "education/TFrmEnsino11_2005.h"
#include "education/TFrmEnsino3.h"
#include "education/TFrmEnsino4.h"
#include "education/TFrmEnsino4_2005.h"
#include "education/TFrmEnsino5_2005.h"
#include "education/TFrmEnsino6_2005.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <class Form>
QStringList print(testing_support::StatementFixture& fixture, const veror::RunContext& context)
{
    Form form(fixture.services(), context);
    form.SpeedButton1Click();
    return fixture.printedLines();
}

// The printed lines from the first that starts with `first` to the one that starts with
// `last`, inclusive.
QStringList between(const QStringList& printed, const QString& first, const QString& last)
{
    const auto starts = [&](const QString& prefix) {
        for (qsizetype i = 0; i < printed.size(); ++i)
            if (printed[i].startsWith(prefix))
                return i;
        return qsizetype(-1);
    };
    const qsizetype from = starts(first);
    const qsizetype to = starts(last);
    return from < 0 || to < from ? printed : printed.mid(from, to - from + 1);
}

// Restos a pagar paid in March 2016. Allocations: R1 restos a pagar (balance account
// 321101), R2 a budget line of the year (333900). Accounts: E1 education ("EA"), C1
// another kind ("CE"), N1 without a type; FA1 the fund's ("FA"), FU1 the fund's other
// kind ("FU"), N2 without a type.
//   101 infant (EI) 2.000,00: 1.200,50 from E1 on 05/03, 99,50 from E1 on 01/04 (April);
//   102 fundamental (EF), its part 2 paid 300,00 from C1 on 10/03;
//   103 fundamental 250,00 from N1 on 31/03;
//   104 infant on R2, 40,00 from E1: a payment of the year, not of restos a pagar;
//   105 health (SD) 70,00 from E1: not education;
//   201 fund's other share (FO) 500,00 from FA1 on 02/03;
//   202 teaching staff's pay (FM) 700,00 from FA1 on 20/03; 203 FM 150,00 from FA1 on 03/03;
//   204 FO 80,00 from FU1 on 15/03;  205 FM 60,00 from N2 on 16/03.
const QString PaidInMarch = uR"(
    INSERT INTO DESFOR VALUES (7, 'ESCOLA ALFA LTDA', '11.111.111/0001-11');
    INSERT INTO DESFOR VALUES (8, 'TRANSPORTES BETA', '22.222.222/0001-22');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO) VALUES (1, 'S', '321101');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO) VALUES (2, 'N', '333900');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('E1', 'EA');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('C1', 'CE');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('N1', NULL);
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('FA1', 'FA');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('FU1', 'FU');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('N2', NULL);
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC_ANT, CFPRO_ANT, PROC)
        VALUES (1, 101, 1, 7, '2015-05-04', 2000, 'OR', 'EI', '3.3.90.30.00', '12.365.0005.2001', '55/2015');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC_ANT, CFPRO_ANT, PROC)
        VALUES (2, 102, 1, 8, '2015-06-04', 900, 'GL', 'EF', '3.3.90.39.00', '12.361.0005.2002', '56/2015');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC_ANT, CFPRO_ANT, PROC)
        VALUES (3, 103, 1, 8, '2015-07-04', 250, 'OR', 'EF', '3.3.90.39.00', '12.361.0005.2002', '57/2015');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC_ANT, CFPRO_ANT, PROC)
        VALUES (4, 104, 2, 7, '2016-02-04', 40, 'OR', 'EI', NULL, NULL, '58/2016');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC_ANT, CFPRO_ANT, PROC)
        VALUES (5, 105, 1, 7, '2015-08-04', 70, 'OR', 'SD', '3.3.90.30.00', '10.301.0010.2010', '59/2015');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC_ANT, CFPRO_ANT, PROC)
        VALUES (6, 201, 1, 8, '2015-09-04', 500, 'OR', 'FO', '3.3.90.39.00', '12.361.0006.2010', '60/2015');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC_ANT, CFPRO_ANT, PROC)
        VALUES (7, 202, 1, 7, '2015-12-04', 700, 'OR', 'FM', '3.1.90.11.00', '12.361.0006.2011', '61/2015');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC_ANT, CFPRO_ANT, PROC)
        VALUES (8, 203, 1, 7, '2015-12-05', 150, 'OR', 'FM', '3.1.90.11.00', '12.361.0006.2011', '62/2015');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC_ANT, CFPRO_ANT, PROC)
        VALUES (9, 204, 1, 8, '2015-11-04', 80, 'OR', 'FO', '3.3.90.39.00', '12.361.0006.2010', '63/2015');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC_ANT, CFPRO_ANT, PROC)
        VALUES (10, 205, 1, 7, '2015-11-05', 60, 'OR', 'FM', '3.1.90.11.00', '12.361.0006.2011', '64/2015');
    INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'E1', 101, '2016-03-05', 1200.5);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 1, 0, 'E1', 101, '2016-04-01', 99.5);
    INSERT INTO RATEIO_PAGAMENTO VALUES (3, 2, 2, 'C1', 102, '2016-03-10', 300);
    INSERT INTO RATEIO_PAGAMENTO VALUES (4, 3, 0, 'N1', 103, '2016-03-31', 250);
    INSERT INTO RATEIO_PAGAMENTO VALUES (5, 4, 0, 'E1', 104, '2016-03-07', 40);
    INSERT INTO RATEIO_PAGAMENTO VALUES (6, 5, 0, 'E1', 105, '2016-03-08', 70);
    INSERT INTO RATEIO_PAGAMENTO VALUES (7, 6, 0, 'FA1', 201, '2016-03-02', 500);
    INSERT INTO RATEIO_PAGAMENTO VALUES (8, 7, 0, 'FA1', 202, '2016-03-20', 700);
    INSERT INTO RATEIO_PAGAMENTO VALUES (9, 8, 0, 'FA1', 203, '2016-03-03', 150);
    INSERT INTO RATEIO_PAGAMENTO VALUES (10, 9, 0, 'FU1', 204, '2016-03-15', 80);
    INSERT INTO RATEIO_PAGAMENTO VALUES (11, 10, 0, 'N2', 205, '2016-03-16', 60);
)"_s;

const QString Alfa = u"55/2015 | ESCOLA ALFA LTDA | "_s;

class EducationPayablesPaid : public testing_support::SharedDatabaseSuite<EducationPayablesPaid> {
protected:
    static void SetUpTestSuite() { open({PaidInMarch}, 2016); }
};

}  // namespace

// From the education accounts: 101's payment of March only (April's is another month's);
// 104 is a payment of the year, 105 health's.
TEST_F(EducationPayablesPaid, OwnResourcesFromTheEducationAccounts)
{
    const QStringList printed = print<veror::TFrmEnsino4_2005>(*fixture, fixture->context(3));
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO IV"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s));
    EXPECT_TRUE(
        printed.contains(u"DEMONSTRATIVO DAS DESPESAS INSCRITAS EM RESTOS A PAGAR PAGAS COM RECURSOS PRÓPRIOS"_s));
    EXPECT_TRUE(printed.contains(u"VINCULADOS À MANUTENÇÃO E DESENV. DO ENSINO - EXCLUÍDO FUNDEB (Art. 6º, § 2.º)"_s));
    EXPECT_TRUE(printed.contains(u"I. ESPECIFICAÇÃO DOS RESTOS A PAGAR PAGOS"_s));
    EXPECT_EQ(between(printed, Alfa, u"TOTAL PAGO"_s),
              (QStringList{Alfa
                               + u"101 | 12.365.0005.2001 | EI - ENS. INFANTIL | 05/03/2016 | E1 | 2.000,00 | "
                                 u"1.200,50"_s,
                           u"TOTAL PAGO | 1.200,50"_s}))
        << all.toStdString();
    EXPECT_TRUE(printed.contains(u"TIPO: | EI - ENSINO INFANTIL"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"EF - ENSINO FUNDAMENTAL"_s));
    EXPECT_TRUE(printed.contains(u"EO - ENSINO OUTROS"_s));
    EXPECT_TRUE(printed.contains(u"VILA TESTE, 31 de março de 2016"_s));
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s)) << all.toStdString();
}

// From any other account, the one without a type included: read as an empty type it is
// no education account. A part's payment shows its part after the number.
TEST_F(EducationPayablesPaid, OwnResourcesFromOtherAccountsAndAccountsWithoutAType)
{
    const QStringList printed = print<veror::TFrmEnsino5_2005>(*fixture, fixture->context(3));
    const QString beta = u" | TRANSPORTES BETA | "_s;
    EXPECT_TRUE(printed.join(u'\n').contains(u"ANEXO V"_s));
    EXPECT_TRUE(printed.contains(u"ARRECADADOS NO EXERC. SUBSEQUENTE - EXCLUÍDO FUNDEB (Art. 6º, § 1º)"_s));
    EXPECT_EQ(between(printed, u"56/2015"_s, u"TOTAL PAGO"_s),
              (QStringList{u"56/2015"_s + beta
                               + u"102/2 | 12.361.0005.2002 | EF - ENS. FUNDAMENTAL | 10/03/2016 | C1 | 900,00 | "
                                 u"300,00"_s,
                           u"57/2015"_s + beta
                               + u"103 | 12.361.0005.2002 | EF - ENS. FUNDAMENTAL | 31/03/2016 | N1 | 250,00 | "
                                 u"250,00"_s,
                           u"TOTAL PAGO | 550,00"_s}))
        << printed.join(u'\n').toStdString();
}

// The fund's lists print by share, each with its subtotal; the payments without an
// account type go with those of the other accounts.
TEST_F(EducationPayablesPaid, FundByShare)
{
    const QString gama = u" | ESCOLA ALFA LTDA | "_s;
    const QString beta = u" | TRANSPORTES BETA | "_s;
    struct Case {
        QStringList printed;
        QString annex;
        QStringList lines;
    };
    const Case cases[] = {
        {print<veror::TFrmEnsino10_2005>(*fixture, fixture->context(3)),
         u"ANEXO X"_s,
         {u"62/2015"_s + gama + u"203 | 12.361.0006.2011 | FM - FUNDEB (60%) | 03/03/2016 | FA1 | 150,00 | 150,00"_s,
          u"61/2015"_s + gama + u"202 | 12.361.0006.2011 | FM - FUNDEB (60%) | 20/03/2016 | FA1 | 700,00 | 700,00"_s,
          u"SUBTOTAL | 850,00"_s,
          u"60/2015"_s + beta + u"201 | 12.361.0006.2010 | FO - FUNDEB (40%) | 02/03/2016 | FA1 | 500,00 | 500,00"_s,
          u"SUBTOTAL | 500,00"_s, u"TOTAL PAGO | 1.350,00"_s}},
        {print<veror::TFrmEnsino10A_2005>(*fixture, fixture->context(3)),
         u"ANEXO X-A"_s,
         {u"64/2015"_s + gama + u"205 | 12.361.0006.2011 | FM - FUNDEB (60%) | 16/03/2016 | N2 | 60,00 | 60,00"_s,
          u"SUBTOTAL | 60,00"_s,
          u"63/2015"_s + beta + u"204 | 12.361.0006.2010 | FO - FUNDEB (40%) | 15/03/2016 | FU1 | 80,00 | 80,00"_s,
          u"SUBTOTAL | 80,00"_s, u"TOTAL PAGO | 140,00"_s}},
    };
    for (const Case& c : cases) {
        const QString all = c.printed.join(u'\n');
        SCOPED_TRACE(all.toStdString());
        EXPECT_TRUE(all.contains(c.annex));
        EXPECT_TRUE(c.printed.contains(u"DEMONSTRATIVO DAS DESPESAS INSCRITAS EM RESTOS A PAGAR "_s));
        EXPECT_EQ(between(c.printed, c.lines.front().section(u" | "_s, 0, 0), u"TOTAL PAGO"_s), c.lines);
        EXPECT_FALSE(all.contains(u"TIPO:"_s));
    }
}

// A month without payments of restos a pagar prints the empty form.
TEST_F(EducationPayablesPaid, AMonthWithoutPaymentsPrintsTheEmptyForm)
{
    const QStringList printed = print<veror::TFrmEnsino10_2005>(*fixture, fixture->context(2));
    EXPECT_TRUE(printed.contains(u"Não há dados para imprimir."_s)) << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"TOTAL PAGO | 0,00"_s));
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Fevereiro/2016"_s));
}

namespace {

// Restos a pagar of year %1 at 31 December, unit 0200601:
//   allocations F1 fundamental ("EF") on vínculo 001/001, F2 infant ("EI") on 001/002,
//   F3 the fund's teaching staff's pay ("FM") and F4 its other share ("FO") on 005/001;
//   accounts of 001/001: B1 600,00 and B2 900,00; of 001/002: B3 empty; of 005/001: B4
//   a fund account ("FA") with 400,00 and B5 another kind ("CE") with 5.000,00.
//   301 Alfa F1 1.000,00; 302 Beta F1 300,00; 303 Beta F1 200,00 paid in full;
//   304 Beta F2 250,00; 305 Gama F1 100,00 paid 150,00; 306 Alfa F3 300,00;
//   307 Gama F4 250,00.
QString restosAtYearEnd(int year)
{
    return uR"(
    INSERT INTO TABUNIDADE VALUES ('02', '006', '01', '0200601', 'SECRETARIA DE EDUCACAO');
    INSERT INTO DESFOR VALUES (7, 'CONSTRUTORA ALFA', '11.111.111/0001-11');
    INSERT INTO DESFOR VALUES (8, 'PAPELARIA BETA', '22.222.222/0001-22');
    INSERT INTO DESFOR VALUES (9, 'TRANSPORTES GAMA', '55.555.555/0001-55');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '001', 'ENSINO PROPRIO', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('001', '002', 'ENSINO SEM CONTA', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('005', '001', 'FUNDEB', 'R');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (1, 'N', '333900', 'EF', '12.361.0005.2002.0001', '02', '006', '01', '001', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (2, 'N', '333900', 'EI', '12.365.0005.2001.0001', '02', '006', '01', '001', '002');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (3, 'N', '331900', 'FM', '12.361.0005.2010.0001', '02', '006', '01', '005', '001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, TIPO, CFPRO, PODER, ORGAO, UNIDADE, VINGRUPO, VINCODIGO)
        VALUES (4, 'N', '333900', 'FO', '12.361.0005.2011.0001', '02', '006', '01', '005', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO) VALUES ('B1', '001', '1111', 600, 'EA', '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO) VALUES ('B2', '104', '2222', 900, 'EA', '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO) VALUES ('B3', '237', '3333', 0, 'EA', '001', '002');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO) VALUES ('B4', '001', '4444', 400, 'FA', '005', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, TIPO, VINGRUPO, VINCODIGO) VALUES ('B5', '001', '5555', 5000, 'CE', '005', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (1, 301, 1, 7, '%1-03-10', 1000, 'OR', '40/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (2, 302, 1, 8, '%1-04-10', 300, 'OR', '41/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (3, 303, 1, 8, '%1-04-11', 200, 'OR', '42/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (4, 304, 2, 8, '%1-05-10', 250, 'OR', '43/%1', '001', '002');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (5, 305, 1, 9, '%1-06-10', 100, 'OR', '44/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (6, 306, 3, 7, '%1-07-10', 300, 'OR', '45/%1', '005', '001');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO)
        VALUES (7, 307, 4, 9, '%1-07-11', 250, 'OR', '46/%1', '005', '001');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '%1-08-01', 'S');
    INSERT INTO ORDPAGEMP VALUES (1, 3, 0, 200);
    INSERT INTO ORDPAGEMP VALUES (1, 5, 0, 150);
)"_s.arg(year);
}

const QString Fundamental = u" | 12.361.0005.2002.0001 | EF - ENSINO FUNDAMENTAL | "_s;

class EducationPayablesAtYearEnd : public testing_support::SharedDatabaseSuite<EducationPayablesAtYearEnd> {
protected:
    static void SetUpTestSuite() { open({restosAtYearEnd(2016)}, 2016); }
};

}  // namespace

// Own resources, every vínculo. 301's 1.000,00 takes B1's 600,00 and 400,00 of B2, both
// lines marked "*"; B2 keeps 500,00: 302 takes 300,00 of it, and 305, paid 150,00 of
// 100,00, gives 50,00 back. 304's vínculo has no account with money: one line without
// an account. 303, paid in full, is not listed; the fund's commitments are the other
// register's. Total 600 + 400 + 300 + 250 - 50 = 1.500,00.
TEST_F(EducationPayablesAtYearEnd, OwnResourcesOverTheBalancesOfTheirVinculo)
{
    const QStringList printed = print<veror::TFrmEnsino6_2005>(*fixture, fixture->context(12));
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO VI"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Dezembro/2016"_s));
    EXPECT_TRUE(printed.contains(u"COM RECURSOS PRÓPRIOS VINCULADOS A MANUTENÇÃO E DESENV. DO ENSINO - EXCLUÍDO "
                                 u"FUNDEB (Art. 6º, § 2º)"_s));
    EXPECT_TRUE(printed.contains(u"I. ESPECIFICAÇÃO DOS RESTOS A PAGAR INSCRITOS"_s));
    EXPECT_EQ(between(printed, u"40/2016"_s, u"TOTAL INSCRITO"_s),
              (QStringList{u"40/2016 | CONSTRUTORA ALFA | 301/2016-OR*"_s + Fundamental + u"10/03/2016 | B1 | 600,00"_s,
                           u"40/2016 | CONSTRUTORA ALFA | 301/2016-OR*"_s + Fundamental + u"10/03/2016 | B2 | 400,00"_s,
                           u"41/2016 | PAPELARIA BETA | 302/2016-OR"_s + Fundamental + u"10/04/2016 | B2 | 300,00"_s,
                           u"43/2016 | PAPELARIA BETA | 304/2016-OR | 12.365.0005.2001.0001 | EI - ENSINO INFANTIL | "
                           u"10/05/2016 | 250,00"_s,
                           u"44/2016 | TRANSPORTES GAMA | 305/2016-OR"_s + Fundamental + u"10/06/2016 | B2 | -50,00"_s,
                           u"TOTAL INSCRITO | 1.500,00"_s}))
        << all.toStdString();
    EXPECT_TRUE(printed.contains(u"VILA TESTE, 31 de dezembro de 2016"_s));
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s));
}

// The fund's commitments go to the fund's accounts only: 306 takes 300,00 of B4's
// 400,00; 307's 250,00 takes the other 100,00 and leaves 150,00 without an account (B5
// is no fund account), both lines marked "*".
TEST_F(EducationPayablesAtYearEnd, FundOverTheFundsAccounts)
{
    const QStringList printed = print<veror::TFrmEnsino11_2005>(*fixture, fixture->context(12));
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO XI"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"COM RECURSOS VINCULADOS AO FUNDEB (Art. 6.º caput c/c 14, § 4.º)"_s));
    EXPECT_EQ(between(printed, u"45/2016"_s, u"TOTAL INSCRITO"_s),
              (QStringList{u"45/2016 | CONSTRUTORA ALFA | 306/2016-OR | 12.361.0005.2010.0001 | "
                           u"FM - FUNDEF MAGISTERIO (60%) | 10/07/2016 | B4 | 300,00"_s,
                           u"46/2016 | TRANSPORTES GAMA | 307/2016-OR* | 12.361.0005.2011.0001 | "
                           u"FO - FUNDEF OUTROS (40%) | 11/07/2016 | B4 | 100,00"_s,
                           u"46/2016 | TRANSPORTES GAMA | 307/2016-OR* | 12.361.0005.2011.0001 | "
                           u"FO - FUNDEF OUTROS (40%) | 11/07/2016 | 150,00"_s,
                           u"TOTAL INSCRITO | 550,00"_s}))
        << all.toStdString();
}

// The vínculo typed in the main window reaches the procedure: a group alone takes its
// codes, group and code that binding only; the entity line stays the entity's.
TEST_F(EducationPayablesAtYearEnd, Vinculo)
{
    veror::RunContext run = fixture->context(12);
    run.vinculo.grupo = u" 001 "_s;
    run.vinculo.codigo = u"002"_s;
    run.groupName = u"EDUCAÇÃO"_s;
    const QStringList printed = print<veror::TFrmEnsino6_2005>(*fixture, run);
    EXPECT_EQ(between(printed, u"43/2016"_s, u"TOTAL INSCRITO"_s),
              (QStringList{u"43/2016 | PAPELARIA BETA | 304/2016-OR | 12.365.0005.2001.0001 | EI - ENSINO INFANTIL | "
                           u"10/05/2016 | 250,00"_s,
                           u"TOTAL INSCRITO | 250,00"_s}))
        << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Dezembro/2016"_s));

    run.vinculo.codigo.clear();
    veror::TFrmEnsino6_2005 group(fixture->services(), run);
    group.compute();
    EXPECT_EQ(group.QREMPENHOS().totalRowCount(), 5);
    run.vinculo.grupo = u"005"_s;
    veror::TFrmEnsino6_2005 fund(fixture->services(), run);
    fund.compute();
    EXPECT_EQ(fund.QREMPENHOS().totalRowCount(), 0);
}

// Up to 2005 the resource column names the commitment's vínculo.
TEST(EducationPayablesAtYearEndUpTo2005, TheResourceIsTheVinculosName)
{
    testing_support::StatementFixture fixture(2005);
    fixture.run(restosAtYearEnd(2005));
    const QStringList own = print<veror::TFrmEnsino6_2005>(fixture, fixture.context(12));
    EXPECT_TRUE(own.contains(u"43/2005 | PAPELARIA BETA | 304/2005-OR | 12.365.0005.2001.0001 | ENSINO SEM CONTA | "
                             u"10/05/2005 | 250,00"_s))
        << own.join(u'\n').toStdString();
    EXPECT_TRUE(own.contains(u"TOTAL INSCRITO | 1.500,00"_s));
    const QStringList fund = print<veror::TFrmEnsino11_2005>(fixture, fixture.context(12));
    EXPECT_TRUE(fund.contains(u"45/2005 | CONSTRUTORA ALFA | 306/2005-OR | 12.361.0005.2010.0001 | FUNDEB | "
                              u"10/07/2005 | B4 | 300,00"_s))
        << fund.join(u'\n').toStdString();
}

namespace {

// Restos a pagar paid in March 2004, by payment order. Allocations: R1 restos a pagar
// (321101, project/activity 2001), R2 a budget line of the year. Accounts: FA1 the
// fund's ("FA"), EA1 education's ("EA"), CE1 another kind ("CE").
//   order 1 (05/03): 101 infant 400,00, one cheque on FA1;
//   order 2 (12/03): 102 fundamental, its part 2, 300,00, cheques 000002 on EA1 and
//     000003 on FA1: the first cheque places it with EA1;
//   order 3 (20/03, not paid) and order 6 (02/04, April): 103;
//   order 4: 104 on R2 (a payment of the year); order 5: 105 health;
//   order 7 (25/03): 103 250,00 from CE1, neither list's.
const QString PaidByOrderInMarch2004 = uR"(
    INSERT INTO DESFOR VALUES (7, 'ESCOLA ALFA LTDA', '11.111.111/0001-11');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PROJATIV) VALUES (1, 'S', '321101', '2001');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PROJATIV) VALUES (2, 'N', '333900', '2001');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('FA1', 'FA');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('EA1', 'EA');
    INSERT INTO DESCON (CONTA, TIPO) VALUES ('CE1', 'CE');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC, PROC)
        VALUES (1, 101, 1, 7, '2003-05-04', 400, 'OR', 'EI', '3.3.90.30.00', '55/2003');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC, PROC)
        VALUES (2, 102, 1, 7, '2003-06-04', 900, 'GL', 'EF', '3.3.90.39.00', '56/2003');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC, PROC)
        VALUES (3, 103, 1, 7, '2003-07-04', 250, 'OR', 'EF', '3.3.90.39.00', '57/2003');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC, PROC)
        VALUES (4, 104, 2, 7, '2004-02-04', 40, 'OR', 'EI', '3.3.90.30.00', '58/2004');
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, TIPO, CATEC, PROC)
        VALUES (5, 105, 1, 7, '2003-08-04', 70, 'OR', 'SD', '3.3.90.30.00', '59/2003');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2004-03-05', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '2004-03-12', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (3, '2004-03-20', 'N');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (4, '2004-03-21', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (5, '2004-03-22', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (6, '2004-04-02', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (7, '2004-03-25', 'S');
    INSERT INTO ORDPAGEMP VALUES (1, 1, 0, 400);
    INSERT INTO ORDPAGEMP VALUES (2, 2, 2, 300);
    INSERT INTO ORDPAGEMP VALUES (3, 3, 0, 250);
    INSERT INTO ORDPAGEMP VALUES (4, 4, 0, 40);
    INSERT INTO ORDPAGEMP VALUES (5, 5, 0, 70);
    INSERT INTO ORDPAGEMP VALUES (6, 3, 0, 250);
    INSERT INTO ORDPAGEMP VALUES (7, 3, 0, 250);
    INSERT INTO CHEQORD VALUES (1, 'FA1', '000001', 400);
    INSERT INTO CHEQORD VALUES (2, 'FA1', '000003', 100);
    INSERT INTO CHEQORD VALUES (2, 'EA1', '000002', 200);
    INSERT INTO CHEQORD VALUES (3, 'FA1', '000004', 250);
    INSERT INTO CHEQORD VALUES (4, 'FA1', '000005', 40);
    INSERT INTO CHEQORD VALUES (5, 'FA1', '000006', 70);
    INSERT INTO CHEQORD VALUES (6, 'FA1', '000007', 250);
    INSERT INTO CHEQORD VALUES (7, 'CE1', '000001', 250);
)"_s;

}  // namespace

// Each order goes to the list of its first cheque's account.
TEST(EducationPayablesPaidByOrder, ByTheAccountOfTheOrdersFirstCheque)
{
    testing_support::StatementFixture fixture(2004);
    fixture.run(PaidByOrderInMarch2004);
    struct Case {
        QStringList printed;
        QString annex;
        QStringList lines;
    };
    const Case cases[] = {
        {print<veror::TFrmEnsino3>(fixture, fixture.context(3)),
         u"ANEXO III"_s,
         {u"1 | 55/2003 | 2001 | 101 | FA1 | 400,00 | 05/03/2004"_s, u"TOTAL PAGO | 400,00"_s}},
        {print<veror::TFrmEnsino4>(fixture, fixture.context(3)),
         u"ANEXO IV"_s,
         {u"2 | 56/2003 | 2001 | 102/2 | EA1 | 300,00 | 12/03/2004"_s, u"TOTAL PAGO | 300,00"_s}},
    };
    for (const Case& c : cases) {
        const QString all = c.printed.join(u'\n');
        SCOPED_TRACE(all.toStdString());
        EXPECT_TRUE(all.contains(c.annex));
        EXPECT_TRUE(c.printed.contains(u"PAGAS COM RECURSOS VINCULADOS AO ENSINO"_s));
        EXPECT_TRUE(c.printed.contains(u"I. ESPECIFICAÇÃO DOS RESTOS A PAGAR PAGOS"_s));
        EXPECT_EQ(between(c.printed, c.lines.front().section(u" | "_s, 0, 0) + u" | "_s, u"TOTAL PAGO"_s), c.lines);
        EXPECT_TRUE(c.printed.contains(u"VILA TESTE, 31 de março de 2004"_s));
        EXPECT_TRUE(c.printed.contains(u"João Prefeito | Maria Contadora"_s));
    }
}

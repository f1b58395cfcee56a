#include "StatementTestSupport.h"

#include "general/TFrmAnexo10A.h"
#include "general/TFrmAnexo10B.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::TFrmAnexo10A;
using veror::TFrmAnexo10B;

namespace {

// Commitments of year %1 in two units:
//   Obras (0200101), vínculo 001/001, allocations F1 (budgetary), F3 (extra-budgetary
//   of group 3236, which counts) and F4 (extra-budgetary of another group, which does not):
//     101 Alfa 1.000,00 liquidated whole; an order of 21/12 pays it but is not confirmed;
//     102 Beta 800,00, 600,00 liquidated, 300,00 paid on 20/12;
//     103 Beta 500,00 liquidated and paid;  104 Beta a reserve ("RD") of 400,00;
//     108 Alfa 90,00 liquidated on F3;      109 Alfa 50,00 liquidated on F4.
//   Saúde (0200201), vínculo 002/001, allocation F2:
//     106 Gama 700,00, annulled by 100,00, 250,00 liquidated;
//     107 Gama 120,00 without a type, not liquidated.
// Bank accounts of vínculo 001/001: C1 600,00, C2 900,00, C3 empty; none of 002/001.
QString commitments(int year)
{
    return uR"(
    INSERT INTO TABUNIDADE VALUES ('02', '001', '01', '0200101', 'SECRETARIA DE OBRAS');
    INSERT INTO TABUNIDADE VALUES ('02', '002', '01', '0200201', 'SECRETARIA DE SAUDE');
    INSERT INTO DESFOR VALUES (7, 'CONSTRUTORA ALFA', '11.111.111/0001-11');
    INSERT INTO DESFOR VALUES (8, 'PAPELARIA BETA', '22.222.222/0001-22');
    INSERT INTO DESFOR VALUES (9, 'CLINICA GAMA', '333.333.333-33');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('001', '001', 'RECURSOS PROPRIOS');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('002', '001', 'SAUDE 15%');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PODER, ORGAO, UNIDADE) VALUES (1, 'N', '333900', '02', '001', '01');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PODER, ORGAO, UNIDADE) VALUES (2, 'N', '333900', '02', '002', '01');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PODER, ORGAO, UNIDADE) VALUES (3, 'S', '323601', '02', '001', '01');
    INSERT INTO DESDIS (FICHA, EXTRA, BALCO, PODER, ORGAO, UNIDADE) VALUES (4, 'S', '411000', '02', '001', '01');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, VINGRUPO, VINCODIGO) VALUES ('C1', '001', '1234', 600, '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, VINGRUPO, VINCODIGO) VALUES ('C2', '104', '0456', 900, '001', '001');
    INSERT INTO DESCON (CONTA, BANCO, AGENCIA, SALDO, VINGRUPO, VINCODIGO) VALUES ('C3', '237', '0789', 0, '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO) VALUES
        (1, NULL, 101, 1, 7, '%1-03-10', 1000, 'OR', '55/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO) VALUES
        (2, NULL, 102, 1, 8, '%1-04-10', 800, 'OR', '56/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO) VALUES
        (3, NULL, 103, 1, 8, '%1-05-10', 500, 'OR', '57/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO) VALUES
        (4, NULL, 104, 1, 8, '%1-05-11', 400, 'RD', '58/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO) VALUES
        (5, NULL, 106, 2, 9, '%1-06-10', 700, 'OR', '60/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO) VALUES
        (6, 5, 106, 2, 9, '%1-08-01', -100, 'OR', '60/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO) VALUES
        (7, NULL, 107, 2, 9, '%1-07-10', 120, NULL, '61/%1', '002', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO) VALUES
        (8, NULL, 108, 3, 7, '%1-09-10', 90, 'OR', '62/%1', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, VINGRUPO, VINCODIGO) VALUES
        (9, NULL, 109, 4, 7, '%1-09-11', 50, 'OR', '63/%1', '001', '001');
    INSERT INTO LIQUIDACAO VALUES (1, 1, 0, '%1-03-20', 1000);
    INSERT INTO LIQUIDACAO VALUES (2, 2, 0, '%1-04-20', 600);
    INSERT INTO LIQUIDACAO VALUES (3, 3, 0, '%1-05-20', 500);
    INSERT INTO LIQUIDACAO VALUES (4, 5, 0, '%1-06-20', 250);
    INSERT INTO LIQUIDACAO VALUES (5, 8, 0, '%1-09-20', 90);
    INSERT INTO LIQUIDACAO VALUES (6, 9, 0, '%1-09-21', 50);
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '%1-05-01', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '%1-12-20', 'S');
    INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (3, '%1-12-21', 'N');
    INSERT INTO ORDPAGEMP VALUES (1, 3, 0, 500);
    INSERT INTO ORDPAGEMP VALUES (2, 2, 0, 300);
    INSERT INTO ORDPAGEMP VALUES (3, 1, 0, 1000);
)"_s.arg(year);
}

const QString Obras = u"0200101 - SECRETARIA DE OBRAS"_s;
const QString Saude = u"0200201 - SECRETARIA DE SAUDE"_s;
const QString Alfa = u"11.111.111/0001-11 | CONSTRUTORA ALFA | "_s;
const QString Beta = u"22.222.222/0001-22 | PAPELARIA BETA | "_s;
const QString Gama = u"333.333.333-33 | CLINICA GAMA | "_s;

// The printed lines from the first unit heading to the total, inclusive.
QStringList listing(const QStringList& printed, const QString& total)
{
    const qsizetype first = printed.indexOf(Obras) >= 0 ? printed.indexOf(Obras) : printed.indexOf(Saude);
    const qsizetype last = printed.indexOf(total);
    return first < 0 || last < first ? printed : printed.mid(first, last - first + 1);
}

template <class Form>
QStringList print(testing_support::StatementFixture& fixture, const veror::RunContext& context)
{
    Form form(fixture.services(), context);
    form.SpeedButton1Click();
    return fixture.printedLines();
}

class Payables : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        termEnd = new testing_support::StatementFixture(2016);
        termEnd->run(commitments(2016));
    }
    static void TearDownTestSuite()
    {
        delete termEnd;
        termEnd = nullptr;
    }

    // 2016 closes a mayoral term.
    static testing_support::StatementFixture* termEnd;
};

testing_support::StatementFixture* Payables::termEnd = nullptr;

}  // namespace

// Processed in the last year of a term: liquidated less paid, spread over the bank
// accounts of the vínculo in account order, the balances used up from one commitment to
// the next (grouping order: vínculo, unit, creditor code, commitment). The lines of a
// split commitment print in the order the accounts were taken.
//   101: 1.000,00 - nothing paid (order 3 is not confirmed): C1 takes its 600,00, C2
//        400,00 of its 900,00; split, so marked "*".
//   108: 90,00 on C2 (500,00 left);  102: 800,00 liquidated 600,00 - 300,00 = 300,00 on C2.
//   106: 250,00, vínculo 002/001 has no account: bank columns empty.
//   103 paid, 104 a reserve, 107 not liquidated, 109 on an extra-budgetary allocation
//   outside group 3236: not listed. Total 600 + 400 + 90 + 300 + 250 = 1.640,00.
TEST_F(Payables, ProcessedSplitOverTheBankAccountsInATermsLastYear)
{
    const QStringList printed = print<TFrmAnexo10A>(*termEnd, termEnd->context(12));
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO 10A"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Dezembro/2016"_s));
    EXPECT_TRUE(printed.contains(u"RELAÇÃO DOS RESTOS A PAGAR PROCESSADOS EM 31/12"_s));
    EXPECT_TRUE(printed.contains(u"I. ESPECIFICAÇÃO DOS RESTOS A PAGAR INSCRITOS"_s));
    EXPECT_EQ(listing(printed, u"TOTAL PROCESSADO INSCRITO | 1.640,00"_s),
              (QStringList{Obras, Alfa + u"55/2016 | 101/2016-OR* | RECURSOS PROPRIOS | 600,00 | 001 | 1234 | C1"_s,
                           Alfa + u"55/2016 | 101/2016-OR* | RECURSOS PROPRIOS | 400,00 | 104 | 0456 | C2"_s,
                           Alfa + u"62/2016 | 108/2016-OR | RECURSOS PROPRIOS | 90,00 | 104 | 0456 | C2"_s,
                           Beta + u"56/2016 | 102/2016-OR | RECURSOS PROPRIOS | 300,00 | 104 | 0456 | C2"_s, Saude,
                           Gama + u"60/2016 | 106/2016-OR | SAUDE 15% | 250,00"_s,
                           u"TOTAL PROCESSADO INSCRITO | 1.640,00"_s}))
        << all.toStdString();
    EXPECT_TRUE(printed.contains(u"VILA TESTE, 31 de dezembro de 2016"_s));
    // Mayor at the left, accountant at the right, no expense-ordering officer.
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s));
    EXPECT_TRUE(printed.contains(u"Prefeito | Contadora"_s));
    EXPECT_TRUE(all.contains(u"Obs. As colunas referentes a Vinculação Financeira de Recursos, somente deverão ser "
                             u"preenchidas no último exercício de mandato do titular do poder."_s));
}

// Not processed: committed less liquidated, never spread over bank accounts.
//   102: 800,00 - 600,00 = 200,00;  106: 700,00 - 100,00 annulled - 250,00 = 350,00;
//   107: 120,00, a commitment without a type (no reserve, so listed).
//   Total 200 + 350 + 120 = 670,00.
TEST_F(Payables, NotProcessed)
{
    const QStringList printed = print<TFrmAnexo10B>(*termEnd, termEnd->context(12));
    EXPECT_TRUE(printed.join(u'\n').contains(u"ANEXO 10B"_s));
    EXPECT_TRUE(printed.contains(u"RELAÇÃO DOS RESTOS A PAGAR NÃO PROCESSADOS EM 31/12"_s));
    EXPECT_EQ(listing(printed, u"TOTAL NÃO PROCESSADO INSCRITO | 670,00"_s),
              (QStringList{Obras, Beta + u"56/2016 | 102/2016-OR | RECURSOS PROPRIOS | 200,00"_s, Saude,
                           Gama + u"60/2016 | 106/2016-OR | SAUDE 15% | 350,00"_s,
                           Gama + u"61/2016 | 107/2016- | SAUDE 15% | 120,00"_s,
                           u"TOTAL NÃO PROCESSADO INSCRITO | 670,00"_s}))
        << printed.join(u'\n').toStdString();
    EXPECT_FALSE(printed.join(u'\n').contains(u"Obs. As colunas"_s));
}

// Outside December the dispatch has asked whether to print anyway: the amounts are still
// those standing at 31 December (the payment of 20/12 counts); only the date of the
// place line follows the month.
TEST_F(Payables, AnyMonthShowsTheSituationAt31December)
{
    const QStringList printed = print<TFrmAnexo10B>(*termEnd, termEnd->context(3));
    EXPECT_TRUE(printed.contains(u"TOTAL NÃO PROCESSADO INSCRITO | 670,00"_s)) << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s));
    EXPECT_TRUE(printed.contains(u"VILA TESTE, 31 de março de 2016"_s));
    const QStringList processed = print<TFrmAnexo10A>(*termEnd, termEnd->context(3));
    EXPECT_TRUE(processed.contains(Beta + u"56/2016 | 102/2016-OR | RECURSOS PROPRIOS | 300,00 | 104 | 0456 | C2"_s));
    EXPECT_TRUE(processed.contains(u"TOTAL PROCESSADO INSCRITO | 1.640,00"_s));
}

// The vínculo selects the commitments whose vínculo equals the typed group and code; the
// group's name replaces the entity's.
TEST_F(Payables, Vinculo)
{
    veror::RunContext run = termEnd->context(12);
    run.vinculo.grupo = u" 002 "_s;
    run.groupName = u"SAÚDE"_s;
    QStringList printed = print<TFrmAnexo10A>(*termEnd, run);
    EXPECT_EQ(listing(printed, u"TOTAL PROCESSADO INSCRITO | 250,00"_s),
              (QStringList{Saude, Gama + u"60/2016 | 106/2016-OR | SAUDE 15% | 250,00"_s,
                           u"TOTAL PROCESSADO INSCRITO | 250,00"_s}))
        << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"SAÚDE | Dezembro/2016"_s));

    run.vinculo.codigo = u"002"_s;  // no commitment of 002/002
    TFrmAnexo10B form(termEnd->services(), run);
    form.compute();
    EXPECT_EQ(form.QREMPENHOS().totalRowCount(), 0);
}

// Outside the last year of a term the same commitments print one line each, without
// bank accounts.
TEST(PayablesOutsideATermsLastYear, OneLinePerCommitmentWithoutBanks)
{
    testing_support::StatementFixture fixture(2015);
    fixture.run(commitments(2015));
    const QStringList printed = print<TFrmAnexo10A>(fixture, fixture.context(12));
    EXPECT_EQ(listing(printed, u"TOTAL PROCESSADO INSCRITO | 1.640,00"_s),
              (QStringList{Obras, Alfa + u"55/2015 | 101/2015-OR | RECURSOS PROPRIOS | 1.000,00"_s,
                           Alfa + u"62/2015 | 108/2015-OR | RECURSOS PROPRIOS | 90,00"_s,
                           Beta + u"56/2015 | 102/2015-OR | RECURSOS PROPRIOS | 300,00"_s, Saude,
                           Gama + u"60/2015 | 106/2015-OR | SAUDE 15% | 250,00"_s,
                           u"TOTAL PROCESSADO INSCRITO | 1.640,00"_s}))
        << printed.join(u'\n').toStdString();
}

// A year without restos a pagar prints the empty form: headings, the no-data line, a
// zero total and the signatures.
TEST(PayablesOfAnEmptyYear, PrintTheEmptyForm)
{
    testing_support::StatementFixture fixture(2016);
    const std::pair<QStringList, QString> cases[] = {
        {print<TFrmAnexo10A>(fixture, fixture.context(12)), u"TOTAL PROCESSADO INSCRITO | 0,00"_s},
        {print<TFrmAnexo10B>(fixture, fixture.context(12)), u"TOTAL NÃO PROCESSADO INSCRITO | 0,00"_s},
    };
    for (const auto& [printed, total] : cases) {
        SCOPED_TRACE(printed.join(u'\n').toStdString());
        EXPECT_TRUE(printed.contains(u"I. ESPECIFICAÇÃO DOS RESTOS A PAGAR INSCRITOS"_s));
        EXPECT_TRUE(printed.contains(u"Não há dados para imprimir."_s));
        EXPECT_TRUE(printed.contains(total));
        EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s));
    }
}

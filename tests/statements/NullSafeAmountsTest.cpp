// Rows of real databases that a literal reading of the statements' SQL would leave out
// of the sums: an entry without entry type, an entry or commitment stamped during the
// last day of the period, a cash movement without debit, a commitment without type, an
// annulment without parent while a reserve-type commitment exists. Each must count.
#include "StatementTestSupport.h"

#include "general/TFrmAnexo01.h"
#include "general/TFrmAnexo02.h"
#include "general/TFrmAnexo05.h"
#include "general/TrialBalanceEntries.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An amount as "1025.00", or "-" when empty.
std::string money(const core::Dataset& table, int row, const char16_t* field)
{
    const core::Value& value = table.value(row, table.fieldIndex(QStringView(field)));
    return value.isNull() ? "-" : value.toDecimal().rescaled(2).toString().toStdString();
}

int rowOf(const core::Dataset& table, const char16_t* field, const QString& key)
{
    for (int row = 0; row < table.totalRowCount(); ++row)
        if (table.value(row, table.fieldIndex(QStringView(field))).toString() == key)
            return row;
    ADD_FAILURE() << "no row " << key.toStdString();
    return 0;
}

// A ledger entry; `datae` may carry a time, `ie` may be "NULL".
QString entry(int sequencia, const char* balco, const char* datae, const char* debit, const char* credit,
              const char* ie)
{
    return u"INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, IE, EMPRESA) VALUES (%1, '%2', '%3', %4, %5, "
           u"%6, 1);\n"_s.arg(sequencia)
               .arg(QString::fromLatin1(balco), QString::fromLatin1(datae), QString::fromLatin1(debit),
                    QString::fromLatin1(credit), QString::fromLatin1(ie));
}

}  // namespace

// Trial balance of March: 111101 holds 1.000,00 from February, a debit of 40,00 stamped
// 15:00 on 31 March and a credit of 15,00 posted without entry type. The month's
// movement is both; the balance 1.000 + 40 - 15 = 1.025.
TEST(NullSafeTrialBalance, EntryOfTheLastAfternoonAndEntryWithoutType)
{
    testing_support::StatementFixture fixture;
    fixture.run(uR"(
INSERT INTO CONPLA VALUES ('100000', 'ATIVO', 'D');
INSERT INTO CONPLA VALUES ('110000', 'ATIVO FINANCEIRO', 'D');
INSERT INTO CONPLA VALUES ('200000', 'PASSIVO', 'C');
INSERT INTO CONPLA VALUES ('210000', 'PASSIVO FINANCEIRO', 'C');
INSERT INTO CONPLA_KALDA VALUES ('111101', 1, 'BANCO CONTA MOVIMENTO', 'D');
INSERT INTO CONPLA_KALDA VALUES ('211101', 1, 'CONSIGNACOES', 'C');
)"_s);
    fixture.run(entry(1, "111101", "2016-02-10", "1000.00", "NULL", "2")
                + entry(2, "211101", "2016-02-10", "NULL", "1000.00", "2")
                + entry(3, "111101", "2016-03-31 15:00:00", "40.00", "NULL", "2")
                + entry(4, "211101", "2016-03-31 15:00:00", "NULL", "40.00", "2")
                + entry(5, "111101", "2016-03-10", "NULL", "15.00", "NULL")
                + entry(6, "211101", "2016-03-10", "15.00", "NULL", "NULL"));
    veror::TFrmAnexo01 form(fixture.services(), fixture.context(3));
    form.compute();
    const core::Dataset& table = form.qrAnalitico();
    const int account = rowOf(table, u"BALCO", u"111101"_s);
    EXPECT_EQ(money(table, account, u"DEVANT"), "1000.00");
    EXPECT_EQ(money(table, account, u"DEVMOV"), "40.00");  // 31 March, 15:00
    EXPECT_EQ(money(table, account, u"CREMOV"), "15.00");  // no entry type
    EXPECT_EQ(money(table, account, u"DEVSAL"), "1025.00");

    form.SpeedButton1Click();
    const QStringList printed = fixture.printedLines();
    EXPECT_TRUE(printed.contains(u"111101 | BANCO CONTA MOVIMENTO | 1.000,00 | 40,00 | 15,00 | 1.025,00"_s))
        << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"211101 | CONSIGNACOES | 1.000,00 | 15,00 | 40,00 | 1.025,00"_s));
}

// December: account 325101 holds 1.000,00 posted with a type and 200,00 without one, and
// is split by the commitments not yet paid: a commitment stamped 15:00 on 31 December
// (budget type "O") and one of an allocation without economic class (budget type "E"),
// which is not personnel expense and goes with the other classes to 321102.
TEST(NullSafeTrialBalance, YearEndSplitKeepsEntriesWithoutTypeAndLateCommitments)
{
    testing_support::StatementFixture fixture;
    fixture.run(entry(1, "325101", "2016-05-10", "NULL", "1000.00", "2")
                + entry(2, "325101", "2016-06-10", "NULL", "200.00", "NULL"));
    fixture.run(uR"(
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, EMPRESA) VALUES ('001', '001', 'LIVRES', 1);
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, TIPOORC, VINGRUPO, VINCODIGO) VALUES (1, 'N', '3.3.90.30', 'O', '001', '001');
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, TIPOORC, VINGRUPO, VINCODIGO) VALUES (2, 'N', NULL, 'E', '001', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, VINGRUPO, VINCODIGO) VALUES (1, 1, 1, '2016-12-31 15:00:00', 700, '001', '001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, VINGRUPO, VINCODIGO) VALUES (2, 2, 1, '2016-02-01', 200, '001', '001');
)"_s);
    veror::TrialBalanceEntries entries(fixture.dm().Conexao(), QDate(2016, 12, 1), QDate(2016, 12, 31), {});
    entries.REVERSO();
    QStringList split;
    for (const veror::WorkingEntry& e : entries.appended())
        if (e.balco.startsWith(u"32"_s))
            split.append(e.balco + (e.debit ? u" D "_s + e.debit->toString() : u" C "_s + e.credi->toString()) + u' '
                         + e.tipo);
    split.sort();
    EXPECT_EQ(split.join(u" | "_s).toStdString(), "321102 C 200.00 E | 321102 C 700.00 O | 325101 D 1200.00 ");
}

// Bank account 4444-4 moved 500,00 in and 120,00 out with the other side of each row
// left empty, and 10,00 in with both sides written: 390,00 at the end of March. Account
// 5555-5 only received 50,00 without a debit: not a zero balance, so it is printed even
// when zero balances are left out.
TEST(NullSafeBankAccounts, MovementsWithOneSideEmpty)
{
    testing_support::StatementFixture fixture;
    fixture.run(uR"(
INSERT INTO CONPLA VALUES ('311100', 'BANCOS CONTA MOVIMENTO', 'D');
INSERT INTO BANCOS VALUES ('001', 'BANCO DO BRASIL');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO) VALUES ('4444-4', '311101', 'FPM', '001');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO) VALUES ('5555-5', '311102', 'ICMS', '001');
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (1, '4444-4', '2016-01-02', NULL, 500.00);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (2, '4444-4', '2016-02-10', 120.00, NULL);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (3, '4444-4', '2016-03-05', 0, 10.00);
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (4, '5555-5', '2016-03-06', NULL, 50.00);
)"_s);
    veror::RunContext run = fixture.context(3);
    run.option = u"Não"_s;
    veror::TFrmAnexo02 form(fixture.services(), run);
    form.compute();
    const core::Dataset& table = form.qrAnalitico();
    ASSERT_EQ(table.totalRowCount(), 2);
    EXPECT_EQ(money(table, 0, u"SALDO"), "390.00");
    EXPECT_EQ(money(table, 1, u"SALDO"), "50.00");

    form.SpeedButton1Click();
    const QStringList printed = fixture.printedLines();
    EXPECT_TRUE(printed.contains(u"1 | 4444-4 | 311101 | FPM - BANCO DO BRASIL | 390,00"_s))
        << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"2 | 5555-5 | 311102 | ICMS - BANCO DO BRASIL | 50,00"_s));
    EXPECT_TRUE(printed.contains(u"Total Geral | 440,00"_s));
}

// Budget execution of March, with a reserve-type ("RD") commitment in the database:
//   allocation 1 (10.000,00): commitment 10 (1.000,00, "OR"), commitment 11 (200,00,
//     without type) → committed 1.200; annulment 12 of commitment 10 without type
//     (-50,00) → annulled -50; reserve 13 (300,00, "RD") and commitment 15 under it
//     without type (100,00) → reserved 400, not committed;
//     balance 10.000 - (-50) - (400 + 1.200) = 8.450, to pay 1.200 + (-50) = 1.150
//   allocation 2 (5.000,00): commitment 20 (400,00), annulment 21 without parent
//     (-70,00) → annulled -70; balance 5.000 + 70 - 400 = 4.670, to pay 330
TEST(NullSafeBudgetExecution, CommitmentsWithoutTypeAndAnnulmentWithoutParent)
{
    testing_support::StatementFixture fixture;
    fixture.run(uR"(
INSERT INTO TABPODER VALUES ('01', 'PODER EXECUTIVO');
INSERT INTO TABORGAO VALUES ('01', '002', 'SECRETARIA DE ADMINISTRACAO');
INSERT INTO TABUNIDADE VALUES ('01', '002', '01', '0100201', 'DEPARTAMENTO DE ADMINISTRACAO');
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, CFPRO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, UNIDADE, CODLO, DOTAC)
  VALUES (1, 'N', '3.3.90.39.00', '04.122.0001.2001', '04', '122', '0001', '2001', '01', '002', '01', '0100201', 10000.00);
INSERT INTO DESDIS (FICHA, EXTRA, CATEC, CFPRO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, UNIDADE, CODLO, DOTAC)
  VALUES (2, 'N', '3.1.90.11.00', '04.122.0001.2002', '04', '122', '0001', '2002', '01', '002', '01', '0100201', 5000.00);
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (10, NULL, 1, 1, '2016-03-10', 1000.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (11, NULL, 1, 1, '2016-03-11', 200.00, NULL);
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (12, 10, 1, 1, '2016-03-12', -50.00, NULL);
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (13, NULL, 1, 1, '2016-03-13', 300.00, 'RD');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (15, 13, 1, 1, '2016-03-15', 100.00, NULL);
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (20, NULL, 2, 1, '2016-02-20', 400.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (21, NULL, 2, 1, '2016-03-21', -70.00, 'OR');
)"_s);
    veror::TFrmAnexo05 form(fixture.services(), fixture.context(3));
    form.compute();
    const core::Dataset& table = form.qrContas();
    ASSERT_EQ(table.totalRowCount(), 2);
    struct Expected {
        const char16_t* field;
        const char* first;
        const char* second;
    };
    const Expected expected[] = {
        {u"EmpMes", "1200.00", "-"},           {u"EmpAcu", "1200.00", "400.00"},
        {u"ANUMES", "-50.00", "-70.00"},       {u"ANUACU", "-50.00", "-70.00"},
        {u"RESERVAEMPMES", "400.00", "-"},     {u"SaldoDisponivel", "8450.00", "4670.00"},
        {u"RestosPagar", "1150.00", "330.00"}, {u"apagarNliq", "1150.00", "330.00"},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(money(table, 0, e.field), e.first) << QString::fromUtf16(e.field).toStdString();
        EXPECT_EQ(money(table, 1, e.field), e.second) << QString::fromUtf16(e.field).toStdString();
    }

    form.SpeedButton1Click();
    const QStringList printed = fixture.printedLines();
    EXPECT_TRUE(printed.contains(u"04 | 122 | 0001 | 2001 | 3.3.90.39.00 | 10.000,00 | 0,00 | 0,00 | 10.000,00 | "
                                 u"1.200,00 | 1.200,00 | 8.450,00 | 400,00 | 400,00 | 1.150,00"_s))
        << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"00001 | 0,00 | 0,00 | -50,00 | -50,00 | 0,00"_s));
    EXPECT_TRUE(printed.contains(u"00002 | 0,00 | 0,00 | -70,00 | -70,00 | 0,00"_s));
}

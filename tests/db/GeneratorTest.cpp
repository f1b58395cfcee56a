// The demo year generator: same inputs give the same rows, and the generated year is
// coherent the way an accountant would check it.
#include "DemoDatabase.h"
#include "KaldaDatabase.h"
#include "Municipality.h"
#include "YearPlan.h"

#include "statements/education/PayrollImport.h"

#include "core/fb/FbError.h"
#include "core/fb/Query.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr std::int64_t SmallYear = 3'000;  // ledger rows

QStringList column(fb::Connection& connection, const QString& sql)
{
    fb::Query query(connection, sql);
    query.execute();
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// Every row of every table, each table ordered by all its columns.
QStringList dump(fb::Connection& connection)
{
    QStringList lines;
    for (const QString& table : column(connection,
                                       u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                       "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL "
                                       "ORDER BY 1"_s)) {
        fb::Query rows(connection, u"SELECT * FROM "_s + table);
        QStringList order;
        for (int i = 1; i <= rows.columnCount(); ++i)
            if (rows.column(i - 1).type != fb::ColumnType::Text || rows.column(i - 1).length > 0)
                order << QString::number(i);
        fb::Query sorted(connection, u"SELECT * FROM "_s + table + u" ORDER BY "_s + order.join(u','));
        sorted.execute();
        while (sorted.next()) {
            QString line = table;
            for (int i = 0; i < sorted.columnCount(); ++i)
                line += u'|' + sorted.value(i).toString();
            lines << line;
        }
    }
    return lines;
}

std::unique_ptr<fb::Connection> generated(const QTemporaryDir& folder, int year, std::int64_t rows,
                                          kaldademo::Porte porte = kaldademo::Porte::Pequeno)
{
    const QString path = folder.filePath(kaldademo::databaseFileName(year));
    kaldademo::generateDatabase(path, year, rows, porte);
    auto connection = std::make_unique<fb::Connection>(kaldadb::connectionParams(path));
    connection->open();
    return connection;
}

TEST(DemoGenerator, TwoRunsGiveTheSameRows)
{
    QTemporaryDir first, second;
    const QStringList a = dump(*generated(first, 2014, SmallYear));
    const QStringList b = dump(*generated(second, 2014, SmallYear));
    EXPECT_GT(a.size(), SmallYear);
    EXPECT_TRUE(a == b);
}

TEST(DemoGenerator, RefusesAnExistingFile)
{
    QTemporaryDir folder;
    generated(folder, 2016, 0);
    EXPECT_THROW(kaldademo::generateDatabase(folder.filePath(u"KALDA2016.FDB"_s), 2016, 0), fb::Error);
}

class GeneratedYear : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        s_connection = generated(*s_folder, 2016, SmallYear).release();
    }
    static void TearDownTestSuite()
    {
        delete s_connection;
        delete s_folder;
    }
    static QString scalar(const QString& sql) { return fb::Query(*s_connection, sql).scalar().toString(); }

    static inline QTemporaryDir* s_folder = nullptr;
    static inline fb::Connection* s_connection = nullptr;
};

TEST_F(GeneratedYear, LedgerEntriesBalanceAndCoverTheSpecialEntryTypes)
{
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM (SELECT SEQ FROM CONDIA GROUP BY SEQ HAVING SUM(DEBIT) <> SUM(CREDI))"_s),
              u"0"_s);
    EXPECT_EQ(column(*s_connection, u"SELECT DISTINCT IE FROM CONDIA WHERE DATAE = '2016-01-01' ORDER BY 1"_s),
              (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(
        column(*s_connection, u"SELECT DISTINCT IE FROM CONDIA WHERE DATAE = '2016-12-31' AND IE > 10 ORDER BY 1"_s),
        (QStringList{u"34"_s, u"35"_s, u"36"_s}));
    // Every account posted to is in the chart, with its title copied on the entry.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CONDIA C LEFT JOIN CONPLA P ON P.BALCO = C.BALCO "
                     "WHERE P.BALCO IS NULL OR SUBSTRING(P.BALCO FROM 5 FOR 2) = '00'"_s),
              u"0"_s);
    // A trial balance of March: movements of the month on both sides.
    EXPECT_NE(scalar(u"SELECT COUNT(DISTINCT BALCO) FROM CONDIA WHERE DATAE BETWEEN '2016-03-01' AND '2016-03-31'"_s),
              u"0"_s);
}

TEST_F(GeneratedYear, EachSystemIsADoubleEntrySystemOfItsOwn)
{
    // Every entry stays within one system, so each system balances on its own: in the
    // opening balances, every month and per binding.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM (SELECT SEQ FROM CONDIA GROUP BY SEQ "
                     "HAVING COUNT(DISTINCT SUBSTRING(BALCO FROM 1 FOR 1)) > 1)"_s),
              u"0"_s);
    EXPECT_EQ(column(*s_connection,
                     u"SELECT DISTINCT SUBSTRING(BALCO FROM 1 FOR 1) FROM CONDIA "
                     "WHERE DATAE = '2016-01-01' ORDER BY 1"_s),
              (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(column(*s_connection,
                     u"SELECT SUBSTRING(BALCO FROM 1 FOR 1) FROM CONDIA WHERE DATAE = '2016-01-01' "
                     "GROUP BY SUBSTRING(BALCO FROM 1 FOR 1) HAVING SUM(DEBIT) <> SUM(CREDI)"_s),
              QStringList());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM (SELECT SUBSTRING(BALCO FROM 1 FOR 1) AS SISTEMA FROM CONDIA "
                     "GROUP BY SUBSTRING(BALCO FROM 1 FOR 1), EXTRACT(MONTH FROM DATAE), VINGRUPO, VINCODIGO "
                     "HAVING SUM(DEBIT) <> SUM(CREDI))"_s),
              u"0"_s);
}

TEST_F(GeneratedYear, YearEndClosesTheBudgetThePayablesAndTheResults)
{
    // Budget accounts, the year's payables and the result accounts of the financial and
    // compensation systems end the year at zero in every binding; the economic result
    // keeps the year's result.
    EXPECT_EQ(column(*s_connection,
                     u"SELECT BALCO || ' ' || VINGRUPO || VINCODIGO FROM CONDIA "
                     "WHERE BALCO STARTING WITH '15' OR BALCO STARTING WITH '16' OR BALCO STARTING WITH '111' "
                     "OR BALCO IN ('325101', '391101', '242101') OR BALCO STARTING WITH '45' "
                     "OR BALCO STARTING WITH '46' "
                     "GROUP BY BALCO, VINGRUPO, VINCODIGO HAVING SUM(DEBIT) <> SUM(CREDI)"_s),
              QStringList());
    EXPECT_NE(scalar(u"SELECT SUM(DEBIT - CREDI) FROM CONDIA WHERE BALCO = '491101'"_s), u"0.00"_s);
    // The budget is balanced: the revenue forecast equals the appropriations.
    EXPECT_EQ(scalar(u"SELECT (SELECT SUM(TOTOR) FROM RECDIS) - (SELECT CAST(SUM(DOTAC) AS NUMERIC(15,2)) FROM DESDIS "
                     "WHERE EXTRA = 'N') FROM RDB$DATABASE"_s),
              u"0.00"_s);
}

TEST_F(GeneratedYear, TrialBalanceClosingFindsWhatTheBooksClose)
{
    // The trial balance closes, from the entries other than the year-end ones, the
    // credit balances of the "1611"/"1621" accounts against nothing and the debit
    // balances of the "1511"/"1521" accounts against nothing: the budget system stays
    // balanced only when the two are equal.
    const QString closed = uR"(
        SELECT CAST(SUM(X) AS NUMERIC(15,2)) FROM (
          SELECT SUM(%1) X FROM CONDIA WHERE IE NOT IN (34, 35, 36) AND (BALCO LIKE '%2%' OR BALCO LIKE '%3%')
           GROUP BY BALCO HAVING SUM(%1) > 0))"_s;
    const QString credits = scalar(closed.arg(u"CREDI - DEBIT"_s, u"1611"_s, u"1621"_s));
    EXPECT_NE(credits, u"0.00"_s);
    EXPECT_EQ(scalar(closed.arg(u"DEBIT - CREDI"_s, u"1511"_s, u"1521"_s)), credits);
    // Its restos a pagar passes sum the commitments of the budget less their payments:
    // what 325101 owes.
    EXPECT_EQ(scalar(uR"(
        SELECT CAST((SELECT SUM(A.VADEM) FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.EXTRA = 'N')
                  - (SELECT SUM(A.VAPAG) FROM VIEWVAPAG A JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.EXTRA = 'N')
                  - (SELECT SUM(CREDI - DEBIT) FROM CONDIA WHERE BALCO = '325101' AND IE NOT IN (34, 35, 36))
                    AS NUMERIC(15,2)) FROM RDB$DATABASE)"_s),
              u"0.00"_s);
}

TEST_F(GeneratedYear, BanksNeverEndAMonthBelowZeroAndAgreeWithTheLedgerAndTheRevenue)
{
    // As real books: no bank account ends a month below zero; the bank statement, the
    // bank accounts of the ledger and the register's balances agree; the revenue the
    // revenue statements list is the revenue executed in the ledger.
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(
            column(*s_connection,
                   u"SELECT D.CONTA FROM DESCON D WHERE (SELECT COALESCE(SUM(O.CREDI - O.DEBIT), 0) FROM ORDCAI O "
                   "WHERE O.CONTA = D.CONTA AND O.DTLAN < '%1') < 0"_s.arg(
                       QDate(2016, month, 1).addMonths(1).toString(u"yyyy-MM-dd"_s))),
            QStringList())
            << month;
    EXPECT_EQ(scalar(u"SELECT CAST((SELECT SUM(CREDI - DEBIT) FROM ORDCAI) - (SELECT SUM(DEBIT - CREDI) FROM CONDIA "
                     "WHERE BALCO STARTING WITH '311' OR BALCO STARTING WITH '312') AS NUMERIC(15,2)) "
                     "FROM RDB$DATABASE"_s),
              u"0.00"_s);
    // (amounts in floating point columns: compared to the cent)
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DESCON D WHERE CAST(D.SALDO AS NUMERIC(15,2)) <> "
                     "(SELECT CAST(COALESCE(SUM(O.CREDI - O.DEBIT), 0) AS NUMERIC(15,2)) "
                     "FROM ORDCAI O WHERE O.CONTA = D.CONTA)"_s),
              u"0"_s);
    EXPECT_EQ(scalar(u"SELECT CAST((SELECT SUM(VAREC) FROM RECEIT) - (SELECT SUM(CREDI - DEBIT) FROM CONDIA "
                     "WHERE BALCO = '121101') AS NUMERIC(15,2)) FROM RDB$DATABASE"_s),
              u"0.00"_s);
    // Every paid order has its cheques, for what it paid.
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM ORDPAG O WHERE O.COMP = 'S' AND "
               "(SELECT CAST(COALESCE(SUM(VALOR), 0) AS NUMERIC(15,2)) FROM ORDPAGEMP I WHERE I.ORDPG = O.ORDPG) <> "
               "(SELECT CAST(COALESCE(SUM(VALOR), 0) AS NUMERIC(15,2)) FROM CHEQORD C WHERE C.ORDPG = O.ORDPG)"_s),
        u"0"_s);
}

TEST_F(GeneratedYear, EconomicResultStandsAtTheEndOfEveryMonth)
{
    // The variations close into 491101 every month, so the trial balance's result
    // transfer has a balance to move in each month.
    for (int month = 1; month <= 12; ++month)
        EXPECT_NE(scalar(u"SELECT SUM(DEBIT - CREDI) FROM CONDIA WHERE BALCO = '491101' AND DATAE < '%1'"_s.arg(
                      QDate(2016, month, 1).addMonths(1).toString(u"yyyy-MM-dd"_s))),
                  u"0.00"_s)
            << month;
}

TEST_F(GeneratedYear, PaymentsNeverExceedLiquidationsNorLiquidationsCommitmentsNorCommitmentsAppropriations)
{
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM DESPESA_NIVEL('01.01.2016', '31.12.2016') N JOIN DESDIS D ON D.FICHA = N.FICHA "
               "WHERE N.PAGOATUAL > N.LIQATUAL + 0.001 OR N.LIQATUAL > N.EMPATUAL + 0.001 "
               "OR (D.EXTRA = 'N' AND N.EMPATUAL > D.DOTAC + D.ALTDO + 0.001)"_s),
        u"0"_s);
    EXPECT_EQ(
        scalar(
            u"SELECT COUNT(*) FROM CALCULA_SITUACAO_COM_ANULACAO('31.12.2016') "
            "WHERE VAPAG + VAPAGANULA > VALIQ + VALIQANULA + 0.001 OR VALIQ + VALIQANULA > VADEM + VADEMANULA + 0.001"_s),
        u"0"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DESDIS D WHERE D.ALTDO <> "
                     "COALESCE((SELECT SUM(VALOR) FROM DESALD A WHERE A.FICHA = D.FICHA), 0)"_s),
              u"0"_s);
    // Bank balances: the register agrees with the movements and with the ledger
    // account of each bank account.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DESCON D WHERE CAST(D.SALDO AS NUMERIC(15,2)) <> "
                     "(SELECT CAST(SUM(CREDI - DEBIT) AS NUMERIC(15,2)) FROM ORDCAI O WHERE O.CONTA = D.CONTA)"_s),
              u"0"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DESCON D WHERE CAST(D.SALDO AS NUMERIC(15,2)) <> "
                     "(SELECT SUM(DEBIT - CREDI) FROM CONDIA C WHERE C.BALCO = D.BALCO)"_s),
              u"0"_s);
}

TEST_F(GeneratedYear, OneOrderIsOutOfStepWithItsApportionment)
{
    // The start-up check: paid orders whose cheques and apportionment differ.
    EXPECT_EQ(column(*s_connection, uR"(
        SELECT O.ORDPG || ' ' || P.PAGO || ' ' || R.RATEIO FROM ORDPAG O
          JOIN (SELECT ORDPG, CAST(SUM(VALOR) AS NUMERIC(15,2)) PAGO FROM CHEQORD GROUP BY ORDPG) P ON P.ORDPG = O.ORDPG
          JOIN (SELECT ORDPG, CAST(SUM(VALOR) AS NUMERIC(15,2)) RATEIO FROM RATEIO_PAGAMENTO GROUP BY ORDPG) R
            ON R.ORDPG = O.ORDPG
         WHERE O.COMP = 'S' AND P.PAGO <> R.RATEIO)"_s)
                  .size(),
              1);
    EXPECT_NE(scalar(u"SELECT COUNT(*) FROM ORDPAG WHERE COMP = 'N'"_s), u"0"_s);
    EXPECT_NE(scalar(u"SELECT COUNT(*) FROM (SELECT ORDPG FROM ORDPAGEMP GROUP BY ORDPG HAVING COUNT(*) > 1)"_s),
              u"0"_s);
}

TEST_F(GeneratedYear, IndexesKnowHowManyRowsTheirTablesHold)
{
    // Selectivity left at "empty table" makes the engine scan the liquidations and the
    // payment orders once per allocation: minutes instead of seconds on a large year.
    EXPECT_EQ(column(*s_connection,
                     u"SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                     "AND RDB$RELATION_NAME IN ('CONDIA', 'DESPES', 'LIQUIDACAO', 'ORDPAG', 'ORDPAGEMP', "
                     "'RATEIO_PAGAMENTO') AND COALESCE(RDB$STATISTICS, 0) = 0 ORDER BY 1"_s),
              QStringList());
}

TEST_F(GeneratedYear, HoldsTheRegistersTheStatementsNeed)
{
    EXPECT_EQ(scalar(u"SELECT CLNT1 || ' / ' || CID || ' / ' || MEXER FROM CADCLI"_s),
              u"PREFEITURA MUN. SÃO JOSÉ DO VALE / São José do Vale / 2016"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CADDECRETO WHERE HISTORICO STARTING WITH 'Remanejamento'"_s), u"1"_s);
    for (const QString& modality :
         {u"PREGÃO PRESENCIAL"_s, u"DISPENSA"_s, u"CONVITE"_s, u"TOMADA DE PREÇOS"_s, u"CONCORRÊNCIA PÚBLICA"_s,
          u"INEXIGIBILIDADE"_s, u"Dispensa"_s, u"DISPENSA ART. 24"_s, u"PREGÃO ELETRÔNICO"_s}) {
        fb::Query count(*s_connection, u"SELECT COUNT(*) FROM DESPES WHERE LICIT = :M"_s);
        count.bind(u"M"_s, modality);
        EXPECT_GT(count.scalar().toInt(), 0) << modality.toStdString();
    }
    EXPECT_NE(scalar(u"SELECT COUNT(*) FROM DESPES WHERE TPEM = 'RD'"_s), u"0"_s);
    EXPECT_NE(scalar(u"SELECT COUNT(*) FROM DESPES WHERE PKEMPA IN (SELECT PKEMP FROM DESPES WHERE TPEM = 'RD')"_s),
              u"0"_s);
    EXPECT_NE(
        scalar(
            u"SELECT COUNT(*) FROM DESPES D JOIN DESDIS F ON F.FICHA = D.FICHA WHERE F.BALCO STARTING WITH '3211'"_s),
        u"0"_s);
    EXPECT_NE(
        scalar(
            u"SELECT COUNT(*) FROM DESPES D JOIN DESDIS F ON F.FICHA = D.FICHA WHERE F.BALCO STARTING WITH '3236'"_s),
        u"0"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DESPESAD WHERE DTPRESTACAO IS NULL"_s), u"2"_s);
    EXPECT_NE(scalar(u"SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE UG <> 0 AND MES = '03'"_s), u"0"_s);
    EXPECT_NE(scalar(u"SELECT COUNT(*) FROM TRANSFERENCIA T JOIN DESCON A ON A.CONTA = T.CONTAORIGEM "
                     "JOIN DESCON B ON B.CONTA = T.CONTADESTINO WHERE B.TIPO IN ('FU', 'FA') "
                     "AND COALESCE(A.TIPO, '') NOT IN ('FU', 'FA')"_s),
              u"0"_s);
}

TEST_F(GeneratedYear, LineDefinitionConditionsSelectRows)
{
    // Revenue lines (annex "1") filter RECEIT joined to RECDIS; expense lines ("8", "9")
    // filter DESPES joined to DESDIS. Every condition is valid SQL and finds postings.
    struct Source {
        QString table, annex, from;
    };
    const std::vector<Source> sources = {
        {u"MVS1"_s, u"1"_s, u"RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA"_s},
        {u"MVE1"_s, u"1"_s, u"RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA"_s},
        {u"MVE1"_s, u"8"_s, u"DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA"_s},
        {u"MVE1"_s, u"9"_s, u"DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA"_s},
    };
    for (const Source& source : sources) {
        const QStringList filters = column(*s_connection,
                                           u"SELECT FILTRO FROM "_s + source.table + u" WHERE ANEXO = '"_s
                                               + source.annex + u"' AND FILTRO <> ''"_s);
        EXPECT_FALSE(filters.isEmpty()) << source.table.toStdString();
        for (const QString& filter : filters)
            EXPECT_NE(scalar(u"SELECT COUNT(*) FROM "_s + source.from + u" WHERE ("_s + filter + u')'), u"0"_s)
                << filter.toStdString();
    }
}

TEST_F(GeneratedYear, BudgetExecutionHasReservesAnnulmentsAlterationsAndOtherResources)
{
    // A reserve commitment made and partly released in March, ordinary annulments and
    // decrees of the month: the budget execution of March prints them apart.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DESPES WHERE TPEM = 'RD' AND PKEMPA IS NULL AND DATAE = '2016-03-10'"_s),
              u"1"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DESPES C JOIN DESPES R ON R.PKEMP = C.PKEMPA "
                     "WHERE R.TPEM = 'RD' AND R.DATAE = '2016-03-10' AND C.DATAE = '2016-03-25'"_s),
              u"1"_s);
    // Unused reserves lapse on 31 December.
    EXPECT_EQ(scalar(u"SELECT CAST(SUM(VADEM) AS NUMERIC(15,2)) FROM DESPES WHERE TPEM = 'RD'"_s), u"0.00"_s);
    EXPECT_NE(scalar(u"SELECT COUNT(*) FROM DESALD WHERE DTLAN BETWEEN '2016-03-01' AND '2016-03-31'"_s), u"0"_s);
    EXPECT_NE(scalar(u"SELECT COUNT(*) FROM DESPES WHERE VADEM < 0 AND TPEM <> 'RD'"_s), u"0"_s);
    EXPECT_NE(scalar(u"SELECT COUNT(*) FROM DESPES WHERE RESERVA IS NOT NULL"_s), u"0"_s);
    // Some commitments spend another resource of their unit than their allocation's,
    // so a vínculo applied to the commitments or to the allocations selects apart.
    EXPECT_NE(scalar(u"SELECT COUNT(*) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                     "WHERE E.VINGRUPO = D.VINGRUPO AND E.VINCODIGO <> D.VINCODIGO"_s),
              u"0"_s);
}

TEST_F(GeneratedYear, CourtBalancesSumTheirAccountsAndCloseTheBudget)
{
    // December in the court's chart: each class line holds the sum of its analytic
    // accounts, each system's closing balances add up to zero, the budget is closed.
    EXPECT_EQ(scalar(uR"(
        SELECT COUNT(*) FROM CONPLA_TCE_MES S
         WHERE S.UG <> 0 AND S.MES = '12' AND S.BALCO LIKE '_.0.0.0.00.00.00'
           AND CAST(S.SALDO_FINAL AS NUMERIC(15,2)) <> (
               SELECT CAST(SUM(A.SALDO_FINAL) AS NUMERIC(15,2)) FROM CONPLA_TCE_MES A
                 JOIN CONPLA_TCE T ON T.BALCO = A.BALCO
                WHERE T.TIPO = 'A' AND A.UG = S.UG AND A.MES = S.MES AND A.VINGRUPO = S.VINGRUPO
                  AND A.VINCODIGO = S.VINCODIGO AND A.BALCO STARTING WITH SUBSTRING(S.BALCO FROM 1 FOR 2)))"_s),
              u"0"_s);
    EXPECT_EQ(column(*s_connection, uR"(
        SELECT T.GRUPO FROM CONPLA_TCE_MES A JOIN CONPLA_TCE T ON T.BALCO = A.BALCO
         WHERE T.TIPO = 'A' AND A.UG <> 0 AND A.MES = '12'
         GROUP BY T.GRUPO HAVING CAST(SUM(A.SALDO_FINAL) AS NUMERIC(15,2)) <> 0)"_s),
              QStringList());
    EXPECT_EQ(scalar(uR"(
        SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = '12' AND (BALCO STARTING WITH '1.5.' OR BALCO STARTING WITH '1.6.')
           AND CAST(SALDO_FINAL AS NUMERIC(15,2)) <> 0)"_s),
              u"0"_s);
}

TEST_F(GeneratedYear, AppliesInHealthAndInTheFundWhatARealMunicipalityApplies)
{
    // The managerial analysis of the applications: health paid with own resources against
    // the taxes and constitutional transfers, the fund's two shares paid from its account
    // against the fund's revenue, up to March and for the year.
    const QString payments = uR"(
        SELECT SUM(A.VALOR) FROM RATEIO_PAGAMENTO A JOIN DESPES B ON B.PKEMP = A.PKEMP
          JOIN DESDIS C ON C.FICHA = B.FICHA JOIN DESCON D ON D.CONTA = A.CONTA
          LEFT JOIN VINCODIGO E ON E.VINGRUPO = D.VINGRUPO AND E.VINCODIGO = D.VINCODIGO
          LEFT JOIN VINCODIGO FD ON FD.VINGRUPO = C.VINGRUPO AND FD.VINCODIGO = C.VINCODIGO
         WHERE A.DTLAN < '%1' AND (%2))"_s;
    const QString revenue =
        u"SELECT SUM(A.VAREC) FROM RECEIT A JOIN RECDIS B ON B.FICHA = A.FICHA WHERE A.DTLAN < '%1' AND (%2)"_s;
    const QString base = u"B.CODRE STARTING WITH '1112' OR B.CODRE STARTING WITH '1113' OR B.CODRE STARTING WITH "
                         "'1721.01' OR B.CODRE STARTING WITH '1722.01' OR B.CODRE STARTING WITH '1931.11'"_s;
    const QString fund = u"B.CODRE STARTING WITH '1724' OR (B.CODRE STARTING WITH '1325' AND B.TIPO = 'FU')"_s;
    struct Case {
        const char* name;
        QStringList paid;
        QString deducted, revenue;
        double low, high;
    };
    const std::vector<Case> cases = {
        {"health", {u"C.FUNCAO = '10' AND E.TIPO = 'R' AND FD.TIPO = 'R'"_s}, {}, base, 15, 25},
        // Education counts its payables paid from other accounts twice, as the analysis does,
        // and the deductions that form the fund.
        {"education",
         {u"C.TIPO IN ('EI', 'EF') AND E.TIPO = 'R'"_s,
          u"C.EXTRA = 'S' AND C.BALCO STARTING WITH '3211' AND B.TIPO IN ('EI', 'EF') "
          "AND (D.TIPO IS NULL OR D.TIPO <> 'EA') AND E.TIPO = 'R'"_s},
         u"B.CODRE STARTING WITH '972'"_s,
         base,
         25,
         35},
        {"fund 60%", {u"C.TIPO = 'FM' AND D.TIPO = 'FU'"_s}, {}, fund, 60, 100},
        {"fund 40%", {u"C.TIPO = 'FO' AND D.TIPO = 'FU'"_s}, {}, fund, 10, 40},
    };
    const auto amount = [&](const QString& sql) { return scalar(sql).toDouble(); };
    for (const QString& end : {u"2016-04-01"_s, u"2017-01-01"_s})
        for (const Case& c : cases) {
            double applied = c.deducted.isEmpty() ? 0 : -amount(revenue.arg(end, c.deducted));
            for (const QString& paid : c.paid)
                applied += amount(payments.arg(end, paid));
            const double percent = applied * 100 / amount(revenue.arg(end, c.revenue));
            EXPECT_GE(percent, c.low) << c.name << " before " << end.toStdString();
            EXPECT_LE(percent, c.high) << c.name << " before " << end.toStdString();
        }
}

TEST_F(GeneratedYear, WritesBesideTheDatabaseThePayrollExportTheFundsTypingImports)
{
    // The staff categories of March as the import reads them, by name in descending
    // order; December pays the 13th salary; the year's payroll is what the year commits
    // on the teachers' pay, give or take the months' variation.
    const QString path = s_folder->filePath(u"C_ANEXO9.DB"_s);
    const std::vector<veror::PayrollCategory> march = veror::PayrollImport::read(path, 3, 2016);
    ASSERT_EQ(march.size(), 7u);
    EXPECT_EQ(march.front().name, u"SUPERVISOR EDUCACIONAL"_s);
    EXPECT_EQ(march[1].name, u"PROFESSOR NÍVEL SUPERIOR"_s);
    const auto total = [&](int month) {
        double sum = 0;
        for (const veror::PayrollCategory& category : veror::PayrollImport::read(path, month, 2016))
            sum += category.amount.toDouble();
        return sum;
    };
    // The teachers with a degree take 45 % of the month's pay, at about R$ 3.200 a head.
    EXPECT_EQ(march[1].amount, core::Decimal::fromDouble(std::floor(total(3) * 45 + 1e-6) / 100, 2));
    ASSERT_GT(march[1].count, 0);
    EXPECT_NEAR(march[1].amount.toDouble() / static_cast<double>(march[1].count), 3'200, 400);
    EXPECT_NEAR(total(12) / total(3), 2.0, 0.1);
    double year = 0;
    for (int month = 1; month <= 12; ++month)
        year += total(month);
    const double committed = scalar(u"SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                                    "WHERE D.TIPO = 'FM' AND D.EXTRA = 'N' AND E.TPEM <> 'RD'"_s)
                                 .toDouble();
    EXPECT_NEAR(year / committed, 1.0, 0.03);
    EXPECT_TRUE(veror::PayrollImport::read(path, 3, 2015).empty());
}

TEST(DemoGenerator, OpeningBalancesGiveEachYearItsNetPosition)
{
    // A and B of the trial balance's result transfer: the uncovered liabilities (351101)
    // and the net assets (361101) of 1 January, which decide the rules it applies.
    struct Case {
        int year;
        bool uncovered, netAssets;
    };
    for (const Case& c : {Case{2004, false, false}, Case{2005, true, true}, Case{2006, false, true}}) {
        QTemporaryDir folder;
        const auto connection = generated(folder, c.year, 0);
        const auto sum = [&](const QString& expression, const QString& balco) {
            return fb::Query(
                       *connection,
                       u"SELECT COALESCE(SUM(%1), 0) FROM CONDIA WHERE BALCO = '%2' AND IE IN (1, 2, 3) "
                       "AND EXTRACT(MONTH FROM DATAE) = 1 AND EXTRACT(DAY FROM DATAE) = 1"_s.arg(expression, balco))
                .scalar()
                .toDouble();
        };
        const double a = sum(u"DEBIT - CREDI"_s, u"351101"_s);
        const double b = sum(u"CREDI - DEBIT"_s, u"361101"_s);
        EXPECT_EQ(a > 0, c.uncovered) << c.year;
        EXPECT_EQ(b > 0, c.netAssets) << c.year;
        if (c.uncovered) {
            EXPECT_GT(a, b) << c.year;
        }
        if (!c.uncovered && !c.netAssets) {
            EXPECT_EQ(a + b, 0.0) << c.year;
        }
    }
}

// A large municipality at full breadth but little depth.
TEST(DemoGenerator, LargeMunicipalityHasTheBreadthOfACityOfHalfAMillion)
{
    QTemporaryDir folder;
    const auto connection = generated(folder, 2012, 5'000, kaldademo::Porte::Grande);
    const auto count = [&](const QString& sql) { return fb::Query(*connection, sql).scalar().toInt(); };
    EXPECT_GE(count(u"SELECT COUNT(*) FROM CONPLA"_s), 2'000);
    // Every analytic account has its lines at every level above it.
    EXPECT_EQ(count(uR"(
        SELECT COUNT(*) FROM CONPLA A, (SELECT 1 N FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE
                                        UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE) L
         WHERE SUBSTRING(A.BALCO FROM 5 FOR 2) <> '00'
           AND NOT EXISTS (SELECT 1 FROM CONPLA S
                            WHERE S.BALCO = RPAD(SUBSTRING(A.BALCO FROM 1 FOR L.N), 6, '0')))"_s),
              0);
    EXPECT_GE(count(u"SELECT COUNT(*) FROM DESCON"_s), 150);
    EXPECT_GE(count(u"SELECT COUNT(*) FROM DESDIS WHERE EXTRA = 'N'"_s), 1'500);
    EXPECT_GE(count(u"SELECT COUNT(DISTINCT PODER || ORGAO) FROM DESDIS WHERE EXTRA = 'N'"_s), 10);
    EXPECT_GE(count(u"SELECT COUNT(*) FROM DESFOR"_s), 5'000);
    // One bank account at least for every binding but the cancelled restos a pagar.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM VINCODIGO V WHERE V.TIPO <> 'RP' AND NOT EXISTS "
                    "(SELECT 1 FROM DESCON D WHERE D.VINGRUPO = V.VINGRUPO AND D.VINCODIGO = V.VINCODIGO)"_s),
              0);
}

TEST(DemoGenerator, LargeYearOfAMillionEntriesHasSixtyThousandCommitments)
{
    const kaldademo::Municipality city(kaldademo::Porte::Grande, 2016);
    const kaldademo::YearPlan plan = kaldademo::planYear(city, 1'000'000);
    EXPECT_GE(plan.commitments.size(), 60'000u);
}

}  // namespace

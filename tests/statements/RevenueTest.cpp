#include "StatementTestSupport.h"

#include "general/TFrmAnexo04.h"

#include "report/PageTextDump.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using veror::TFrmAnexo04;

// Lines read as text in the failures.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace {

// The revenue classification. "2420.00.00.00" has no name: the convênio is listed at
// its other levels only. The deduction of the FPM is coded "9" before the revenue it
// reduces; its levels "91000.00.00", "91700.00.00" and "91721.01.02" are named. RECTAB
// also keeps the name of "9000.00.00.00", under which the revenue procedure (which lists
// every allocation, deductions included, in the revenue form) reads that deduction.
const QString Classification = uR"(
INSERT INTO RECTAB VALUES ('1000.00.00.00', 'RECEITAS CORRENTES');
INSERT INTO RECTAB VALUES ('1100.00.00.00', 'RECEITA TRIBUTÁRIA');
INSERT INTO RECTAB VALUES ('1110.00.00.00', 'IMPOSTOS');
INSERT INTO RECTAB VALUES ('1112.00.00.00', 'IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA');
INSERT INTO RECTAB VALUES ('1112.02.00.00', 'IMPOSTO PREDIAL E TERRITORIAL URBANO');
INSERT INTO RECTAB VALUES ('1113.00.00.00', 'IMPOSTOS SOBRE A PRODUÇÃO E A CIRCULAÇÃO');
INSERT INTO RECTAB VALUES ('1113.05.00.00', 'IMPOSTO SOBRE SERVIÇOS');
INSERT INTO RECTAB VALUES ('1700.00.00.00', 'TRANSFERÊNCIAS CORRENTES');
INSERT INTO RECTAB VALUES ('1720.00.00.00', 'TRANSFERÊNCIAS INTERGOVERNAMENTAIS');
INSERT INTO RECTAB VALUES ('1721.00.00.00', 'TRANSFERÊNCIAS DA UNIÃO');
INSERT INTO RECTAB VALUES ('1721.01.00.00', 'PARTICIPAÇÃO NA RECEITA DA UNIÃO');
INSERT INTO RECTAB VALUES ('1721.01.02.00', 'COTA-PARTE DO FPM');
INSERT INTO RECTAB VALUES ('2000.00.00.00', 'RECEITAS DE CAPITAL');
INSERT INTO RECTAB VALUES ('2400.00.00.00', 'TRANSFERÊNCIAS DE CAPITAL');
INSERT INTO RECTAB VALUES ('2421.00.00.00', 'CONVÊNIOS DA UNIÃO');
INSERT INTO RECTAB VALUES ('9000.00.00.00', 'DEDUÇÕES DA RECEITA');
INSERT INTO RECTAB VALUES ('91000.00.00', 'DEDUÇÕES DAS RECEITAS CORRENTES');
INSERT INTO RECTAB VALUES ('91700.00.00', 'DEDUÇÕES DAS TRANSFERÊNCIAS CORRENTES');
INSERT INTO RECTAB VALUES ('91721.01.02', 'DEDUÇÃO DO FPM PARA O FUNDEB');
INSERT INTO RECDIS (FICHA, CODRE, TOTOR, EXTRA, VINGRUPO, VINCODIGO) VALUES (1, '1112.02.00.00', 10000.00, 'N', '001', '001');
INSERT INTO RECDIS (FICHA, CODRE, TOTOR, EXTRA, VINGRUPO, VINCODIGO) VALUES (2, '1113.05.00.00', 8000.00, 'N', '001', '001');
INSERT INTO RECDIS (FICHA, CODRE, TOTOR, EXTRA, VINGRUPO, VINCODIGO) VALUES (3, '1721.01.02.00', 50000.00, 'N', '001', '002');
INSERT INTO RECDIS (FICHA, CODRE, TOTOR, EXTRA, VINGRUPO, VINCODIGO) VALUES (4, '2421.00.00.00', 20000.00, 'N', '002', '001');
INSERT INTO RECDIS (FICHA, CODRE, TOTOR, EXTRA, VINGRUPO, VINCODIGO) VALUES (5, '91721.01.02', -10000.00, 'N', '001', '002');
)"_s;

// Collected, per allocation:
//   1 IPTU:      1 Jan 1.000,00, 2 Jan 500,00, Feb 8.000,00, Mar 2.500,00 (April's 999,99 stays
//                out): 12.000,00 up to March, 2.000,00 above its budget of 10.000,00
//   2 ISS:       Feb 5.000,00, 31 Mar 3.000,00: 8.000,00, exactly its budget
//   3 FPM:       Jan 10.000,00, Feb 12.000,00, Mar 11.000,50: 33.000,50, 16.999,50 below 50.000,00
//   4 convênio:  Mar 5.000,00, 15.000,00 below 20.000,00
//   5 deduction: Jan -2.000,00, Feb -2.400,00, Mar -2.200,10: -6.600,10, 3.399,90 above -10.000,00
const QString Collected = uR"(
INSERT INTO RECEIT VALUES (1, 1, 1000.00, '2016-01-01', '1');
INSERT INTO RECEIT VALUES (2, 1, 500.00, '2016-01-02', '1');
INSERT INTO RECEIT VALUES (3, 1, 8000.00, '2016-02-10', '1');
INSERT INTO RECEIT VALUES (4, 1, 2500.00, '2016-03-15', '1');
INSERT INTO RECEIT VALUES (5, 1, 999.99, '2016-04-01', '1');
INSERT INTO RECEIT VALUES (6, 2, 5000.00, '2016-02-05', '1');
INSERT INTO RECEIT VALUES (7, 2, 3000.00, '2016-03-31', '1');
INSERT INTO RECEIT VALUES (8, 3, 10000.00, '2016-01-20', '1');
INSERT INTO RECEIT VALUES (9, 3, 12000.00, '2016-02-20', '1');
INSERT INTO RECEIT VALUES (10, 3, 11000.50, '2016-03-20', '1');
INSERT INTO RECEIT VALUES (11, 4, 5000.00, '2016-03-10', '1');
INSERT INTO RECEIT VALUES (12, 5, -2000.00, '2016-01-20', '1');
INSERT INTO RECEIT VALUES (13, 5, -2400.00, '2016-02-20', '1');
INSERT INTO RECEIT VALUES (14, 5, -2200.10, '2016-03-20', '1');
)"_s;

// "code budgeted month up-to-month excess shortfall" per line, in the order computed.
QStringList lines(const core::Dataset& table)
{
    static const char16_t* const fields[] = {u"codre", u"PREVISTOATU", u"NOMES", u"ATEMES", u"PARAMAIS", u"PARAMENOS"};
    QStringList result;
    for (int row = 0; row < table.totalRowCount(); ++row) {
        QStringList values;
        for (const char16_t* field : fields)
            values += table.value(row, table.fieldIndex(QStringView(field))).toString();
        result += values.join(u' ');
    }
    return result;
}

class Revenue : public testing_support::SharedDatabaseSuite<Revenue> {
protected:
    static void SetUpTestSuite() { open({Classification, Collected}); }

    static QStringList computed(const veror::RunContext& context)
    {
        TFrmAnexo04 form(fixture->services(), context);
        form.compute();
        return lines(form.qrContas());
    }
};

}  // namespace

// Every line at every level, in code order, each under its parent: the level the
// classification leaves unnamed (2420) is missing, its allocation still counts at 2000,
// 2400 and 2421. The deduction comes once, at the levels of its own form: the revenue
// procedure's reading of it ("9000.00.00.00") is not a revenue line.
TEST_F(Revenue, LinesOfMarchWithExcessAndShortfall)
{
    EXPECT_EQ(computed(fixture->context(3)),
              (QStringList{
                  u"1000.00.00.00 68000.00 16500.50 53000.50 0.00 14999.50"_s,
                  u"1100.00.00.00 18000.00 5500.00 20000.00 2000.00 0.00"_s,
                  u"1110.00.00.00 18000.00 5500.00 20000.00 2000.00 0.00"_s,
                  u"1112.00.00.00 10000.00 2500.00 12000.00 2000.00 0.00"_s,
                  u"1112.02.00.00 10000.00 2500.00 12000.00 2000.00 0.00"_s,
                  u"1113.00.00.00 8000.00 3000.00 8000.00 0.00 0.00"_s,
                  u"1113.05.00.00 8000.00 3000.00 8000.00 0.00 0.00"_s,
                  u"1700.00.00.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"1720.00.00.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"1721.00.00.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"1721.01.00.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"1721.01.02.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"2000.00.00.00 20000.00 5000.00 5000.00 0.00 15000.00"_s,
                  u"2400.00.00.00 20000.00 5000.00 5000.00 0.00 15000.00"_s,
                  u"2421.00.00.00 20000.00 5000.00 5000.00 0.00 15000.00"_s,
                  u"91000.00.00 -10000.00 -2200.10 -6600.10 3399.90 0.00"_s,
                  u"91700.00.00 -10000.00 -2200.10 -6600.10 3399.90 0.00"_s,
                  u"91721.01.02 -10000.00 -2200.10 -6600.10 3399.90 0.00"_s,
              }));
}

// January's movement starts on 2 January: the 1.000,00 of 1 January (the opening day)
// counts up to the month but not in it.
TEST_F(Revenue, JanuaryStartsOnTheSecond)
{
    const QStringList january = computed(fixture->context(1));
    EXPECT_TRUE(january.contains(u"1112.02.00.00 10000.00 500.00 1500.00 0.00 8500.00"_s))
        << january.join(u'\n').toStdString();
    EXPECT_TRUE(january.contains(u"1721.01.02.00 50000.00 10000.00 10000.00 0.00 40000.00"_s));
    EXPECT_TRUE(january.contains(u"91000.00.00 -10000.00 -2000.00 -2000.00 8000.00 0.00"_s));
    // Lines without collection yet are listed with their budget.
    EXPECT_TRUE(january.contains(u"1113.05.00.00 8000.00 0.00 0.00 0.00 8000.00"_s));
}

// The vínculo restricts the revenues and the deductions alike through their allocations.
TEST_F(Revenue, VinculoRestrictsBothParts)
{
    veror::RunContext byGroup = fixture->context(3);
    byGroup.vinculo.grupo = u" 002 "_s;
    EXPECT_EQ(computed(byGroup),
              (QStringList{
                  u"2000.00.00.00 20000.00 5000.00 5000.00 0.00 15000.00"_s,
                  u"2400.00.00.00 20000.00 5000.00 5000.00 0.00 15000.00"_s,
                  u"2421.00.00.00 20000.00 5000.00 5000.00 0.00 15000.00"_s,
              }));

    veror::RunContext byCode = fixture->context(3);
    byCode.vinculo.codigo = u"002"_s;
    EXPECT_EQ(computed(byCode),
              (QStringList{
                  u"1000.00.00.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"1700.00.00.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"1720.00.00.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"1721.00.00.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"1721.01.00.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"1721.01.02.00 50000.00 11000.50 33000.50 0.00 16999.50"_s,
                  u"91000.00.00 -10000.00 -2200.10 -6600.10 3399.90 0.00"_s,
                  u"91700.00.00 -10000.00 -2200.10 -6600.10 3399.90 0.00"_s,
                  u"91721.01.02 -10000.00 -2200.10 -6600.10 3399.90 0.00"_s,
              }));
}

// The printed statement: the lines with their blanks, and totals over the first-level
// lines (1000, 2000) and the first-level deduction (91000.00.00) only:
//   budgeted 68.000,00 + 20.000,00 - 10.000,00 = 78.000,00
//   month    16.500,50 + 5.000,00 - 2.200,10 = 19.300,40
//   to month 53.000,50 + 5.000,00 - 6.600,10 = 51.400,40
//   excess   3.399,90; shortfall 14.999,50 + 15.000,00 = 29.999,50
TEST_F(Revenue, PrintedWithTotalsOfTheFirstLevel)
{
    veror::RunContext run = fixture->context(3);
    run.observation = u"Receita conferida com os extratos."_s;
    run.officerName = u"José Ordenador"_s;
    run.officerOffice = u"Secretário de Finanças"_s;
    TFrmAnexo04 form(fixture->services(), run);
    form.SpeedButton1Click();

    const QStringList printed = fixture->printedLines();
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO TC-04"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s));
    EXPECT_TRUE(printed.contains(u"COMPARATIVO DA RECEITA ORÇADA COM A ARRECADADA"_s));
    EXPECT_TRUE(printed.contains(u"TÍTULOS | ORÇADA (R$) | ARRECADADA (R$) | DIFERENÇAS (R$)"_s));
    EXPECT_TRUE(printed.contains(u"NO MÊS | ATÉ O MÊS | PARA (+) | PARA (-)"_s));
    EXPECT_TRUE(
        printed.contains(u"1000.00.00.00 | RECEITAS CORRENTES | 68.000,00 | 16.500,50 | 53.000,50 | 14.999,50"_s));
    EXPECT_TRUE(printed.contains(
        u"1112.02.00.00 | IMPOSTO PREDIAL E TERRITORIAL URBANO | 10.000,00 | 2.500,00 | 12.000,00 | 2.000,00"_s));
    // Exactly on budget: neither difference prints.
    EXPECT_TRUE(printed.contains(u"1113.05.00.00 | IMPOSTO SOBRE SERVIÇOS | 8.000,00 | 3.000,00 | 8.000,00"_s));
    EXPECT_TRUE(printed.contains(
        u"91000.00.00 | DEDUÇÕES DAS RECEITAS CORRENTES | -10.000,00 | -2.200,10 | -6.600,10 | 3.399,90"_s));
    EXPECT_FALSE(all.contains(u"9000.00.00.00"_s));
    EXPECT_FALSE(all.contains(u"2420"_s));
    EXPECT_TRUE(printed.contains(u"TOTAIS | 78.000,00 | 19.300,40 | 51.400,40 | 3.399,90 | 29.999,50"_s));
    EXPECT_TRUE(printed.contains(u"VILA TESTE, 31 de março de 2016"_s));
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora | José Ordenador"_s));
    EXPECT_TRUE(printed.contains(u"Prefeito | Contadora | Secretário de Finanças"_s));
    EXPECT_TRUE(printed.contains(u"Receita conferida com os extratos."_s));
}

// The excess and the shortfall print in their own columns: the IPTU's 2.000,00 above
// its budget under "PARA (+)", the current revenues' 14.999,50 below theirs under
// "PARA (-)", and the totals under the same headings.
TEST_F(Revenue, DifferencesPrintUnderTheirHeadings)
{
    TFrmAnexo04 form(fixture->services(), fixture->context(3));
    form.SpeedButton1Click();
    const std::vector<report::TextRun> runs = report::textRuns(fixture->sink.delivered.back().pages.back());
    // The heading whose column holds the centre of the first run printing `amount`.
    const auto headingOver = [&](const QString& amount) {
        const auto printed = std::ranges::find(runs, amount, &report::TextRun::text);
        if (printed == runs.end())
            return u"(not printed)"_s;
        for (const report::TextRun& run : runs)
            if (run.text.startsWith(u"PARA ("_s) && run.rect.left() <= printed->rect.center().x()
                && printed->rect.center().x() <= run.rect.right())
                return run.text;
        return QString();
    };
    EXPECT_EQ(headingOver(u"2.000,00"_s), u"PARA (+)"_s);
    EXPECT_EQ(headingOver(u"14.999,50"_s), u"PARA (-)"_s);
    EXPECT_EQ(headingOver(u"3.399,90"_s), u"PARA (+)"_s);
    EXPECT_EQ(headingOver(u"29.999,50"_s), u"PARA (-)"_s);
}

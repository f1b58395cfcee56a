#include "StatementTestSupport.h"

#include "general/TFrmAnexo08.h"
#include "general/TFrmAnexo13.h"

#include "core/Error.h"
#include "main/StatementCatalogue.h"
#include "main/StatementRegistry.h"
#include "report/LayoutFile.h"
#include "statements/Statements.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::TFrmAnexo08;
using veror::TFrmAnexo13;

namespace {

template <class Form>
QStringList print(testing_support::StatementFixture& fixture, const veror::RunContext& context)
{
    Form form(fixture.services(), context);
    form.SpeedButton1Click();
    return fixture.printedLines();
}

// The printed lines from `first` to `last`, inclusive (all of them when either is missing).
QStringList between(const QStringList& printed, const QString& first, const QString& last)
{
    const qsizetype from = printed.indexOf(first);
    const qsizetype to = printed.indexOf(last);
    return from < 0 || to < from ? printed : printed.mid(from, to - from + 1);
}

// Requisitions of 2016: R1 10/02, R2 15/03, R3 01/07, R4 without date but paid 20/05,
// R5 30/06 (the last day of June). Items of destination 000000007 (vínculo group 7) for
// the first three products, 000000003 for the others.
const QString Warehouse = uR"(
    INSERT INTO CADEST VALUES ('00000000001', 'CANETA AZUL', 'UN');
    INSERT INTO CADEST VALUES ('00000000002', 'PAPEL A4', 'RESMA');
    INSERT INTO CADEST VALUES ('00000000003', 'GRAMPO', 'CX');
    INSERT INTO CADEST VALUES ('00000000004', 'TONER', 'UN');
    INSERT INTO CADEST VALUES ('00000000005', 'ESTORNO DE LAPIS', 'UN');
    INSERT INTO CADEST VALUES ('00000000006', 'CLIPS', 'CX');
    INSERT INTO CADEST VALUES ('00000000007', 'AGENDA', 'UN');
    INSERT INTO REQUI VALUES (1, '2016-02-10', NULL);
    INSERT INTO REQUI VALUES (2, '2016-03-15', NULL);
    INSERT INTO REQUI VALUES (3, '2016-07-01', NULL);
    INSERT INTO REQUI VALUES (4, NULL, '2016-05-20');
    INSERT INTO REQUI VALUES (5, '2016-06-30', NULL);
    INSERT INTO ICADREQ VALUES (1, 1, '00000000001', 10, 0, 100.00, 0, '000000007');
    INSERT INTO ICADREQ VALUES (2, 2, '00000000001', 0, 4, 0, 48.00, '000000007');
    INSERT INTO ICADREQ VALUES (3, 1, '00000000002', 3, 0, 100.00, 0, '000000007');
    INSERT INTO ICADREQ VALUES (4, 4, '00000000002', 0, 1, 0, 30.00, '000000007');
    INSERT INTO ICADREQ VALUES (5, 1, '00000000003', 5, 0, 50.00, 0, '000000007');
    INSERT INTO ICADREQ VALUES (6, 2, '00000000003', 0, 5, 0, 45.00, '000000007');
    INSERT INTO ICADREQ VALUES (7, 5, '00000000004', 2.5, 0, 90.00, 0, '000000003');
    INSERT INTO ICADREQ VALUES (8, 2, '00000000005', -2, 0, -20.00, 0, '000000003');
    INSERT INTO ICADREQ VALUES (9, 2, '00000000006', 0, 3, 0, 9.00, '000000003');
    INSERT INTO ICADREQ VALUES (10, 3, '00000000007', 5, 0, 50.00, 0, '000000003');
)"_s;

class Stock : public testing_support::SharedDatabaseSuite<Stock> {
protected:
    static void SetUpTestSuite() { open({Warehouse}); }
    static veror::RunContext june(const QString& group = {})
    {
        veror::RunContext context = fixture->context(6);
        context.vinculo.grupo = group;
        return context;
    }
};

}  // namespace

TEST(StockDestination, VinculoGroupWithNineDigits)
{
    const std::pair<QString, QString> cases[] = {
        {u"7"_s, u"000000007"_s}, {u" 07 "_s, u"000000007"_s}, {u"123456789"_s, u"123456789"_s},
        {QString(), QString()},   {u"  "_s, QString()},
    };
    for (const auto& [group, destino] : cases)
        EXPECT_EQ(TFrmAnexo13::destino(group), destino) << group.toStdString();
    EXPECT_THROW(TFrmAnexo13::destino(u"A1"_s), core::ConversionError);
}

// From 1 January to 30 June, by description. Quantity | unit | description | unit price | value:
//   Agenda: its only entry is of July: not listed.
//   Caneta: 10 in for 100,00, 4 out (recorded 48,00): 6 at 10,00, worth 100,00 - 4 x 10,00 = 60,00.
//   Clips: only 3 out for 9,00: the issues' price 3,00, worth 0 - 9,00.
//   Estorno de lápis: 2 units taken back out of the entries (-2 for -20,00) and no
//     issue: no quantity to divide by, so no unit price; valued at its entries.
//   Grampo: 5 in, 5 out: nothing on hand, not listed though 5,00 of value remains.
//   Papel: 3 in for 100,00, 1 out on a requisition counted by its payment date: price
//     33,333..., worth 100,00 - 33,33 = 66,67.
//   Toner: 2,5 in on 30/06 for 90,00: 36,00 each.
// Total 60,00 - 9,00 - 20,00 + 66,67 + 90,00 = 187,67.
TEST_F(Stock, InventoryAtTheAverageEntryPrice)
{
    const QStringList printed = print<TFrmAnexo13>(*fixture, june());
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO TC-13"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Junho/2016"_s));
    EXPECT_TRUE(printed.contains(u"INVENTÁRIO DO ESTOQUE EM ALMOXARIFADO"_s));
    // Headings of one line sit in the middle of the two lines below the price's.
    EXPECT_TRUE(printed.contains(u"Unidade | PREÇO MÉDIO (R$)"_s));
    EXPECT_TRUE(printed.contains(u"Quantidade | ESPECIFICAÇÃO"_s));
    EXPECT_TRUE(printed.contains(u"Contagem | UNITÁRIO | GLOBAL"_s));
    EXPECT_EQ(between(printed, u"6 | UN | CANETA AZUL | 10,00 | 60,00"_s, u"TOTAL GERAL | 187,67"_s),
              (QStringList{u"6 | UN | CANETA AZUL | 10,00 | 60,00"_s, u"-3 | CX | CLIPS | 3,00 | -9,00"_s,
                           u"-2 | UN | ESTORNO DE LAPIS | -20,00"_s, u"2 | RESMA | PAPEL A4 | 33,33 | 66,67"_s,
                           u"2,5 | UN | TONER | 36,00 | 90,00"_s, u"TOTAL GERAL | 187,67"_s}))
        << all.toStdString();
    EXPECT_TRUE(printed.contains(u"Vila Teste"_s));
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s));
}

// In December the July entry counts; with vínculo group 7 only the items of destination
// 000000007 do, and the entity line keeps the entity's name.
TEST_F(Stock, MonthAndVinculo)
{
    QStringList printed = print<TFrmAnexo13>(*fixture, fixture->context(12));
    EXPECT_TRUE(printed.contains(u"5 | UN | AGENDA | 10,00 | 50,00"_s)) << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"TOTAL GERAL | 237,67"_s));

    veror::RunContext bound = june(u"7"_s);
    bound.groupName = u"ALMOXARIFADO CENTRAL"_s;
    printed = print<TFrmAnexo13>(*fixture, bound);
    EXPECT_EQ(between(printed, u"6 | UN | CANETA AZUL | 10,00 | 60,00"_s, u"TOTAL GERAL | 126,67"_s),
              (QStringList{u"6 | UN | CANETA AZUL | 10,00 | 60,00"_s, u"2 | RESMA | PAPEL A4 | 33,33 | 66,67"_s,
                           u"TOTAL GERAL | 126,67"_s}))
        << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Junho/2016"_s));

    // A group that is not a number stops the statement before anything prints.
    const auto delivered = fixture->sink.delivered.size();
    EXPECT_THROW(print<TFrmAnexo13>(*fixture, june(u"A1"_s)), core::ConversionError);
    EXPECT_EQ(fixture->sink.delivered.size(), delivered);
}

namespace {

// Advances ("AD"):
//   21 (João, material) 05/02: paid 1.000,00, reinforced by commitment 2 (paid 200,00);
//      documents 600,00 (10/03) and, on the reinforcement, 100,00 (15/03); 150,00 on
//      03/04. Its accounted total is out of step (0). Measure "NOTIFICAÇÃO" of 10/04.
//   22 (Maria, daily allowance, vínculo 002) 01/03: paid 1.000,00 (02/03) and 50,00
//      (05/04); documents 600,00 (20/03) and 250,00 (01/04). Measure of 25/03.
//   23 (Maria) 02/04: paid 80,00, no document.
//   24 already accounted for; 25 paid and documented in full.
const QString Advances = uR"(
    INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'JOÃO DA SILVA');
    INSERT INTO DESFOR (CODIF, NOME) VALUES (8, 'MARIA SOUZA');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (1, NULL, 21, 7, '2016-02-05 10:30', 1000.00, 'AD', '3.3.90.30.00', '10/2016', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (2, 1, 21, 7, '2016-02-20', 200.00, 'AD', '3.3.90.30.00', '10/2016', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (3, NULL, 22, 8, '2016-03-01', 1050.00, 'AD', '3.3.90.14.00', '11/2016', '002', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (4, NULL, 23, 8, '2016-04-02', 80.00, 'AD', '3.3.90.30.00', '12/2016', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (5, NULL, 24, 7, '2016-01-15', 90.00, 'AD', '3.3.90.30.00', '13/2016', '001', '001');
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, CODIF, DATAE, VADEM, TPEM, CATEC, PROC, VINGRUPO, VINCODIGO)
        VALUES (6, NULL, 25, 8, '2016-01-20', 100.00, 'AD', '3.3.90.30.00', '14/2016', '001', '001');
    INSERT INTO DESPESAD VALUES (1, 0, NULL, '2016-04-10', 'NOTIFICAÇÃO');
    INSERT INTO DESPESAD VALUES (3, 850.00, NULL, '2016-03-25', 'TOMADA DE CONTAS');
    INSERT INTO DESPESAD VALUES (4, NULL, NULL, NULL, NULL);
    INSERT INTO DESPESAD VALUES (5, 0, '2016-02-01', NULL, NULL);
    INSERT INTO DESPESAD VALUES (6, 100.00, NULL, NULL, NULL);
    INSERT INTO RATEIO_PAGAMENTO VALUES (1, 1, 0, 'C1', 21, '2016-02-06', 1000.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (2, 2, 0, 'C1', 21, '2016-02-21', 200.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (3, 3, 0, 'C1', 22, '2016-03-02', 1000.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (4, 3, 0, 'C1', 22, '2016-04-05', 50.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (5, 4, 0, 'C1', 23, '2016-04-03', 80.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (6, 5, 0, 'C1', 24, '2016-01-16', 90.00);
    INSERT INTO RATEIO_PAGAMENTO VALUES (7, 6, 0, 'C1', 25, '2016-01-21', 100.00);
    INSERT INTO DESPESADDOC VALUES (1, 1, 600.00, '2016-03-10');
    INSERT INTO DESPESADDOC VALUES (1, 2, 150.00, '2016-04-03');
    INSERT INTO DESPESADDOC VALUES (2, 1, 100.00, '2016-03-15');
    INSERT INTO DESPESADDOC VALUES (3, 1, 600.00, '2016-03-20');
    INSERT INTO DESPESADDOC VALUES (3, 2, 250.00, '2016-04-01');
    INSERT INTO DESPESADDOC VALUES (6, 1, 100.00, '2016-01-25');
)"_s;

const QString Joao = u"JOÃO DA SILVA | 10/2016 | 05/02/2016 | Adiantamento/Suprimento (21/2016) | "_s;
const QString Maria = u"MARIA SOUZA | 11/2016 | 01/03/2016 | Diária - Pessoal Civil (22/2016) | "_s;

class Responsibles : public ::testing::Test {
protected:
    Responsibles() { fixture.run(Advances); }

    testing_support::StatementFixture fixture;
};

}  // namespace

// At 31 March, granted (payments up to the day) less accounted (documents up to the day):
//   21: 1.000,00 + 200,00 of its reinforcement - (600,00 + 100,00) = 500,00; its measure
//       of 10/04 is after the month: date and nature empty.
//   22: 1.000,00 - 600,00 = 400,00, with its measure of 25/03.
//   23 is of April; 24 is accounted for; 25 is settled. Total 900,00.
// Printing brings the accounted total of 21 in step with all its documents (750,00).
TEST_F(Responsibles, OpenAdvancesAtTheMonthsEnd)
{
    const QStringList printed = print<TFrmAnexo08>(fixture, fixture.context(3));
    const QString all = printed.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO TC-08"_s)) << all.toStdString();
    EXPECT_TRUE(printed.contains(u"ROL DE RESPONSÁVEIS POR DESVIOS, ALCANCES E PAGAMENTOS INDEVIDOS"_s));
    EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE | Março/2016"_s));
    EXPECT_EQ(between(printed, Joao + u"500,00"_s, u"TOTAL GERAL | 900,00"_s),
              (QStringList{Joao + u"500,00"_s, Maria + u"400,00 | 25/03/2016 | TOMADA DE CONTAS"_s,
                           u"TOTAL GERAL | 900,00"_s}))
        << all.toStdString();
    EXPECT_TRUE(printed.contains(u"Vila Teste"_s));
    EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s));
    EXPECT_EQ(
        testing_support::rows(fixture.dm().Conexao(), u"SELECT PKEMP, TOTALPRESTACAO FROM DESPESAD ORDER BY PKEMP"_s),
        (QStringList{u"1 | 750.00"_s, u"3 | 850.00"_s, u"4 | "_s, u"5 | 0.00"_s, u"6 | 100.00"_s}));
}

// At 30 April: 21 is 1.200,00 - 850,00 = 350,00 with its measure; 22 is 1.050,00 -
// 850,00 = 200,00; 23 is 80,00. With vínculo 002 only 22, under the group's name.
TEST_F(Responsibles, NextMonthAndVinculo)
{
    QStringList printed = print<TFrmAnexo08>(fixture, fixture.context(4));
    EXPECT_EQ(
        between(printed, Joao + u"350,00 | 10/04/2016 | NOTIFICAÇÃO"_s, u"TOTAL GERAL | 630,00"_s),
        (QStringList{Joao + u"350,00 | 10/04/2016 | NOTIFICAÇÃO"_s, Maria + u"200,00 | 25/03/2016 | TOMADA DE CONTAS"_s,
                     u"MARIA SOUZA | 12/2016 | 02/04/2016 | Adiantamento/Suprimento (23/2016) | 80,00"_s,
                     u"TOTAL GERAL | 630,00"_s}))
        << printed.join(u'\n').toStdString();

    veror::RunContext bound = fixture.context(3);
    bound.vinculo.grupo = u"002"_s;
    bound.groupName = u"SAÚDE"_s;
    printed = print<TFrmAnexo08>(fixture, bound);
    EXPECT_TRUE(printed.contains(u"SAÚDE | Março/2016"_s)) << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"TOTAL GERAL | 400,00"_s));
    EXPECT_FALSE(printed.join(u'\n').contains(u"JOÃO"_s));
}

// The layout the user saved as "TCE_MV_08.RTM" is what the statement prints.
TEST_F(Responsibles, PrintsTheUsersTemplate)
{
    report::ReportLayout edited = veror::AnnexForm::builtInLayout(TFrmAnexo08::Info);
    for (report::Band& band : edited.bands)
        for (report::Element& element : band.elements)
            if (element.name == u"anexo"_s)
                element.text = u"ANEXO TC-08 (MODELO DO MUNICÍPIO)"_s;
    report::LayoutFile::save(edited, fixture.dm().folders().RETORNA_DIRETORIO(u"RTM"_s) + u"TCE_MV_08.RTM"_s);
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    registry.run(*veror::findByBox(u"CheckBox23"_s), u"TFrmAnexo08"_s, fixture.context(3));
    EXPECT_TRUE(fixture.printed().contains(u"ANEXO TC-08 (MODELO DO MUNICÍPIO)"_s)) << fixture.printed().toStdString();
    EXPECT_TRUE(fixture.printedLines().contains(u"TOTAL GERAL | 900,00"_s));
}

// A year without stock or advances prints the empty forms.
TEST(StockAndResponsiblesOfAnEmptyYear, PrintTheEmptyForms)
{
    testing_support::StatementFixture fixture;
    const QStringList forms[] = {print<TFrmAnexo13>(fixture, fixture.context(12)),
                                 print<TFrmAnexo08>(fixture, fixture.context(12))};
    for (const QStringList& printed : forms) {
        SCOPED_TRACE(printed.join(u'\n').toStdString());
        EXPECT_TRUE(printed.contains(u"Não há dados para imprimir."_s));
        EXPECT_TRUE(printed.contains(u"João Prefeito | Maria Contadora"_s));
    }
    EXPECT_TRUE(forms[1].contains(u"TOTAL GERAL | 0,00"_s));
}

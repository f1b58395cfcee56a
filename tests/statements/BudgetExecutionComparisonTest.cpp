#include "StatementTestSupport.h"

#include "managerial/TFrmGerAnaliseExecOrcFuncao.h"
#include "managerial/TFrmGerAnaliseExecOrcOrgao.h"
#include "managerial/TFrmGerAnaliseExecOrcPrograma.h"
#include "report/PageTextDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Two organs of the executive, two functions, three programs:
//   allocation 1: organ 002, function 04, program 0001, project/activity 2001, 10.000,00
//   allocation 2: organ 002, function 04, program 0003, project/activity 2002, 3.000,00 (never executed)
//   allocation 3: organ 003, function 10, program 0002, project/activity 2003, 2.000,00
//   allocation 4: extra-budgetary beside allocation 1 (same organ, function, program and
//     project/activity), 7.000,00 with a commitment, a liquidation and a payment
//   allocation 5: extra-budgetary of a program, function and project/activity of its own
const QString Allocations = uR"(
INSERT INTO TABPODER VALUES ('01', 'PODER EXECUTIVO');
INSERT INTO TABORGAO VALUES ('01', '002', 'SECRETARIA DE ADMINISTRACAO');
INSERT INTO TABORGAO VALUES ('01', '003', 'SECRETARIA DE SAUDE');
INSERT INTO TABFUNCAO VALUES ('04', 'ADMINISTRACAO');
INSERT INTO TABFUNCAO VALUES ('10', 'SAUDE');
INSERT INTO TABFUNCAO VALUES ('99', 'RESERVA DE CONTINGENCIA');
INSERT INTO TABPROGRAMA VALUES ('0001', 'GESTAO ADMINISTRATIVA');
INSERT INTO TABPROGRAMA VALUES ('0002', 'ATENCAO BASICA');
INSERT INTO TABPROGRAMA VALUES ('0003', 'MODERNIZACAO');
INSERT INTO TABPROGRAMA VALUES ('0009', 'CONSIGNACOES');
INSERT INTO TABPROJATIV VALUES ('2001', 'MANUTENCAO DA SECRETARIA');
INSERT INTO TABPROJATIV VALUES ('2002', 'INFORMATIZACAO');
INSERT INTO TABPROJATIV VALUES ('2003', 'MANUTENCAO DAS UNIDADES');
INSERT INTO TABPROJATIV VALUES ('9999', 'RETENCOES');
INSERT INTO DESDIS (FICHA, EXTRA, FUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, DOTAC)
  VALUES (1, 'N', '04', '0001', '2001', '01', '002', 10000.00);
INSERT INTO DESDIS (FICHA, EXTRA, FUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, DOTAC)
  VALUES (2, 'N', '04', '0003', '2002', '01', '002', 3000.00);
INSERT INTO DESDIS (FICHA, EXTRA, FUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, DOTAC)
  VALUES (3, 'N', '10', '0002', '2003', '01', '003', 2000.00);
INSERT INTO DESDIS (FICHA, EXTRA, FUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, DOTAC)
  VALUES (4, 'S', '04', '0001', '2001', '01', '002', 7000.00);
INSERT INTO DESDIS (FICHA, EXTRA, FUNCAO, PROGRAMA, PROJATIV, PODER, ORGAO, DOTAC)
  VALUES (5, 'S', '99', '0009', '9999', '01', '002', 100.00);
)"_s;

// Up to March:
// Allocation 1: alterations +1.000,00 (February; +999,00 in April is later) → updated 11.000,00.
//   Commitments: 10 (31 March at 15:30, 4.000,00), 11 (February, 1.500,00, no type), 12
//   (annulment of 10, -500,00) → 5.000,00; the reserve 13 (RD, 800,00), its adjustments 14
//   (-50,00) and 15 (300,00) never count, nor does 16 (1 April).
//   Liquidated: 10 (31 March, 3.000,00) and 11 (1.500,00) → 4.500,00; those of 13 and 15 never count.
//   Paid: 10 (31 March, 2.000,00) and 11 (1.000,00) → 3.000,00; 15's and April's never count.
//   Committed 5.000 / 11.000 = 45,45 %, liquidated 4.500 / 5.000 = 90,00 %, paid 3.000 / 4.500 = 66,67 %.
// Allocation 3: removed entirely by -2.000,00 in February, yet commitment 30 of 500,00 →
//   updated 0,00, committed 500,00 at 0,00 %.
const QString Movement = uR"(
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (1, 1, 1000.00, '2016-02-10');
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (2, 1, 999.00, '2016-04-01');
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (3, 3, -2000.00, '2016-02-15');
INSERT INTO DESALD (LANCAMENTO, FICHA, VALOR, DTLAN) VALUES (4, 4, 500.00, '2016-02-15');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (10, NULL, 1, 1, '2016-03-31 15:30:00', 4000.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (11, NULL, 1, 1, '2016-02-05', 1500.00, NULL);
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (12, 10, 1, 1, '2016-03-15', -500.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (13, NULL, 1, 1, '2016-03-01', 800.00, 'RD');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (14, 13, 1, 1, '2016-03-20', -50.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (15, 13, 1, 1, '2016-03-25', 300.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (16, NULL, 1, 1, '2016-04-01', 1000.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (30, NULL, 3, 1, '2016-03-10', 500.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (40, NULL, 4, 1, '2016-03-10', 900.00, 'OR');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM) VALUES (50, NULL, 5, 1, '2016-03-10', 60.00, 'OR');
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (1, 10, 0, '2016-03-31', 3000.00);
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (2, 11, 0, '2016-02-10', 1500.00);
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (3, 13, 0, '2016-03-05', 100.00);
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (4, 15, 0, '2016-03-26', 300.00);
INSERT INTO LIQUIDACAO (PKLIQ, PKEMP, NUMSUB, DATAE, VALOR) VALUES (5, 40, 0, '2016-03-11', 900.00);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (1, 10, 0, '1', '2016-03-31', 2000.00);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (2, 11, 0, '1', '2016-02-20', 1000.00);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (3, 15, 0, '1', '2016-03-27', 300.00);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (4, 10, 0, '1', '2016-04-01', 500.00);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, DTLAN, VALOR) VALUES (5, 40, 0, '1', '2016-03-12', 900.00);
)"_s;

// The line of each allocation once named by the report's line key.
const QString Executed =
    u"10.000,00 | 1.000,00 | 11.000,00 | 5.000,00 | 4.500,00 | 3.000,00 | 45,45% | 90,00% | 66,67%"_s;
const QString NeverExecuted = u"3.000,00 | 0,00 | 3.000,00 | 0,00 | 0,00 | 0,00 | 0,00% | 0,00% | 0,00%"_s;
const QString Removed = u"2.000,00 | -2.000,00 | 0,00 | 500,00 | 0,00 | 0,00 | 0,00% | 0,00% | 0,00%"_s;

using FormMaker = std::function<std::unique_ptr<veror::AnnexForm>(testing_support::StatementFixture&)>;

template <typename Form>
FormMaker maker()
{
    return [](testing_support::StatementFixture& fixture) {
        return std::make_unique<Form>(fixture.services(), fixture.context(3));
    };
}

// What one of the three reports prints: per page, lines it must hold.
struct Case {
    const char* name;
    FormMaker make;
    QString title;
    std::vector<QStringList> pages;
    QString grandTotal;
};

const QString GrandTotal = u"Total Geral | 15.000,00 | -1.000,00 | 14.000,00 | 5.500,00 | 4.500,00 | 3.000,00"_s;

std::vector<Case> cases()
{
    return {
        {"organ",
         maker<veror::TFrmGerAnaliseExecOrcOrgao>(),
         u"Quadro Comparativo para Análise da Execução Orçamentária (Por Orgão)"_s,
         {{u"01 | 002 | SECRETARIA DE ADMINISTRACAO"_s, u"PROGRAMAS | VALORES | PERCENTUAIS"_s,
           u"Programa | Denominação | Fixado | Alterações | Atualizado | Empenhado | Liquidado | Pago | Empenhado | "
           u"Liquidado | Pago"_s,
           u"0001 | GESTAO ADMINISTRATIVA | "_s + Executed, u"0003 | MODERNIZACAO | "_s + NeverExecuted,
           u"Total do Orgão | 13.000,00 | 1.000,00 | 14.000,00 | 5.000,00 | 4.500,00 | 3.000,00"_s,
           u"SECRETARIA DE ADMINISTRACAO"_s, u"0001 | 0003"_s},
          {u"01 | 003 | SECRETARIA DE SAUDE"_s, u"0002 | ATENCAO BASICA | "_s + Removed,
           u"Total do Orgão | 2.000,00 | -2.000,00 | 0,00 | 500,00 | 0,00 | 0,00"_s, u"SECRETARIA DE SAUDE"_s,
           u"0002"_s}},
         GrandTotal},
        {"function",
         maker<veror::TFrmGerAnaliseExecOrcFuncao>(),
         u"Quadro Comparativo para Análise da Execução Orçamentária (Por Função)"_s,
         {{u"04 | ADMINISTRACAO"_s, u"PROJETO / ATIVIDADE / OPERAÇÃO ESPECIAL | VALORES | PERCENTUAIS"_s,
           u"2001 | MANUTENCAO DA SECRETARIA | "_s + Executed, u"2002 | INFORMATIZACAO | "_s + NeverExecuted,
           u"Total da Função | 13.000,00 | 1.000,00 | 14.000,00 | 5.000,00 | 4.500,00 | 3.000,00"_s, u"2001 | 2002"_s},
          {u"10 | SAUDE"_s, u"2003 | MANUTENCAO DAS UNIDADES | "_s + Removed,
           u"Total da Função | 2.000,00 | -2.000,00 | 0,00 | 500,00 | 0,00 | 0,00"_s, u"2003"_s}},
         GrandTotal},
        {"program",
         maker<veror::TFrmGerAnaliseExecOrcPrograma>(),
         u"Quadro Comparativo para Análise da Execução Orçamentária (Por Programa)"_s,
         {{u"0001 | GESTAO ADMINISTRATIVA"_s, u"2001 | MANUTENCAO DA SECRETARIA | "_s + Executed,
           u"Total do Programa | 10.000,00 | 1.000,00 | 11.000,00 | 5.000,00 | 4.500,00 | 3.000,00"_s, u"2001"_s},
          {u"0002 | ATENCAO BASICA"_s, u"2003 | MANUTENCAO DAS UNIDADES | "_s + Removed,
           u"Total do Programa | 2.000,00 | -2.000,00 | 0,00 | 500,00 | 0,00 | 0,00"_s, u"2003"_s},
          {u"0003 | MODERNIZACAO"_s, u"2002 | INFORMATIZACAO | "_s + NeverExecuted,
           u"Total do Programa | 3.000,00 | 0,00 | 3.000,00 | 0,00 | 0,00 | 0,00"_s, u"2002"_s}},
         GrandTotal},
    };
}

class BudgetExecutionComparison : public testing_support::SharedDatabaseSuite<BudgetExecutionComparison> {
protected:
    static void SetUpTestSuite() { open({Allocations, Movement}); }
};

}  // namespace

// Each group on a page of its own with its lines, its totals and the chart of its lines
// (named by their keys under the bars), the grand total of all groups on the last; the
// extra-budgetary allocations 4 and 5 nowhere.
TEST_F(BudgetExecutionComparison, PagesLinesAndTotals)
{
    for (const Case& test : cases()) {
        SCOPED_TRACE(test.name);
        test.make(*fixture)->SpeedButton1Click();
        const std::vector<report::Page>& pages = fixture->sink.delivered.back().pages;
        ASSERT_EQ(pages.size(), test.pages.size());
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const QStringList printed = report::textLines(pages[page]);
            const QString all = printed.join(u'\n');
            EXPECT_TRUE(printed.contains(u"GERENCIAL"_s)) << all.toStdString();
            EXPECT_TRUE(printed.contains(test.title)) << all.toStdString();
            for (const QString& line : test.pages[page])
                EXPECT_TRUE(printed.contains(line)) << line.toStdString() << "\n" << all.toStdString();
            EXPECT_EQ(printed.contains(test.grandTotal), page + 1 == pages.size()) << all.toStdString();
            for (const QString& absent : {u"7.000,00"_s, u"900,00"_s, u"CONSIGNACOES"_s, u"RETENCOES"_s})
                EXPECT_FALSE(all.contains(absent)) << absent.toStdString();
        }
    }
}

// The organ's chart: a bar per program of its page, as high as its committed share of
// the updated allocation on a scale up to the 100 % line. Program 0003 committed
// nothing; organ 003's only program lost its whole allocation, so its bar stays flat
// even with commitments.
TEST_F(BudgetExecutionComparison, ChartBarsOfEachOrgan)
{
    veror::TFrmGerAnaliseExecOrcOrgao(fixture->services(), fixture->context(3)).SpeedButton1Click();
    const std::vector<report::Page>& pages = fixture->sink.delivered.back().pages;
    ASSERT_EQ(pages.size(), 2u);
    std::vector<std::vector<QRectF>> bars(pages.size());
    std::vector<double> fullScale(pages.size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        std::map<double, int> dashes;
        for (const report::DrawItem& item : pages[page].items) {
            if (item.kind == report::DrawItem::Kind::Rectangle && item.fill.isValid() && item.rect.width() > 5)
                bars[page].push_back(item.rect);
            if (item.kind == report::DrawItem::Kind::Line && item.penWidth > 0.3 && item.rect.height() == 0)
                ++dashes[item.rect.top()];
        }
        // The 100 % line runs across the chart: the height with the most dashes (the
        // legend's sample has two).
        const auto line = std::max_element(dashes.begin(), dashes.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        ASSERT_NE(line, dashes.end());
        double zero = 0;
        for (const QRectF& bar : bars[page])
            zero = std::max(zero, bar.bottom());
        fullScale[page] = zero - line->first;
        std::sort(bars[page].begin(), bars[page].end(),
                  [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    }
    ASSERT_EQ(bars[0].size(), 2u);
    EXPECT_NEAR(bars[0][0].height() / fullScale[0], 0.4545, 1e-9);
    EXPECT_EQ(bars[0][1].height(), 0);
    ASSERT_EQ(bars[1].size(), 1u);
    EXPECT_EQ(bars[1][0].height(), 0);
}

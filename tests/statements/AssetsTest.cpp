#include "StatementTestSupport.h"

#include "assets/TFrmAnexo22.h"
#include "main/StatementRegistry.h"
#include "statements/Statements.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One accounting database shared by the tests of a statement.
class AssetStatement : public ::testing::Test {
protected:
    static void TearDownTestSuite()
    {
        delete fixture;
        fixture = nullptr;
    }
    static void open(const QString& data)
    {
        fixture = new testing_support::StatementFixture;
        fixture->run(data);
    }
    static veror::RunContext context(const QString& grupo = {}, const QString& codigo = {})
    {
        veror::RunContext context = fixture->context(12);
        context.vinculo = {grupo, codigo};
        return context;
    }
    // Generates the form and gives its printed lines.
    template <class Form>
    static QStringList printed(const veror::RunContext& context)
    {
        Form form(fixture->services(), context);
        form.SpeedButton1Click();
        return fixture->printedLines();
    }

    static testing_support::StatementFixture* fixture;
};

testing_support::StatementFixture* AssetStatement::fixture = nullptr;

// Realizable assets (group 313) of 2016:
// - 313101: opening 1.000,00 (line 5), entries 250,50 (line 2, 15 March 10:30), write-offs
//   100,00 (a line without debit) and 400,25 (31 December 14:00);
// - 313102: two opening lines only, 300,00 (line 11) and 200,00 (line 10);
// - 313103: no line; 313104: 80,00 entered on vínculo 002/001;
// - 311101 is not a realizable account.
const QString Realizable = uR"(
INSERT INTO CONPLA VALUES ('313101', 'DIVIDA ATIVA IPTU', 'D');
INSERT INTO CONPLA VALUES ('313102', 'ADIANTAMENTOS CONCEDIDOS', 'D');
INSERT INTO CONPLA VALUES ('313103', 'CREDITOS DIVERSOS', 'D');
INSERT INTO CONPLA VALUES ('313104', 'DEVEDORES DO CONVENIO', 'D');
INSERT INTO CONPLA VALUES ('311101', 'BANCO DO BRASIL', 'D');
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (5, '313101', '2016-01-01', 1000.00, 0, 'SALDO DO EXERCICIO ANTERIOR', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (2, '313101', '2016-03-15 10:30:00', 250.50, 0, 'INSCRICAO EM DIVIDA ATIVA', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (6, '313101', '2016-06-10', NULL, 100.00, 'RECEBIMENTO', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (7, '313101', '2016-12-31 14:00:00', 0, 400.25, 'RECEBIMENTO', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (11, '313102', '2016-01-01', 300.00, NULL, 'ADIANTAMENTO B', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (10, '313102', '2016-01-01', 200.00, NULL, 'ADIANTAMENTO A', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (12, '313104', '2016-05-05', 80.00, 0, 'CONVENIO A RECEBER', '002', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (13, '311101', '2016-05-05', 999.00, 0, 'DEPOSITO', '001', '001');
)"_s;

class RealizableAssets : public AssetStatement {
protected:
    static void SetUpTestSuite() { open(Realizable); }
};

}  // namespace

TEST_F(RealizableAssets, BalancesDatesAndReasonOfEachAccount)
{
    const QStringList lines = printed<veror::TFrmAnexo22>(context());
    const QString all = lines.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO 22"_s));
    EXPECT_TRUE(lines.contains(u"PREFEITURA MUNICIPAL DE TESTE | Dezembro/2016"_s)) << all.toStdString();
    EXPECT_TRUE(lines.contains(u"DEMONSTRATIVO DAS CONTAS COMPONENTES DO ATIVO FINANCEIRO - REALIZÁVEL"_s));
    // 313101: 1.000,00 + 250,50 - (100,00 + 400,25) = 750,25. The reason is that of the
    // earliest line (the opening, though line 2 was keyed before it); the last date is
    // that of the line of 31 December 14:00.
    EXPECT_TRUE(lines.contains(u"DIVIDA ATIVA IPTU | SALDO DO EXERCICIO ANTERIOR | 01/01/2016 | 31/12/2016 | "
                               u"1.000,00 | 250,50 | 500,25 | 750,25"_s))
        << all.toStdString();
    // 313102, opening lines only: previous and current balance equal; of two lines of the
    // same day the reason of the one keyed first (line 10).
    EXPECT_TRUE(lines.contains(
        u"ADIANTAMENTOS CONCEDIDOS | ADIANTAMENTO A | 01/01/2016 | 01/01/2016 | 500,00 | 0,00 | 0,00 | 500,00"_s));
    EXPECT_TRUE(
        lines.contains(u"DEVEDORES DO CONVENIO | CONVENIO A RECEBER | 05/05/2016 | 05/05/2016 | 0,00 | 80,00 | 0,00 | 80,00"_s));
    EXPECT_FALSE(all.contains(u"CREDITOS DIVERSOS"_s));
    EXPECT_FALSE(all.contains(u"BANCO DO BRASIL"_s));
    // 1.500,00 + 330,50 - 500,25 = 1.330,25.
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 1.500,00 | 330,50 | 500,25 | 1.330,25"_s));
    EXPECT_TRUE(lines.contains(u"VILA TESTE, 31 de dezembro de 2016"_s));
    EXPECT_TRUE(lines.contains(u"João Prefeito | Maria Contadora"_s));
    EXPECT_TRUE(lines.contains(u"Prefeito | Contadora"_s));
}

TEST_F(RealizableAssets, VinculoKeepsItsOwnLines)
{
    const QStringList lines = printed<veror::TFrmAnexo22>(context(u" 002 "_s));
    const QString all = lines.join(u'\n');
    EXPECT_FALSE(all.contains(u"DIVIDA ATIVA IPTU"_s));
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 0,00 | 80,00 | 0,00 | 80,00"_s)) << all.toStdString();
}

// A year without any asset, work, security or agreement: each statement prints a page
// with the "no data" message only, without header, totals or signatures.
TEST(AssetStatements, EmptyYearPrintsTheNoDataPage)
{
    testing_support::StatementFixture fixture;
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    for (const QString& form : {u"TFrmAnexo22"_s}) {
        registry.create(form, fixture.context(12))->SpeedButton1Click();
        EXPECT_EQ(fixture.printedLines(), QStringList{u"Não há dados para imprimir."_s}) << form.toStdString();
        EXPECT_EQ(fixture.sink.delivered.back().pages.size(), 1u);
    }
}

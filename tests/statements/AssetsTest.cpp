#include "StatementTestSupport.h"

#include "assets/TFrmAnexo22.h"
#include "assets/TFrmAnexo23.h"
#include "assets/TFrmAnexo24.h"
#include "assets/TFrmAnexo25.h"
#include "assets/TFrmAnexo38.h"
#include "main/StatementRegistry.h"
#include "statements/Statements.h"
#include "typed/InformationValues.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One accounting database shared by the tests of a statement.
class AssetStatement : public testing_support::SharedDatabaseSuite<AssetStatement> {
protected:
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
};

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
    static void SetUpTestSuite() { open({Realizable}); }
};

// Permanent assets (group 33) of 2016 in two managing units.
// 331101 (debit nature), unit 1: opening 10.000,00; entries 2.500,00 (unmarked), 1.200,00
//   ("(ieo)", lower case) and 150,00 (no description); write-offs 800,00 ("(REO)") and
//   300,00 (no description, 31 December 15:00). Unit 2: 4.000,00 entered on vínculo 002.
// 332101 (its marks swap), unit 1: opening 50.000,00; entries 20.000,00 ("(REO)") and
//   5.000,00 (unmarked); write-offs 3.000,00 ("(IEO)") and 1.000,00 (no description).
//   Besides, 600,00 and 400,00 entered ("(REO)") on lines without a managing unit and
//   with unit 9, which TABEMPRESA lacks.
// 331102 has no line; 341101 is not a permanent asset.
const QString Permanent = uR"(
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'FUNDO MUNICIPAL DE SAUDE');
INSERT INTO CONPLA VALUES ('331101', 'VEICULOS', 'D');
INSERT INTO CONPLA VALUES ('331102', 'MOVEIS E UTENSILIOS', 'D');
INSERT INTO CONPLA VALUES ('332101', 'EDIFICIOS', 'D');
INSERT INTO CONPLA VALUES ('341101', 'DIVIDA FUNDADA', 'C');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (1, '331101', 1, '2016-01-01', 10000.00, 0, 'SALDO ANTERIOR', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (2, '331101', 1, '2016-03-10', 2500.00, 0, 'AQUISICAO DE VEICULO', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (3, '331101', 1, '2016-04-10', 1200.00, 0, 'doacao recebida (ieo)', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (4, '331101', 1, '2016-07-01', 150.00, 0, NULL, '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (5, '331101', 1, '2016-06-10', 0, 800.00, 'ALIENACAO (REO)', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (6, '331101', 1, '2016-12-31 15:00:00', NULL, 300.00, NULL, '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (7, '331101', 2, '2016-05-05', 4000.00, 0, 'AQUISICAO', '002', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (8, '332101', 1, '2016-01-01', 50000.00, 0, 'SALDO ANTERIOR', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (9, '332101', 1, '2016-02-01', 20000.00, 0, 'CONSTRUCAO (REO)', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (10, '332101', 1, '2016-03-01', 5000.00, 0, 'REAVALIACAO', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (11, '332101', 1, '2016-08-01', 0, 3000.00, 'DEMOLICAO (IEO)', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (12, '332101', 1, '2016-09-01', 0, 1000.00, NULL, '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (13, '341101', 1, '2016-09-01', 0, 7000.00, NULL, '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (14, '332101', NULL, '2016-10-01', 600.00, 0, 'BENFEITORIA (REO)', '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE, DEBIT, CREDI, DISCRI, VINGRUPO, VINCODIGO)
    VALUES (15, '332101', 9, '2016-10-02', 400.00, 0, 'BENFEITORIA (REO)', '001', '001');
)"_s;

class PermanentAssets : public AssetStatement {
protected:
    static void SetUpTestSuite() { open({Permanent}); }
};

// Securities (group 333) of 2016, as the journal holds them:
// - 333101, vínculo 001/001: opening 5.000,00 (credit side left empty); bought 1.000,00
//   on 20 April, sold 250,00 on 10 October;
// - 333102, vínculo 002/001: no opening balance; bought 800,00 on 30 June;
// - 333103, vínculo 001/001: opening 1.200,00 only.
const QString Securities = uR"(
INSERT INTO CONDIA (SEQUENCIA, BALCO, TITCO, DATAE, DEBIT, CREDI, VINGRUPO, VINCODIGO)
    VALUES (1, '333101', 'ACOES BANCO DO BRASIL', '2016-01-01', 5000.00, NULL, '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, TITCO, DATAE, DEBIT, CREDI, VINGRUPO, VINCODIGO)
    VALUES (2, '333101', 'ACOES BANCO DO BRASIL', '2016-04-20', 1000.00, 0, '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, TITCO, DATAE, DEBIT, CREDI, VINGRUPO, VINCODIGO)
    VALUES (3, '333101', 'ACOES BANCO DO BRASIL', '2016-10-10 16:45:00', 0, 250.00, '001', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, TITCO, DATAE, DEBIT, CREDI, VINGRUPO, VINCODIGO)
    VALUES (4, '333102', 'COTAS COOPERATIVA DE CREDITO', '2016-06-30', 800.00, 0, '002', '001');
INSERT INTO CONDIA (SEQUENCIA, BALCO, TITCO, DATAE, DEBIT, CREDI, VINGRUPO, VINCODIGO)
    VALUES (5, '333103', 'ACOES COMPANHIA ENERGETICA', '2016-01-01', 1200.00, 0, '001', '001');
)"_s;

// The securities file as the dispatch leaves it: prepared from the journal the first
// time, then corrected by the user, who added a second security of the first company
// (10 shares of 100,00).
class SecuritiesStatement : public AssetStatement {
protected:
    static void SetUpTestSuite()
    {
        open({Securities});
        typed::InformationValues values(fixture->dm().Conexao(), fixture->dm().folders());
        values.AbrirXML(u"24"_s, 2016, 12, QString(), QString());
        values.novaLinha();
        core::Dataset& table = values.table();
        const std::pair<const char16_t*, core::Value> typed[] = {
            {u"VINGRUPO", u"001"_s},
            {u"VINCODIGO", u"001"_s},
            {u"NRTITULO", u"BB-2"_s},
            {u"NMEMPRESA", u"333101 - ACOES BANCO DO BRASIL"_s},
            {u"QTACOES", 10},
            {u"VLNOMINAL", core::Decimal(100'00, 2)},
            {u"VLSALDOANTERIOR", core::Decimal(100'00, 2)},
            {u"VLINSCRICAO", core::Decimal(0, 2)},
            {u"VLBAIXA", core::Decimal(0, 2)},
            {u"VLSALDOATUAL", core::Decimal(100'00, 2)},
        };
        for (const auto& [field, value] : typed)
            table.setValue(QStringView(field), value);
        values.FecharXML();
    }
};

// Works and installations (element 4.4.90.51) committed in 2016.
const QString Works = uR"(
INSERT INTO DESDIS (FICHA, CATEC, CFPRO, VINGRUPO, VINCODIGO) VALUES (1, '4.4.90.51.00', '15.451.0010.1001.0001', '001', '001');
INSERT INTO DESDIS (FICHA, CATEC, CFPRO, VINGRUPO, VINCODIGO) VALUES (2, '4.4.90.52.00', '10.302.0004.1005.0001', '001', '001');
INSERT INTO DESDIS (FICHA, CATEC, CFPRO, VINGRUPO, VINCODIGO) VALUES (3, '4.4.90.51.99', '12.361.0005.1002.0001', '002', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, ANULA, TPEM, INCORPA, PRODU, VINGRUPO, VINCODIGO)
    VALUES (1, 101, 1, 1, '2016-03-01', 50000.00, 0, 'OR', 'N', 'Construção de praça (Bairro Centro) fase 1', '001', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, ANULA, TPEM, INCORPA, PRODU, VINGRUPO, VINCODIGO)
    VALUES (2, 102, 3, 1, '2016-04-01', 30000.50, NULL, 'ES', NULL, 'Quadra da escola (Vila Nova)', '002', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, ANULA, TPEM, INCORPA, PRODU, VINGRUPO, VINCODIGO)
    VALUES (3, 103, 1, 1, '2016-05-01', 10000.00, 2500.25, 'GL', 'N', 'Drenagem pluvial', '001', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, ANULA, TPEM, INCORPA, PRODU, VINGRUPO, VINCODIGO)
    VALUES (4, 104, 1, 1, '2016-05-02', 7000.00, 0, 'OR', 'S', 'Obra incorporada (Centro)', '001', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, ANULA, TPEM, INCORPA, PRODU, VINGRUPO, VINCODIGO)
    VALUES (5, 105, 2, 1, '2016-05-03', 6000.00, 0, 'OR', 'N', 'Equipamento (Centro)', '001', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, ANULA, TPEM, INCORPA, PRODU, VINGRUPO, VINCODIGO)
    VALUES (6, 106, 1, 1, '2016-05-04', 4000.00, 0, 'RD', 'N', 'Reserva de dotação (Centro)', '001', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, ANULA, TPEM, INCORPA, PRODU, VINGRUPO, VINCODIGO)
    VALUES (7, 107, 1, 1, '2016-05-05', 5000.00, 5000.00, 'OR', 'N', 'Obra anulada (Centro)', '001', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, ANULA, TPEM, INCORPA, PRODU, VINGRUPO, VINCODIGO)
    VALUES (8, 108, 1, 1, '2016-05-06', 1000.00, 0, 'OR', 'N', 'Cobertura da quadra) ampliação', '001', '001');
)"_s;

class WorksNotIncorporated : public AssetStatement {
protected:
    static void SetUpTestSuite() { open({Works}); }
};

// Agreements received (kinds 4 to 7): 003/001 with four allocations keyed out of order,
// 003/002 without allocation nor known grantor, 003/003 received in full, 003/004 an
// agreement granted (kind 1), 004/001 with two allocations of one project/activity,
// 005/001 registered without a value. Revenue of 003/001: 12.000,00 ("1761") and
// 8.000,50 ("2471"); 999,00 ("1325") is not agreement revenue. 005/001 collected 500,00.
const QString Agreements = uR"(
INSERT INTO DESFOR (CODIF, NOME) VALUES (9, 'MINISTERIO DA EDUCACAO');
INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, CODIF, VALOR, TIPO) VALUES ('003', '001', 'CONSTRUCAO DE CRECHE', 9, 50000.00, '5');
INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, CODIF, VALOR, TIPO) VALUES ('003', '002', 'REFORMA DE ESCOLA', 99, 20000.00, '4');
INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, CODIF, VALOR, TIPO) VALUES ('003', '003', 'PAVIMENTACAO', 9, 10000.00, '6');
INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, CODIF, VALOR, TIPO) VALUES ('003', '004', 'CONVENIO CONCEDIDO', 9, 5000.00, '1');
INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, CODIF, VALOR, TIPO) VALUES ('004', '001', 'AMBULANCIA', 9, 1000.00, '7');
INSERT INTO CADCONV (VINGRUPO, VINCODIGO, ESPECIF, CODIF, VALOR, TIPO) VALUES ('005', '001', 'SEM VALOR REGISTRADO', 9, NULL, '4');
INSERT INTO DESDIS (FICHA, CFPRO, VINGRUPO, VINCODIGO) VALUES (1, '12.365.0005.1001.0001', '003', '001');
INSERT INTO DESDIS (FICHA, CFPRO, VINGRUPO, VINCODIGO) VALUES (2, '12.361.0005.2002.0001', '003', '001');
INSERT INTO DESDIS (FICHA, CFPRO, VINGRUPO, VINCODIGO) VALUES (3, '12.361.0005.2001.0001', '003', '001');
INSERT INTO DESDIS (FICHA, CFPRO, VINGRUPO, VINCODIGO) VALUES (4, '10.301.0004.2003.0001', '003', '001');
INSERT INTO DESDIS (FICHA, CFPRO, VINGRUPO, VINCODIGO) VALUES (5, '10.302.0004.1005.0001', '004', '001');
INSERT INTO DESDIS (FICHA, CFPRO, VINGRUPO, VINCODIGO) VALUES (6, '10.302.0004.1005.0002', '004', '001');
INSERT INTO RECDIS (FICHA, CODRE, VINGRUPO, VINCODIGO) VALUES (1, '1761.01.00.00', '003', '001');
INSERT INTO RECDIS (FICHA, CODRE, VINGRUPO, VINCODIGO) VALUES (2, '2471.01.00.00', '003', '001');
INSERT INTO RECDIS (FICHA, CODRE, VINGRUPO, VINCODIGO) VALUES (3, '1325.01.00.00', '003', '001');
INSERT INTO RECDIS (FICHA, CODRE, VINGRUPO, VINCODIGO) VALUES (4, '1761.01.00.00', '003', '003');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (1, 1, 12000.00, '2016-03-01');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (2, 2, 8000.50, '2016-04-01');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (3, 3, 999.00, '2016-04-01');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (4, 4, 10000.00, '2016-05-01');
INSERT INTO RECDIS (FICHA, CODRE, VINGRUPO, VINCODIGO) VALUES (5, '1761.02.00.00', '005', '001');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (5, 5, 500.00, '2016-06-01');
)"_s;

class AgreementsNotReceived : public AssetStatement {
protected:
    static void SetUpTestSuite() { open({Agreements}); }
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
    EXPECT_TRUE(lines.contains(
        u"DEVEDORES DO CONVENIO | CONVENIO A RECEBER | 05/05/2016 | 05/05/2016 | 0,00 | 80,00 | 0,00 | 80,00"_s));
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

// Columns: previous, entries resulting and independent, write-offs resulting and
// independent, current.
TEST_F(PermanentAssets, MovementSplitByTheMarksPerAccountAndUnit)
{
    const QStringList lines = printed<veror::TFrmAnexo23>(context());
    const QString all = lines.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO 23"_s));
    EXPECT_TRUE(lines.contains(u"DEMONSTRATIVO SINTÉTICO DAS CONTAS DO ATIVO PERMANENTE"_s));
    // Resulting entries 2.500,00 + 150,00; write-offs: "(REO)" resulting, the rest
    // independent; 10.000,00 + 2.650,00 + 1.200,00 - 800,00 - 300,00 = 12.750,00.
    EXPECT_TRUE(lines.contains(u"331101 - VEICULOS - PREFEITURA | 10.000,00 | 2.650,00 | 1.200,00 | 800,00 | "
                               u"300,00 | 12.750,00"_s))
        << all.toStdString();
    EXPECT_TRUE(lines.contains(
        u"331101 - VEICULOS - FUNDO MUNICIPAL DE SAUDE | 0,00 | 4.000,00 | 0,00 | 0,00 | 0,00 | 4.000,00"_s));
    EXPECT_TRUE(lines.contains(u"TOTAL DA CONTA | 10.000,00 | 6.650,00 | 1.200,00 | 800,00 | 300,00 | 16.750,00"_s));
    // On 332: entries "(REO)" resulting, the rest independent; write-offs "(IEO)"
    // independent, the rest (no description) resulting. 50.000,00 + 25.000,00 - 4.000,00.
    EXPECT_TRUE(lines.contains(u"332101 - EDIFICIOS - PREFEITURA | 50.000,00 | 20.000,00 | 5.000,00 | 1.000,00 | "
                               u"3.000,00 | 71.000,00"_s));
    // The lines of no known unit come after the units, under the account alone.
    EXPECT_TRUE(lines.contains(u"332101 - EDIFICIOS | 0,00 | 1.000,00 | 0,00 | 0,00 | 0,00 | 1.000,00"_s));
    EXPECT_TRUE(
        lines.contains(u"TOTAL DA CONTA | 50.000,00 | 21.000,00 | 5.000,00 | 1.000,00 | 3.000,00 | 72.000,00"_s));
    EXPECT_FALSE(all.contains(u"MOVEIS E UTENSILIOS"_s));
    EXPECT_FALSE(all.contains(u"DIVIDA FUNDADA"_s));
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 60.000,00 | 27.650,00 | 6.200,00 | 1.800,00 | 3.300,00 | 88.750,00"_s));
}

TEST_F(PermanentAssets, VinculoKeepsItsOwnLines)
{
    const QStringList lines = printed<veror::TFrmAnexo23>(context(u"002"_s, u"001"_s));
    EXPECT_FALSE(lines.join(u'\n').contains(u"PREFEITURA |"_s));
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 0,00 | 4.000,00 | 0,00 | 0,00 | 0,00 | 4.000,00"_s));
}

// Columns: security, company, shares, nominal value, previous balance, entries,
// write-offs, current balance.
TEST_F(SecuritiesStatement, PreparedSecuritiesWithTheUsersCorrection)
{
    const QStringList lines = printed<veror::TFrmAnexo24>(context());
    const QString all = lines.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO 24"_s));
    EXPECT_TRUE(lines.contains(u"DEMONSTRATIVO DA CONTA \"VALORES\" INSCRITOS NO ATIVO PERMANENTE"_s));
    // With an opening balance: 5.000,00 + 1.000,00 - 250,00; the nominal value is what
    // was bought in the year.
    EXPECT_TRUE(
        lines.contains(u"333101 - ACOES BANCO DO BRASIL | 1 | 1.000,00 | 5.000,00 | 1.000,00 | 250,00 | 5.750,00"_s))
        << all.toStdString();
    EXPECT_TRUE(
        lines.contains(u"BB-2 | 333101 - ACOES BANCO DO BRASIL | 10 | 100,00 | 100,00 | 0,00 | 0,00 | 100,00"_s));
    EXPECT_TRUE(lines.contains(u"TOTAL DA EMPRESA | 11 | 1.100,00 | 5.100,00 | 1.000,00 | 250,00 | 5.850,00"_s));
    // Without an opening balance: previous balance 0.
    EXPECT_TRUE(
        lines.contains(u"333102 - COTAS COOPERATIVA DE CREDITO | 1 | 800,00 | 0,00 | 800,00 | 0,00 | 800,00"_s));
    EXPECT_TRUE(
        lines.contains(u"333103 - ACOES COMPANHIA ENERGETICA | 1 | 1.200,00 | 1.200,00 | 0,00 | 0,00 | 1.200,00"_s));
    EXPECT_EQ(lines.filter(u"TOTAL DA EMPRESA"_s).size(), 1);
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 13 | 3.100,00 | 6.300,00 | 1.800,00 | 250,00 | 7.850,00"_s));
}

TEST_F(SecuritiesStatement, VinculoGroupKeepsItsSecurities)
{
    const QStringList lines = printed<veror::TFrmAnexo24>(context(u"002"_s));
    const QString all = lines.join(u'\n');
    EXPECT_FALSE(all.contains(u"BANCO DO BRASIL"_s)) << all.toStdString();
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 1 | 800,00 | 0,00 | 800,00 | 0,00 | 800,00"_s));
}

TEST(WorkObject, DescriptionAndLocation)
{
    const struct {
        QString produ, descricao, localizacao;
    } cases[] = {
        {u"Construção de praça (Bairro Centro) fase 1"_s, u"Construção de praça "_s, u"Bairro Centro"_s},
        {u"Drenagem pluvial"_s, QString(), QString()},
        {u"Cobertura da quadra) ampliação"_s, QString(), u"Cobertura da quadra"_s},
        {u"Reforma (sem fim"_s, u"Reforma "_s, QString()},
        {u"Ponte) sobre (rio"_s, u"Ponte) sobre "_s, QString()},
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        const auto object = veror::TFrmAnexo25::splitObject(c.produ);
        EXPECT_EQ(object.descricao, c.descricao) << c.produ.toStdString();
        EXPECT_EQ(object.localizacao, c.localizacao) << c.produ.toStdString();
    }
}

// Columns: classification, description, location, value.
TEST_F(WorksNotIncorporated, CommitmentsForWorksNotIncorporated)
{
    const QStringList lines = printed<veror::TFrmAnexo25>(context());
    const QString all = lines.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO 25"_s));
    EXPECT_TRUE(lines.contains(u"DEMONSTRATIVO DAS OBRAS REALIZADAS NÃO INCORPORÁVEIS AO PATRIMÔNIO"_s));
    // The description keeps the blank before the parenthesis; what follows ")" is dropped.
    EXPECT_TRUE(lines.contains(u"15.451.0010.1001.0001 | Construção de praça  | Bairro Centro | 50.000,00"_s))
        << all.toStdString();
    // Never cancelled (ANULA empty): the whole value.
    EXPECT_TRUE(lines.contains(u"12.361.0005.1002.0001 | Quadra da escola  | Vila Nova | 30.000,50"_s));
    EXPECT_TRUE(lines.contains(u"15.451.0010.1001.0001 | 7.499,75"_s));  // 10.000,00 - 2.500,25, no "("
    EXPECT_TRUE(lines.contains(u"15.451.0010.1001.0001 | Cobertura da quadra | 1.000,00"_s));
    // Incorporated, another element, a reserve, or cancelled in full: not listed.
    for (const QString& left : {u"incorporada"_s, u"Equipamento"_s, u"Reserva"_s, u"anulada"_s})
        EXPECT_FALSE(all.contains(left)) << left.toStdString();
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 88.500,25"_s));
}

TEST_F(WorksNotIncorporated, VinculoKeepsItsCommitments)
{
    const QStringList lines = printed<veror::TFrmAnexo25>(context(u"002"_s, u"001"_s));
    EXPECT_FALSE(lines.join(u'\n').contains(u"Bairro Centro"_s));
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 30.000,50"_s));
}

// Columns: classifications, object, grantor, agreement value, value not received.
TEST_F(AgreementsNotReceived, ValueStillToBeReceived)
{
    const QStringList lines = printed<veror::TFrmAnexo38>(context());
    const QString all = lines.join(u'\n');
    EXPECT_TRUE(all.contains(u"ANEXO 38"_s));
    // The three lowest classifications of the agreement's allocations, in ascending
    // order, cut to function, sub-function, program and project/activity;
    // 50.000,00 - (12.000,00 + 8.000,50).
    EXPECT_TRUE(lines.contains(u"10.301.0004.2003, 12.361.0005.2001, 12.361.0005.2002 | CONSTRUCAO DE CRECHE | "
                               u"MINISTERIO DA EDUCACAO | 50.000,00 | 29.999,50"_s))
        << all.toStdString();
    EXPECT_TRUE(lines.contains(
        u"003-002 - Não Existe Nenhuma Dotação Vinculada | REFORMA DE ESCOLA | 20.000,00 | 20.000,00"_s));
    // Two allocations of the same project/activity name it once.
    EXPECT_TRUE(lines.contains(u"10.302.0004.1005 | AMBULANCIA | MINISTERIO DA EDUCACAO | 1.000,00 | 1.000,00"_s));
    EXPECT_FALSE(all.contains(u"PAVIMENTACAO"_s));  // received in full
    EXPECT_FALSE(all.contains(u"CONVENIO CONCEDIDO"_s));
    // Without a registered value the agreement counts 0,00: what it collected shows.
    EXPECT_TRUE(lines.contains(u"005-001 - Não Existe Nenhuma Dotação Vinculada | SEM VALOR REGISTRADO | "
                               u"MINISTERIO DA EDUCACAO | 0,00 | -500,00"_s));
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 71.000,00 | 50.499,50"_s));
}

TEST_F(AgreementsNotReceived, VinculoKeepsItsAgreements)
{
    const QStringList lines = printed<veror::TFrmAnexo38>(context(u"004"_s));
    EXPECT_TRUE(lines.contains(u"TOTAL GERAL | 1.000,00 | 1.000,00"_s)) << lines.join(u'\n').toStdString();
}

// A year without any asset, work, security or agreement: each statement is still a
// document the court can file: its header, title and headings, the "no data" line, the
// zero total and the signatures, on one page.
TEST(AssetStatements, EmptyYearPrintsTheFrameWithTheNoDataLine)
{
    testing_support::StatementFixture fixture;
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    for (const QString& form :
         {u"TFrmAnexo22"_s, u"TFrmAnexo23"_s, u"TFrmAnexo24"_s, u"TFrmAnexo25"_s, u"TFrmAnexo38"_s}) {
        registry.create(form, fixture.context(12))->SpeedButton1Click();
        const QString printed = fixture.printed();
        for (const QString& text :
             {u"TRIBUNAL DE CONTAS"_s, u"PREFEITURA MUNICIPAL DE TESTE | Dezembro/2016"_s,
              u"Não há dados para imprimir."_s, u"TOTAL GERAL"_s, u"João Prefeito | Maria Contadora"_s})
            EXPECT_TRUE(printed.contains(text)) << form.toStdString() << ": " << text.toStdString() << "\n"
                                                << printed.toStdString();
        EXPECT_EQ(fixture.sink.delivered.back().pages.size(), 1u);
    }
}

#include "Municipality.h"

#include "TableWriter.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

using Row = std::vector<core::Value>;

void writeAll(fb::Transaction& transaction, const QString& table, const QStringList& columns,
              const std::vector<Row>& rows)
{
    TableWriter writer(transaction, table, columns);
    for (const Row& row : rows)
        writer.add(row);
}

const Binding Own{u"001"_s, u"001"_s};
const Binding Agreement{u"001"_s, u"010"_s};
const Binding HealthOwn{u"002"_s, u"001"_s};
const Binding HealthSus{u"002"_s, u"002"_s};
const Binding EducationOwn{u"003"_s, u"001"_s};
const Binding Fundeb60{u"003"_s, u"060"_s};
const Binding Fundeb40{u"003"_s, u"040"_s};

struct Unit {
    int empresa;
    QString nome, ordenador, cargo, cpf;
};

const std::vector<Unit> Units = {
    {1, u"PREFEITURA MUNICIPAL DE SÃO JOSÉ DO VALE"_s, u"ANTÔNIO CARLOS FERREIRA"_s, u"PREFEITO MUNICIPAL"_s, u"123.456.789-01"_s},
    {2, u"FUNDO MUNICIPAL DE SAÚDE"_s, u"MARIA APARECIDA DOS SANTOS"_s, u"SECRETÁRIA MUNICIPAL DE SAÚDE"_s, u"234.567.890-12"_s},
    {3, u"FUNDO MUNICIPAL DE EDUCAÇÃO"_s, u"JOSÉ ROBERTO LIMA"_s, u"SECRETÁRIO MUNICIPAL DE EDUCAÇÃO"_s, u"345.678.901-23"_s},
};

struct BindingName {
    Binding binding;
    QString nome, tipo;
};

const std::vector<BindingName> BindingNames = {
    {Own, u"RECURSOS PRÓPRIOS"_s, u"R"_s},
    {Agreement, u"CONVÊNIO PAVIMENTAÇÃO URBANA"_s, u"V"_s},
    {HealthOwn, u"SAÚDE - RECURSOS PRÓPRIOS 15%"_s, u"R"_s},
    {HealthSus, u"SUS - ATENÇÃO BÁSICA"_s, u"V"_s},
    {EducationOwn, u"EDUCAÇÃO - RECURSOS PRÓPRIOS 25%"_s, u"R"_s},
    {Fundeb60, u"FUNDEB 60% - MAGISTÉRIO"_s, u"R"_s},
    {Fundeb40, u"FUNDEB 40% - OUTRAS DESPESAS"_s, u"R"_s},
    {Binding{u"002"_s, u"099"_s}, u"SAÚDE - RESTOS A PAGAR CANCELADOS"_s, u"RP"_s},
};

const std::vector<Account> Chart = {
    {u"100000"_s, u"SISTEMA ORÇAMENTÁRIO"_s, u"D"_s},
    {u"130000"_s, u"RESULTADO ORÇAMENTÁRIO"_s, u"D"_s},
    {u"132101"_s, u"SUPERÁVIT ORÇAMENTÁRIO"_s, u"D"_s},
    {u"140000"_s, u"RESULTADO ORÇAMENTÁRIO NEGATIVO"_s, u"C"_s},
    {u"142101"_s, u"DÉFICIT ORÇAMENTÁRIO"_s, u"C"_s},
    {u"150000"_s, u"RECEITA ORÇAMENTÁRIA"_s, u"D"_s},
    {u"151101"_s, u"RECEITA PREVISTA A REALIZAR"_s, u"D"_s},
    {u"153101"_s, u"RECEITA REALIZADA"_s, u"D"_s},
    {u"160000"_s, u"DESPESA ORÇAMENTÁRIA"_s, u"C"_s},
    {u"161101"_s, u"CRÉDITO DISPONÍVEL"_s, u"C"_s},
    {u"163101"_s, u"DESPESA EMPENHADA"_s, u"C"_s},
    {u"200000"_s, u"SISTEMA DE RESULTADO"_s, u"C"_s},
    {u"241101"_s, u"RESULTADO ACUMULADO"_s, u"C"_s},
    {u"242101"_s, u"RESULTADO DO EXERCÍCIO"_s, u"C"_s},
    {u"300000"_s, u"SISTEMA FINANCEIRO E PATRIMONIAL"_s, u"D"_s},
    {u"311100"_s, u"BANCOS - CONTA MOVIMENTO"_s, u"D"_s},
    {u"311101"_s, u"BANCO DO BRASIL - MOVIMENTO GERAL"_s, u"D"_s},
    {u"311102"_s, u"BANCO DO BRASIL - SAÚDE"_s, u"D"_s},
    {u"311103"_s, u"BANCO DO BRASIL - EDUCAÇÃO"_s, u"D"_s},
    {u"311104"_s, u"CAIXA ECONÔMICA - ARRECADAÇÃO"_s, u"D"_s},
    {u"312100"_s, u"BANCOS - CONTAS VINCULADAS"_s, u"D"_s},
    {u"312101"_s, u"BANCO DO BRASIL - FUNDEB 60%"_s, u"D"_s},
    {u"312102"_s, u"BANCO DO BRASIL - FUNDEB 40%"_s, u"D"_s},
    {u"312103"_s, u"CAIXA ECONÔMICA - SUS"_s, u"D"_s},
    {u"312104"_s, u"BANCO DO BRASIL - CONVÊNIO"_s, u"D"_s},
    {u"313100"_s, u"CRÉDITOS A RECEBER"_s, u"D"_s},
    {u"313101"_s, u"DÍVIDA ATIVA TRIBUTÁRIA"_s, u"D"_s},
    {u"321100"_s, u"RESTOS A PAGAR"_s, u"C"_s},
    {u"321101"_s, u"RESTOS A PAGAR PROCESSADOS"_s, u"C"_s},
    {u"321102"_s, u"RESTOS A PAGAR NÃO PROCESSADOS"_s, u"C"_s},
    {u"321104"_s, u"RESTOS A PAGAR - PESSOAL"_s, u"C"_s},
    {u"321105"_s, u"RESTOS A PAGAR - OBRIGAÇÕES PATRONAIS"_s, u"C"_s},
    {u"323600"_s, u"CONSIGNAÇÕES"_s, u"C"_s},
    {u"323601"_s, u"INSS - CONTRIBUIÇÃO PATRONAL A RECOLHER"_s, u"C"_s},
    {u"325100"_s, u"EMPENHOS A PAGAR"_s, u"C"_s},
    {u"325101"_s, u"EMPENHOS A PAGAR DO EXERCÍCIO"_s, u"C"_s},
    {u"330000"_s, u"ATIVO PERMANENTE"_s, u"D"_s},
    {u"331101"_s, u"BENS MÓVEIS"_s, u"D"_s},
    {u"332101"_s, u"BENS IMÓVEIS"_s, u"D"_s},
    {u"333101"_s, u"TÍTULOS E VALORES"_s, u"D"_s},
    {u"350000"_s, u"PASSIVO PERMANENTE"_s, u"C"_s},
    {u"351101"_s, u"SALDO PATRIMONIAL - PASSIVO REAL DESCOBERTO"_s, u"D"_s},
    {u"360000"_s, u"SALDO PATRIMONIAL"_s, u"C"_s},
    {u"361101"_s, u"SALDO PATRIMONIAL - ATIVO REAL LÍQUIDO"_s, u"C"_s},
    {u"390000"_s, u"RESULTADO PATRIMONIAL"_s, u"C"_s},
    {u"391101"_s, u"RESULTADO PATRIMONIAL DO EXERCÍCIO"_s, u"C"_s},
    {u"400000"_s, u"SISTEMA DE VARIAÇÕES PATRIMONIAIS"_s, u"D"_s},
    {u"451101"_s, u"VARIAÇÕES ATIVAS - RECEITA ORÇAMENTÁRIA"_s, u"C"_s},
    {u"461101"_s, u"VARIAÇÕES PASSIVAS - DESPESA ORÇAMENTÁRIA"_s, u"D"_s},
    {u"491101"_s, u"RESULTADO ECONÔMICO DO EXERCÍCIO"_s, u"C"_s},
};

const std::vector<BankAccount> Accounts = {
    {u"12345-6"_s, u"311101"_s, u"MOVIMENTO GERAL"_s, u"001"_s, u"1234-5"_s, QString(), Own, 185'000'00},
    {u"22222-0"_s, u"311102"_s, u"SAÚDE RECURSOS PRÓPRIOS"_s, u"001"_s, u"1234-5"_s, u"SA"_s, HealthOwn, 64'500'00},
    {u"33333-1"_s, u"311103"_s, u"EDUCAÇÃO RECURSOS PRÓPRIOS"_s, u"001"_s, u"1234-5"_s, u"EA"_s, EducationOwn, 58'200'00},
    {u"006.1001-2"_s, u"311104"_s, u"ARRECADAÇÃO"_s, u"104"_s, u"0871"_s, QString(), Own, 40'000'00},
    {u"44444-2"_s, u"312101"_s, u"FUNDEB 60%"_s, u"001"_s, u"1234-5"_s, u"FU"_s, Fundeb60, 72'000'00},
    {u"55555-3"_s, u"312102"_s, u"FUNDEB 40%"_s, u"001"_s, u"1234-5"_s, u"FA"_s, Fundeb40, 31'000'00},
    {u"006.2002-3"_s, u"312103"_s, u"SUS ATENÇÃO BÁSICA"_s, u"104"_s, u"0871"_s, u"SA"_s, HealthSus, 45'000'00},
    {u"66666-4"_s, u"312104"_s, u"CONVÊNIO PAVIMENTAÇÃO"_s, u"001"_s, u"1234-5"_s, u"CE"_s, Agreement, 12'000'00},
};

const std::vector<Action> Actions = {
    {u"02"_s, u"001"_s, u"01"_s, u"01"_s, u"031"_s, u"0001"_s, u"2001"_s, QString(), Own, QString(),
     {u"3.1.90.11.00"_s, u"3.1.90.13.00"_s, u"3.3.90.30.00"_s, u"3.3.90.14.00"_s}},
    {u"01"_s, u"001"_s, u"01"_s, u"04"_s, u"122"_s, u"0002"_s, u"2002"_s, QString(), Own, QString(),
     {u"3.1.90.11.00"_s, u"3.3.90.39.00"_s, u"3.3.90.14.00"_s}},
    {u"01"_s, u"002"_s, u"01"_s, u"04"_s, u"122"_s, u"0002"_s, u"2003"_s, QString(), Own, QString(),
     {u"3.1.90.11.00"_s, u"3.1.90.13.00"_s, u"3.3.90.30.00"_s, u"3.3.90.39.00"_s, u"4.4.90.52.00"_s}},
    {u"01"_s, u"003"_s, u"01"_s, u"10"_s, u"301"_s, u"0010"_s, u"2010"_s, u"SD"_s, HealthOwn, QString(),
     {u"3.1.90.11.00"_s, u"3.1.90.13.00"_s, u"3.3.90.30.00"_s, u"3.3.90.39.00"_s}},
    {u"01"_s, u"003"_s, u"01"_s, u"10"_s, u"302"_s, u"0010"_s, u"2011"_s, u"SD"_s, HealthSus, QString(),
     {u"3.3.90.30.00"_s, u"3.3.90.39.00"_s}},
    {u"01"_s, u"004"_s, u"01"_s, u"12"_s, u"361"_s, u"0020"_s, u"2020"_s, u"EF"_s, EducationOwn, QString(),
     {u"3.3.90.30.00"_s, u"3.3.90.39.00"_s, u"4.4.90.52.00"_s}},
    {u"01"_s, u"004"_s, u"02"_s, u"12"_s, u"365"_s, u"0021"_s, u"2021"_s, u"EI"_s, EducationOwn, QString(),
     {u"3.1.90.11.00"_s, u"3.3.90.30.00"_s}},
    {u"01"_s, u"004"_s, u"03"_s, u"12"_s, u"361"_s, u"0020"_s, u"2022"_s, u"FM"_s, Fundeb60, u"I"_s,
     {u"3.1.90.11.00"_s, u"3.1.90.13.00"_s}},
    {u"01"_s, u"004"_s, u"03"_s, u"12"_s, u"361"_s, u"0020"_s, u"2023"_s, u"FO"_s, Fundeb40, QString(),
     {u"3.3.90.30.00"_s, u"3.3.90.39.00"_s}},
    {u"01"_s, u"005"_s, u"01"_s, u"15"_s, u"451"_s, u"0030"_s, u"1030"_s, QString(), Agreement, QString(),
     {u"4.4.90.51.00"_s}},
    {u"01"_s, u"005"_s, u"01"_s, u"15"_s, u"452"_s, u"0031"_s, u"2031"_s, QString(), Own, QString(),
     {u"3.3.90.39.00"_s}},
};

const std::vector<ExtraAllocation> Extras = {
    {u"321101"_s, 2, Own},       {u"321101"_s, 3, HealthOwn}, {u"321101"_s, 5, EducationOwn},
    {u"321101"_s, 7, Fundeb60},  {u"323601"_s, 2, Own},       {u"323601"_s, 3, HealthOwn},
};

const std::vector<RevenueLine> Revenues = {
    {u"1112.02.00.00"_s, Own, QString(), 10},          {u"1113.05.01.01"_s, Own, QString(), 12},
    {u"1721.01.02.00"_s, Own, QString(), 45},          {u"1722.01.01.00"_s, Own, QString(), 33},
    {u"1721.01.02.00"_s, HealthOwn, QString(), 60},    {u"1722.01.01.00"_s, HealthOwn, QString(), 40},
    {u"1721.33.00.00"_s, HealthSus, QString(), 100},   {u"1721.01.02.00"_s, EducationOwn, QString(), 55},
    {u"1722.01.01.00"_s, EducationOwn, QString(), 45}, {u"1724.01.00.00"_s, Fundeb60, u"FU"_s, 92},
    {u"1325.01.02.00"_s, Fundeb60, u"FU"_s, 8},        {u"1724.01.00.00"_s, Fundeb40, u"FU"_s, 85},
    {u"1724.02.00.00"_s, Fundeb40, u"FU"_s, 15},       {u"1761.01.00.00"_s, Agreement, QString(), 40},
    {u"2471.01.00.00"_s, Agreement, QString(), 60},    {u"9721.01.02.00"_s, Own, QString(), 0},
    {u"9722.01.01.00"_s, Own, QString(), 0},
};

const std::vector<std::pair<QString, QString>> RevenueCodes = {
    {u"1000.00.00.00"_s, u"RECEITAS CORRENTES"_s},
    {u"1100.00.00.00"_s, u"RECEITA TRIBUTÁRIA"_s},
    {u"1110.00.00.00"_s, u"IMPOSTOS"_s},
    {u"1112.00.00.00"_s, u"IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA"_s},
    {u"1112.02.00.00"_s, u"IMPOSTO PREDIAL E TERRITORIAL URBANO - IPTU"_s},
    {u"1113.00.00.00"_s, u"IMPOSTOS SOBRE A PRODUÇÃO E A CIRCULAÇÃO"_s},
    {u"1113.05.00.00"_s, u"IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA"_s},
    {u"1113.05.01.00"_s, u"ISS - RECEITA PRINCIPAL"_s},
    {u"1113.05.01.01"_s, u"ISS - SERVIÇOS EM GERAL"_s},
    {u"1300.00.00.00"_s, u"RECEITA PATRIMONIAL"_s},
    {u"1320.00.00.00"_s, u"RECEITAS DE VALORES MOBILIÁRIOS"_s},
    {u"1325.00.00.00"_s, u"REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS"_s},
    {u"1325.01.00.00"_s, u"REMUNERAÇÃO DE DEPÓSITOS DE RECURSOS VINCULADOS"_s},
    {u"1325.01.02.00"_s, u"REMUNERAÇÃO DE DEPÓSITOS DO FUNDEB"_s},
    {u"1700.00.00.00"_s, u"TRANSFERÊNCIAS CORRENTES"_s},
    {u"1720.00.00.00"_s, u"TRANSFERÊNCIAS INTERGOVERNAMENTAIS"_s},
    {u"1721.00.00.00"_s, u"TRANSFERÊNCIAS DA UNIÃO"_s},
    {u"1721.01.00.00"_s, u"PARTICIPAÇÃO NA RECEITA DA UNIÃO"_s},
    {u"1721.01.02.00"_s, u"COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS"_s},
    {u"1721.33.00.00"_s, u"TRANSFERÊNCIAS DE RECURSOS DO SUS"_s},
    {u"1722.00.00.00"_s, u"TRANSFERÊNCIAS DOS ESTADOS"_s},
    {u"1722.01.00.00"_s, u"PARTICIPAÇÃO NA RECEITA DOS ESTADOS"_s},
    {u"1722.01.01.00"_s, u"COTA-PARTE DO ICMS"_s},
    {u"1724.00.00.00"_s, u"TRANSFERÊNCIAS MULTIGOVERNAMENTAIS"_s},
    {u"1724.01.00.00"_s, u"TRANSFERÊNCIAS DE RECURSOS DO FUNDEB"_s},
    {u"1724.02.00.00"_s, u"COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB"_s},
    {u"1760.00.00.00"_s, u"TRANSFERÊNCIAS DE CONVÊNIOS"_s},
    {u"1761.00.00.00"_s, u"TRANSFERÊNCIAS DE CONVÊNIOS DA UNIÃO"_s},
    {u"1761.01.00.00"_s, u"CONVÊNIO DE PAVIMENTAÇÃO URBANA"_s},
    {u"2000.00.00.00"_s, u"RECEITAS DE CAPITAL"_s},
    {u"2400.00.00.00"_s, u"TRANSFERÊNCIAS DE CAPITAL"_s},
    {u"2470.00.00.00"_s, u"TRANSFERÊNCIAS DE CONVÊNIOS"_s},
    {u"2471.00.00.00"_s, u"TRANSFERÊNCIAS DE CONVÊNIOS DA UNIÃO"_s},
    {u"2471.01.00.00"_s, u"CONVÊNIO PARA OBRAS DE INFRAESTRUTURA"_s},
    {u"9000.00.00.00"_s, u"DEDUÇÕES DA RECEITA"_s},
    {u"9700.00.00.00"_s, u"DEDUÇÕES DAS TRANSFERÊNCIAS CORRENTES"_s},
    {u"9720.00.00.00"_s, u"DEDUÇÕES DAS TRANSFERÊNCIAS INTERGOVERNAMENTAIS"_s},
    {u"9721.00.00.00"_s, u"DEDUÇÃO DE TRANSFERÊNCIAS DA UNIÃO"_s},
    {u"9721.01.00.00"_s, u"DEDUÇÃO DA PARTICIPAÇÃO NA RECEITA DA UNIÃO"_s},
    {u"9721.01.02.00"_s, u"DEDUÇÃO DO FPM PARA FORMAÇÃO DO FUNDEB"_s},
    {u"9722.00.00.00"_s, u"DEDUÇÃO DE TRANSFERÊNCIAS DOS ESTADOS"_s},
    {u"9722.01.00.00"_s, u"DEDUÇÃO DA PARTICIPAÇÃO NA RECEITA DOS ESTADOS"_s},
    {u"9722.01.01.00"_s, u"DEDUÇÃO DO ICMS PARA FORMAÇÃO DO FUNDEB"_s},
};

// Creditors: a few firms and people, then numbered suppliers up to creditorCount().
const QStringList CreditorNames = {
    u"COMERCIAL VALE VERDE LTDA"_s,         u"CONSTRUTORA SERRA AZUL LTDA"_s,
    u"DISTRIBUIDORA DE MEDICAMENTOS SÃO LUCAS"_s, u"PAPELARIA E LIVRARIA CENTRAL"_s,
    u"AUTO POSTO BOA VIAGEM LTDA"_s,        u"INSTITUTO NACIONAL DO SEGURO SOCIAL"_s,
    u"MINISTÉRIO DAS CIDADES"_s,            u"JOÃO BATISTA DE OLIVEIRA"_s,
    u"ANA CLÁUDIA PEREIRA"_s,               u"TRANSPORTES ESCOLARES RIO CLARO"_s,
    u"LABORATÓRIO DE ANÁLISES CLÍNICAS VIDA"_s, u"FOLHA DE PAGAMENTO - SERVIDORES"_s,
};

const std::vector<Row> Products = {
    {u"001.0001"_s, u"PAPEL SULFITE A4"_s, u"RESMA"_s},
    {u"001.0002"_s, u"CANETA ESFEROGRÁFICA AZUL"_s, u"CX"_s},
    {u"002.0001"_s, u"GASOLINA COMUM"_s, u"LT"_s},
    {u"002.0002"_s, u"ÓLEO DIESEL"_s, u"LT"_s},
    {u"003.0001"_s, u"MERENDA - ARROZ TIPO 1"_s, u"KG"_s},
    {u"003.0002"_s, u"MERENDA - FEIJÃO CARIOCA"_s, u"KG"_s},
    {u"004.0001"_s, u"DIPIRONA SÓDICA 500MG"_s, u"CX"_s},
    {u"004.0002"_s, u"LUVA DE PROCEDIMENTO"_s, u"CX"_s},
};

// Health (MVS1) and education (MVE1) line definitions: headings have no condition.
struct LineDefinition {
    QString anexo;
    int grupo;
    QString nome, filtro;
};

const std::vector<LineDefinition> HealthLines = {
    {u"1"_s, 1, u"RECEITA DE IMPOSTOS"_s, QString()},
    {u"1"_s, 1, u"IPTU"_s, u"RECDIS.CODRE LIKE '1112.02%'"_s},
    {u"1"_s, 1, u"ISS"_s, u"RECDIS.CODRE LIKE '1113.05%'"_s},
    {u"1"_s, 2, u"RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS"_s, QString()},
    {u"1"_s, 2, u"COTA-PARTE FPM"_s, u"RECDIS.CODRE LIKE '1721.01.02%'"_s},
    {u"1"_s, 2, u"COTA-PARTE ICMS"_s, u"RECDIS.CODRE LIKE '1722.01.01%'"_s},
};

const std::vector<LineDefinition> EducationLines = {
    {u"1"_s, 1, u"RECEITA DE IMPOSTOS"_s, QString()},
    {u"1"_s, 1, u"IPTU"_s, u"RECDIS.CODRE LIKE '1112.02%'"_s},
    {u"1"_s, 1, u"ISS"_s, u"RECDIS.CODRE LIKE '1113.05%'"_s},
    {u"1"_s, 2, u"RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS"_s, QString()},
    {u"1"_s, 2, u"COTA-PARTE FPM"_s, u"RECDIS.CODRE LIKE '1721.01.02%'"_s},
    {u"1"_s, 2, u"COTA-PARTE ICMS"_s, u"RECDIS.CODRE LIKE '1722.01.01%'"_s},
    {u"1"_s, 3, u"RECEITAS DO FUNDEB"_s, u"RECDIS.CODRE LIKE '1724%' OR (RECDIS.CODRE LIKE '1325%' AND RECDIS.TIPO = 'FU')"_s},
    {u"8"_s, 1, u"REMUNERAÇÃO DO MAGISTÉRIO"_s, u"DESDIS.TIPO = 'FM' AND DESDIS.CATEC LIKE '3.1.90.11%'"_s},
    {u"8"_s, 1, u"OBRIGAÇÕES PATRONAIS"_s, u"DESDIS.TIPO = 'FM' AND DESDIS.CATEC LIKE '3.1.90.13%'"_s},
    {u"9"_s, 1, u"MATERIAL DE CONSUMO"_s, u"DESDIS.TIPO = 'FO' AND DESDIS.CATEC LIKE '3.3.90.30%'"_s},
    {u"9"_s, 1, u"SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"_s, u"DESDIS.TIPO = 'FO' AND DESDIS.CATEC LIKE '3.3.90.39%'"_s},
};

void writeLineDefinitions(fb::Transaction& transaction, const QString& table, const std::vector<LineDefinition>& lines)
{
    TableWriter writer(transaction, table, {u"ANEXO"_s, u"GRUPO"_s, u"ORDEM"_s, u"NOME"_s, u"FILTRO"_s});
    int ordem = 0;
    for (const LineDefinition& line : lines)
        writer.add({line.anexo, line.grupo, ++ordem, line.nome, line.filtro});
}

void writeClient(fb::Transaction& transaction, int year)
{
    writeAll(transaction, u"CADCLI"_s,
             {u"CGC"_s, u"CLNT1"_s, u"CLNT2"_s, u"CID"_s, u"ENDERE"_s, u"MEXER"_s, u"PRE"_s, u"PREN"_s, u"CON"_s,
              u"CONN"_s, u"TES"_s, u"TESN"_s, u"EST"_s, u"ESTADO"_s, u"RODAPE"_s, u"BLOQBANCO"_s},
             {{u"12.345.678/0001-90"_s, u"PREFEITURA MUN. SÃO JOSÉ DO VALE"_s,
               u"PREFEITURA MUNICIPAL DE SÃO JOSÉ DO VALE"_s, u"São José do Vale"_s, u"Praça da Matriz, 100"_s,
               QString::number(year), u"PREFEITO MUNICIPAL"_s, u"ANTÔNIO CARLOS FERREIRA"_s, u"CONTADOR CRC 12.345"_s,
               u"LUÍSA HELENA MONTEIRO"_s, u"TESOUREIRO"_s, u"PAULO SÉRGIO ARAÚJO"_s, u"MV"_s, u"MARUVA"_s,
               u"São José do Vale - Praça da Matriz, 100 - Centro"_s, u"N"_s}});
    std::vector<Row> units;
    for (const Unit& unit : Units)
        units.push_back({unit.empresa, unit.nome, unit.ordenador, unit.cargo, unit.cpf});
    writeAll(transaction, u"TABEMPRESA"_s,
             {u"EMPRESA"_s, u"NOME"_s, u"NOME_ORDENA"_s, u"CARGO_ORDENA"_s, u"CPF_ORDENA"_s}, units);
    writeAll(transaction, u"PARAMORC"_s, {u"ANO"_s, u"LEI"_s, u"DTLEI"_s},
             {{year, 1000 + year % 100, QDate(year - 1, 12, 15)}});
}

void writeBindings(fb::Transaction& transaction)
{
    writeAll(transaction, u"VINGRUPO"_s, {u"VINGRUPO"_s, u"VINGRUPONOME"_s},
             {{u"001"_s, Units[0].nome}, {u"002"_s, Units[1].nome}, {u"003"_s, Units[2].nome}});
    std::vector<Row> codes;
    for (const BindingName& name : BindingNames)
        codes.push_back({name.binding.group, name.binding.code, name.nome, name.tipo, name.binding.empresa()});
    writeAll(transaction, u"VINCODIGO"_s,
             {u"VINGRUPO"_s, u"VINCODIGO"_s, u"VINCODIGONOME"_s, u"TIPO"_s, u"EMPRESA"_s}, codes);
    writeAll(transaction, u"CADCONV"_s,
             {u"VINGRUPO"_s, u"VINCODIGO"_s, u"NUMERO"_s, u"NOME"_s, u"ESPECIF"_s, u"CODIF"_s, u"VALOR"_s, u"TIPO"_s},
             {{Agreement.group, Agreement.code, u"0458/2015"_s, u"CONVÊNIO PAVIMENTAÇÃO URBANA"_s,
               u"Pavimentação asfáltica de vias urbanas dos bairros Centro e Vila Nova"_s, 7, money(850'000'00), u"4"_s},
              {HealthSus.group, HealthSus.code, u"0102/2016"_s, u"PROGRAMA SAÚDE DA FAMÍLIA"_s,
               u"Custeio das equipes de saúde da família"_s, 7, money(240'000'00), u"5"_s}});
}

void writeChart(fb::Transaction& transaction, int year)
{
    std::vector<Row> chart, perUnit, court;
    for (const Account& account : Chart) {
        chart.push_back({account.balco, account.titco, account.nature});
        for (const Unit& unit : Units)
            perUnit.push_back({account.balco, unit.empresa, account.titco, account.nature});
        const bool synthetic = account.balco.mid(4, 2) == u"00"_s;
        court.push_back({courtCode(account.balco), account.titco, account.balco.left(1), synthetic ? u"S"_s : u"A"_s, account.nature});
    }
    writeAll(transaction, u"CONPLA"_s, {u"BALCO"_s, u"TITCO"_s, u"D_C"_s}, chart);
    writeAll(transaction, u"CONPLA_KALDA"_s, {u"BALCO"_s, u"EMPRESA"_s, u"TITCO"_s, u"D_C"_s}, perUnit);
    if (year >= 2013)
        writeAll(transaction, u"CONPLA_TCE"_s, {u"BALCO"_s, u"TITCO"_s, u"GRUPO"_s, u"TIPO"_s, u"D_C"_s}, court);
}

void writeBanksAndCreditors(fb::Transaction& transaction)
{
    writeAll(transaction, u"BANCOS"_s, {u"BANCO"_s, u"NOME"_s},
             {{u"001"_s, u"BANCO DO BRASIL S.A."_s}, {u"104"_s, u"CAIXA ECONÔMICA FEDERAL"_s},
              {u"237"_s, u"BANCO BRADESCO S.A."_s}});
    TableWriter creditors(transaction, u"DESFOR"_s, {u"CODIF"_s, u"NOME"_s, u"INSMF"_s});
    for (int codif = 1; codif <= creditorCount(); ++codif) {
        const QString name = codif <= CreditorNames.size() ? CreditorNames[codif - 1]
                                                           : u"FORNECEDOR DE SERVIÇOS Nº %1 LTDA"_s.arg(codif);
        creditors.add({codif, name, u"%1.%2.%3/0001-%4"_s.arg(10 + codif).arg(100 + codif * 7 % 900).arg(200 + codif * 13 % 800).arg(codif % 90 + 10)});
    }
}

void writeClassification(fb::Transaction& transaction)
{
    writeAll(transaction, u"TABPODER"_s, {u"PODER"_s, u"NOME"_s},
             {{u"01"_s, u"PODER EXECUTIVO"_s}, {u"02"_s, u"PODER LEGISLATIVO"_s}});
    writeAll(transaction, u"TABORGAO"_s, {u"PODER"_s, u"ORGAO"_s, u"NOME"_s},
             {{u"01"_s, u"001"_s, u"GABINETE DO PREFEITO"_s},
              {u"01"_s, u"002"_s, u"SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO"_s},
              {u"01"_s, u"003"_s, u"SECRETARIA MUNICIPAL DE SAÚDE"_s},
              {u"01"_s, u"004"_s, u"SECRETARIA MUNICIPAL DE EDUCAÇÃO"_s},
              {u"01"_s, u"005"_s, u"SECRETARIA MUNICIPAL DE OBRAS"_s},
              {u"02"_s, u"001"_s, u"CÂMARA MUNICIPAL"_s}});
    writeAll(transaction, u"TABUNIDADE"_s, {u"PODER"_s, u"ORGAO"_s, u"UNIDADE"_s, u"CODLO"_s, u"NOME"_s},
             {{u"01"_s, u"001"_s, u"01"_s, u"0100101"_s, u"GABINETE DO PREFEITO"_s},
              {u"01"_s, u"002"_s, u"01"_s, u"0100201"_s, u"DEPARTAMENTO DE ADMINISTRAÇÃO GERAL"_s},
              {u"01"_s, u"003"_s, u"01"_s, u"0100301"_s, u"FUNDO MUNICIPAL DE SAÚDE"_s},
              {u"01"_s, u"004"_s, u"01"_s, u"0100401"_s, u"ENSINO FUNDAMENTAL"_s},
              {u"01"_s, u"004"_s, u"02"_s, u"0100402"_s, u"EDUCAÇÃO INFANTIL"_s},
              {u"01"_s, u"004"_s, u"03"_s, u"0100403"_s, u"FUNDEB"_s},
              {u"01"_s, u"005"_s, u"01"_s, u"0100501"_s, u"DEPARTAMENTO DE OBRAS E SERVIÇOS URBANOS"_s},
              {u"02"_s, u"001"_s, u"01"_s, u"0200101"_s, u"CÂMARA MUNICIPAL"_s}});
    writeAll(transaction, u"TABFUNCAO"_s, {u"FUNCAO"_s, u"NOME"_s},
             {{u"01"_s, u"LEGISLATIVA"_s}, {u"04"_s, u"ADMINISTRAÇÃO"_s}, {u"10"_s, u"SAÚDE"_s},
              {u"12"_s, u"EDUCAÇÃO"_s}, {u"15"_s, u"URBANISMO"_s}});
    writeAll(transaction, u"TABSUBFUNCAO"_s, {u"SUBFUNCAO"_s, u"NOME"_s},
             {{u"031"_s, u"AÇÃO LEGISLATIVA"_s}, {u"122"_s, u"ADMINISTRAÇÃO GERAL"_s},
              {u"301"_s, u"ATENÇÃO BÁSICA"_s}, {u"302"_s, u"ASSISTÊNCIA HOSPITALAR E AMBULATORIAL"_s},
              {u"361"_s, u"ENSINO FUNDAMENTAL"_s}, {u"365"_s, u"EDUCAÇÃO INFANTIL"_s},
              {u"451"_s, u"INFRA-ESTRUTURA URBANA"_s}, {u"452"_s, u"SERVIÇOS URBANOS"_s}});
    writeAll(transaction, u"TABPROGRAMA"_s, {u"PROGRAMA"_s, u"NOME"_s},
             {{u"0001"_s, u"PROCESSO LEGISLATIVO"_s}, {u"0002"_s, u"GESTÃO ADMINISTRATIVA"_s},
              {u"0010"_s, u"SAÚDE PARA TODOS"_s}, {u"0020"_s, u"ENSINO DE QUALIDADE"_s},
              {u"0021"_s, u"CRIANÇA NA ESCOLA"_s}, {u"0030"_s, u"CIDADE PAVIMENTADA"_s},
              {u"0031"_s, u"CIDADE LIMPA"_s}});
    writeAll(transaction, u"TABPROJATIV"_s, {u"PROJATIV"_s, u"NOME"_s},
             {{u"2001"_s, u"MANUTENÇÃO DA CÂMARA MUNICIPAL"_s}, {u"2002"_s, u"MANUTENÇÃO DO GABINETE"_s},
              {u"2003"_s, u"MANUTENÇÃO DA ADMINISTRAÇÃO GERAL"_s}, {u"2010"_s, u"MANUTENÇÃO DA ATENÇÃO BÁSICA"_s},
              {u"2011"_s, u"ASSISTÊNCIA HOSPITALAR E AMBULATORIAL"_s},
              {u"2020"_s, u"MANUTENÇÃO DO ENSINO FUNDAMENTAL"_s}, {u"2021"_s, u"MANUTENÇÃO DA EDUCAÇÃO INFANTIL"_s},
              {u"2022"_s, u"REMUNERAÇÃO DO MAGISTÉRIO - FUNDEB 60%"_s},
              {u"2023"_s, u"MANUTENÇÃO DO ENSINO - FUNDEB 40%"_s}, {u"1030"_s, u"PAVIMENTAÇÃO DE VIAS URBANAS"_s},
              {u"2031"_s, u"LIMPEZA PÚBLICA"_s}});
    writeAll(transaction, u"TABCATEC"_s, {u"CATEC"_s, u"NOME"_s},
             {{u"3.1.90.11.00"_s, u"VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"_s},
              {u"3.1.90.13.00"_s, u"OBRIGAÇÕES PATRONAIS"_s}, {u"3.3.90.14.00"_s, u"DIÁRIAS - CIVIL"_s},
              {u"3.3.90.30.00"_s, u"MATERIAL DE CONSUMO"_s},
              {u"3.3.90.39.00"_s, u"OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"_s},
              {u"4.4.90.51.00"_s, u"OBRAS E INSTALAÇÕES"_s}, {u"4.4.90.52.00"_s, u"EQUIPAMENTOS E MATERIAL PERMANENTE"_s}});
    std::vector<Row> codes;
    for (const auto& [code, name] : RevenueCodes)
        codes.push_back({code, name});
    writeAll(transaction, u"RECTAB"_s, {u"CODRE"_s, u"NOMRE"_s}, codes);
}

}  // namespace

const std::vector<Binding>& bindings()
{
    static const std::vector<Binding> all = [] {
        std::vector<Binding> result;
        for (const BindingName& name : BindingNames)
            result.push_back(name.binding);
        return result;
    }();
    return all;
}

const std::vector<BankAccount>& bankAccounts() { return Accounts; }
const std::vector<Action>& actions() { return Actions; }
const std::vector<RevenueLine>& revenueLines() { return Revenues; }
const std::vector<Account>& chartOfAccounts() { return Chart; }
const std::vector<ExtraAllocation>& extraAllocations() { return Extras; }
int creditorCount() { return 40; }

QString courtCode(const QString& balco)
{
    return balco.left(1) + u'.' + balco.mid(1, 1) + u'.' + balco.mid(2, 1) + u'.' + balco.mid(3, 1) + u'.' + balco.mid(4, 2)
           + u".00.00"_s;
}

QString accountTitle(const QString& balco)
{
    for (const Account& account : Chart)
        if (account.balco == balco)
            return account.titco;
    return QString();
}

void writeRegisters(fb::Transaction& transaction, int year)
{
    writeClient(transaction, year);
    writeBindings(transaction);
    writeChart(transaction, year);
    writeBanksAndCreditors(transaction);
    writeClassification(transaction);
    writeAll(transaction, u"CADEST"_s, {u"CADPRO"_s, u"DISC1"_s, u"UNID1"_s}, Products);
    writeLineDefinitions(transaction, u"MVS1"_s, HealthLines);
    writeLineDefinitions(transaction, u"MVE1"_s, EducationLines);
}

}  // namespace kaldademo

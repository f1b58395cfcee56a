/*
 * Holds fixed tables of codes and names: organs with their codes and Area, per-area unit names,
 * activity names, the function, subfunction, element and revenue code tables, and plain name
 * lists. Every accessor except elementName and elementPool returns a reference to a function-local
 * static built on the first call, and it lives until the process ends. elementPool builds a new
 * list on each call. Every code given out by the organ, pool and fund lists and by ownRevenue
 * appears in the matching name table, so a lookup by its exact text finds a name.
 */
#include "Catalogue.h"

using namespace Qt::StringLiterals;

namespace kaldademo {

// Eighteen entries, each a name, a two-digit code listed in functionNames, a list of one to five
// three-digit codes listed in subfunctionNames, and an Area. By area there are four
// Administration, four Works, six Other and one each of Health, Education, Assistance and Charges.
// Codes repeat: three organs have 04, and subfunction 451 belongs to both the works and the
// transport organs, so neither kind of code picks out one organ. The council is not here;
// townCouncil returns it alone.
const std::vector<OrganKind>& executiveOrgans()
{
    static const std::vector<OrganKind> organs = {
        {u"GABINETE DO PREFEITO"_s, u"04"_s, {u"122"_s, u"131"_s}, Area::Administration},
        {u"SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO"_s, u"04"_s, {u"122"_s, u"126"_s, u"128"_s}, Area::Administration},
        {u"SECRETARIA MUNICIPAL DE SAÚDE"_s, u"10"_s, {u"301"_s, u"302"_s, u"303"_s, u"304"_s, u"305"_s}, Area::Health},
        {u"SECRETARIA MUNICIPAL DE EDUCAÇÃO"_s, u"12"_s, {u"361"_s, u"365"_s, u"366"_s, u"367"_s}, Area::Education},
        {u"SECRETARIA MUNICIPAL DE OBRAS"_s, u"15"_s, {u"451"_s, u"452"_s}, Area::Works},
        {u"SECRETARIA MUNICIPAL DE FINANÇAS"_s, u"04"_s, {u"123"_s, u"129"_s}, Area::Administration},
        {u"SECRETARIA MUNICIPAL DE ASSISTÊNCIA SOCIAL"_s, u"08"_s, {u"241"_s, u"243"_s, u"244"_s}, Area::Assistance},
        {u"SECRETARIA MUNICIPAL DE MEIO AMBIENTE"_s, u"18"_s, {u"541"_s, u"542"_s}, Area::Other},
        {u"SECRETARIA MUNICIPAL DE CULTURA"_s, u"13"_s, {u"391"_s, u"392"_s}, Area::Other},
        {u"ENCARGOS GERAIS DO MUNICÍPIO"_s, u"28"_s, {u"843"_s, u"846"_s}, Area::Charges},
        {u"SECRETARIA MUNICIPAL DE ESPORTE E LAZER"_s, u"27"_s, {u"811"_s, u"812"_s}, Area::Other},
        {u"SECRETARIA MUNICIPAL DE TRANSPORTES E TRÂNSITO"_s, u"26"_s, {u"451"_s, u"782"_s}, Area::Works},
        {u"SECRETARIA MUNICIPAL DE AGRICULTURA E ABASTECIMENTO"_s, u"20"_s, {u"605"_s, u"606"_s}, Area::Other},
        {u"SECRETARIA MUNICIPAL DE SEGURANÇA PÚBLICA"_s, u"06"_s, {u"181"_s, u"182"_s}, Area::Other},
        {u"SECRETARIA MUNICIPAL DE HABITAÇÃO"_s, u"16"_s, {u"482"_s}, Area::Works},
        {u"PROCURADORIA GERAL DO MUNICÍPIO"_s, u"03"_s, {u"092"_s}, Area::Administration},
        {u"SECRETARIA MUNICIPAL DE SANEAMENTO"_s, u"17"_s, {u"511"_s, u"512"_s}, Area::Works},
        {u"SECRETARIA MUNICIPAL DE DESENVOLVIMENTO ECONÔMICO"_s, u"23"_s, {u"691"_s, u"695"_s}, Area::Other},
    };
    return organs;
}

// The only entry with code 01, subfunction 031 and Area::Legislative; no entry of executiveOrgans
// uses any of the three.
const OrganKind& townCouncil()
{
    static const OrganKind council{u"CÂMARA MUNICIPAL"_s, u"01"_s, {u"031"_s}, Area::Legislative};
    return council;
}

// Health, Education and Assistance each have a list of four names of their own. Any other area,
// Administration, Works, Charges, Legislative and Other included, falls to the default and gets
// the same four departmental names. All four lists are declared before the switch, so the first
// call builds every one of them, whatever area it asks for.
const QStringList& unitNames(Area area)
{
    static const QStringList health = {u"ATENÇÃO BÁSICA"_s, u"MÉDIA E ALTA COMPLEXIDADE"_s, u"VIGILÂNCIA EM SAÚDE"_s,
                                       u"ASSISTÊNCIA FARMACÊUTICA"_s};
    // The first three are fixed: fundamental and infant education and the fund.
    static const QStringList education = {u"EDUCAÇÃO INFANTIL"_s, u"FUNDEB"_s, u"ALIMENTAÇÃO ESCOLAR"_s,
                                          u"TRANSPORTE ESCOLAR"_s};
    static const QStringList assistance = {u"PROTEÇÃO SOCIAL BÁSICA"_s, u"PROTEÇÃO SOCIAL ESPECIAL"_s,
                                           u"CONSELHO TUTELAR"_s, u"SEGURANÇA ALIMENTAR"_s};
    static const QStringList other = {u"DEPARTAMENTO DE PLANEJAMENTO"_s, u"DEPARTAMENTO DE OPERAÇÕES"_s,
                                      u"DIVISÃO DE PROJETOS"_s, u"DIVISÃO DE FISCALIZAÇÃO"_s};
    switch (area) {
    case Area::Health: return health;
    case Area::Education: return education;
    case Area::Assistance: return assistance;
    default: return other;
    }
}

// Five names; the function takes no area, so every caller gets the same list.
const QStringList& activityNames()
{
    static const QStringList names = {u"MANUTENÇÃO DAS ATIVIDADES"_s, u"GESTÃO DE PESSOAL"_s, u"APOIO ADMINISTRATIVO"_s,
                                      u"CAPACITAÇÃO E TREINAMENTO"_s, u"MODERNIZAÇÃO E EQUIPAMENTOS"_s};
    return names;
}

// Seventeen two-digit codes in ascending order: exactly the codes used by executiveOrgans and
// townCouncil, each listed once. Codes are text, so the leading zero of 01, 03, 04, 06 and 08 must
// be kept when matching.
const std::vector<NamedCode>& functionNames()
{
    static const std::vector<NamedCode> names = {
        {u"01"_s, u"LEGISLATIVA"_s},        {u"03"_s, u"ESSENCIAL À JUSTIÇA"_s},
        {u"04"_s, u"ADMINISTRAÇÃO"_s},      {u"06"_s, u"SEGURANÇA PÚBLICA"_s},
        {u"08"_s, u"ASSISTÊNCIA SOCIAL"_s}, {u"10"_s, u"SAÚDE"_s},
        {u"12"_s, u"EDUCAÇÃO"_s},           {u"13"_s, u"CULTURA"_s},
        {u"15"_s, u"URBANISMO"_s},          {u"16"_s, u"HABITAÇÃO"_s},
        {u"17"_s, u"SANEAMENTO"_s},         {u"18"_s, u"GESTÃO AMBIENTAL"_s},
        {u"20"_s, u"AGRICULTURA"_s},        {u"23"_s, u"COMÉRCIO E SERVIÇOS"_s},
        {u"26"_s, u"TRANSPORTE"_s},         {u"27"_s, u"DESPORTO E LAZER"_s},
        {u"28"_s, u"ENCARGOS ESPECIAIS"_s},
    };
    return names;
}

// Forty three-digit codes in ascending order: the union of every subfunction list in
// executiveOrgans and townCouncil. A code shared by two organs, such as 451, is listed once. Codes
// are compared as text, so 031 and 092 keep their leading zero.
const std::vector<NamedCode>& subfunctionNames()
{
    static const std::vector<NamedCode> names = {
        {u"031"_s, u"AÇÃO LEGISLATIVA"_s},
        {u"092"_s, u"REPRESENTAÇÃO JUDICIAL E EXTRAJUDICIAL"_s},
        {u"122"_s, u"ADMINISTRAÇÃO GERAL"_s},
        {u"123"_s, u"ADMINISTRAÇÃO FINANCEIRA"_s},
        {u"126"_s, u"TECNOLOGIA DA INFORMAÇÃO"_s},
        {u"128"_s, u"FORMAÇÃO DE RECURSOS HUMANOS"_s},
        {u"129"_s, u"ADMINISTRAÇÃO DE RECEITAS"_s},
        {u"131"_s, u"COMUNICAÇÃO SOCIAL"_s},
        {u"181"_s, u"POLICIAMENTO"_s},
        {u"182"_s, u"DEFESA CIVIL"_s},
        {u"241"_s, u"ASSISTÊNCIA AO IDOSO"_s},
        {u"243"_s, u"ASSISTÊNCIA À CRIANÇA E AO ADOLESCENTE"_s},
        {u"244"_s, u"ASSISTÊNCIA COMUNITÁRIA"_s},
        {u"301"_s, u"ATENÇÃO BÁSICA"_s},
        {u"302"_s, u"ASSISTÊNCIA HOSPITALAR E AMBULATORIAL"_s},
        {u"303"_s, u"SUPORTE PROFILÁTICO E TERAPÊUTICO"_s},
        {u"304"_s, u"VIGILÂNCIA SANITÁRIA"_s},
        {u"305"_s, u"VIGILÂNCIA EPIDEMIOLÓGICA"_s},
        {u"361"_s, u"ENSINO FUNDAMENTAL"_s},
        {u"365"_s, u"EDUCAÇÃO INFANTIL"_s},
        {u"366"_s, u"EDUCAÇÃO DE JOVENS E ADULTOS"_s},
        {u"367"_s, u"EDUCAÇÃO ESPECIAL"_s},
        {u"391"_s, u"PATRIMÔNIO HISTÓRICO, ARTÍSTICO E ARQUEOLÓGICO"_s},
        {u"392"_s, u"DIFUSÃO CULTURAL"_s},
        {u"451"_s, u"INFRA-ESTRUTURA URBANA"_s},
        {u"452"_s, u"SERVIÇOS URBANOS"_s},
        {u"482"_s, u"HABITAÇÃO URBANA"_s},
        {u"511"_s, u"SANEAMENTO BÁSICO RURAL"_s},
        {u"512"_s, u"SANEAMENTO BÁSICO URBANO"_s},
        {u"541"_s, u"PRESERVAÇÃO E CONSERVAÇÃO AMBIENTAL"_s},
        {u"542"_s, u"CONTROLE AMBIENTAL"_s},
        {u"605"_s, u"ABASTECIMENTO"_s},
        {u"606"_s, u"EXTENSÃO RURAL"_s},
        {u"691"_s, u"PROMOÇÃO COMERCIAL"_s},
        {u"695"_s, u"TURISMO"_s},
        {u"782"_s, u"TRANSPORTE RODOVIÁRIO"_s},
        {u"811"_s, u"DESPORTO DE RENDIMENTO"_s},
        {u"812"_s, u"DESPORTO COMUNITÁRIO"_s},
        {u"843"_s, u"SERVIÇO DA DÍVIDA INTERNA"_s},
        {u"846"_s, u"OUTROS ENCARGOS ESPECIAIS"_s},
    };
    return names;
}

// Forty-five dotted codes of five groups each, in ascending order, each with its name. Every code
// given by elementPool, fundTeachingElements and fundOtherElements is here. 3.1.90.11.00 and
// 9.9.99.99.00 are the only codes listed here that none of those lists gives.
const std::vector<NamedCode>& elementNames()
{
    static const std::vector<NamedCode> names = {
        {u"3.1.90.01.00"_s, u"APOSENTADORIAS E REFORMAS"_s},
        {u"3.1.90.03.00"_s, u"PENSÕES"_s},
        {u"3.1.90.04.00"_s, u"CONTRATAÇÃO POR TEMPO DETERMINADO"_s},
        {u"3.1.90.09.00"_s, u"SALÁRIO-FAMÍLIA"_s},
        {u"3.1.90.11.00"_s, u"VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"_s},
        {u"3.1.90.11.10"_s, u"VENCIMENTOS - MAGISTÉRIO DO ENSINO FUNDAMENTAL"_s},
        {u"3.1.90.11.11"_s, u"GRATIFICAÇÕES - MAGISTÉRIO DO ENSINO FUNDAMENTAL"_s},
        {u"3.1.90.11.12"_s, u"VENCIMENTOS - MAGISTÉRIO DA EDUCAÇÃO INFANTIL"_s},
        {u"3.1.90.11.13"_s, u"FÉRIAS - MAGISTÉRIO"_s},
        {u"3.1.90.11.14"_s, u"DÉCIMO TERCEIRO SALÁRIO - MAGISTÉRIO"_s},
        {u"3.1.90.11.15"_s, u"ADICIONAL POR TEMPO DE SERVIÇO - MAGISTÉRIO"_s},
        {u"3.1.90.13.00"_s, u"OBRIGAÇÕES PATRONAIS"_s},
        {u"3.1.90.16.00"_s, u"OUTRAS DESPESAS VARIÁVEIS - PESSOAL CIVIL"_s},
        {u"3.1.90.16.10"_s, u"HORAS EXTRAS - MAGISTÉRIO"_s},
        {u"3.1.90.16.11"_s, u"SUBSTITUIÇÕES - MAGISTÉRIO"_s},
        {u"3.2.90.21.00"_s, u"JUROS SOBRE A DÍVIDA POR CONTRATO"_s},
        {u"3.3.50.43.00"_s, u"SUBVENÇÕES SOCIAIS"_s},
        {u"3.3.90.14.00"_s, u"DIÁRIAS - CIVIL"_s},
        {u"3.3.90.18.00"_s, u"AUXÍLIO FINANCEIRO A ESTUDANTES"_s},
        {u"3.3.90.30.00"_s, u"MATERIAL DE CONSUMO"_s},
        {u"3.3.90.30.01"_s, u"COMBUSTÍVEIS E LUBRIFICANTES AUTOMOTIVOS"_s},
        {u"3.3.90.30.07"_s, u"GÊNEROS DE ALIMENTAÇÃO"_s},
        {u"3.3.90.30.09"_s, u"MATERIAL FARMACOLÓGICO"_s},
        {u"3.3.90.30.16"_s, u"MATERIAL DE EXPEDIENTE"_s},
        {u"3.3.90.32.00"_s, u"MATERIAL DE DISTRIBUIÇÃO GRATUITA"_s},
        {u"3.3.90.33.00"_s, u"PASSAGENS E DESPESAS COM LOCOMOÇÃO"_s},
        {u"3.3.90.36.00"_s, u"OUTROS SERVIÇOS DE TERCEIROS - PESSOA FÍSICA"_s},
        {u"3.3.90.39.00"_s, u"OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"_s},
        {u"3.3.90.39.01"_s, u"TRANSPORTE ESCOLAR"_s},
        {u"3.3.90.39.02"_s, u"MANUTENÇÃO DE PRÉDIOS ESCOLARES"_s},
        {u"3.3.90.39.03"_s, u"SERVIÇOS DE LIMPEZA E CONSERVAÇÃO"_s},
        {u"3.3.90.39.04"_s, u"LOCAÇÃO DE IMÓVEIS"_s},
        {u"3.3.90.39.50"_s, u"SERVIÇOS MÉDICO-HOSPITALARES E LABORATORIAIS"_s},
        {u"3.3.90.46.00"_s, u"AUXÍLIO-ALIMENTAÇÃO"_s},
        {u"3.3.90.47.00"_s, u"OBRIGAÇÕES TRIBUTÁRIAS E CONTRIBUTIVAS"_s},
        {u"3.3.90.48.00"_s, u"OUTROS AUXÍLIOS FINANCEIROS A PESSOAS FÍSICAS"_s},
        {u"3.3.90.92.00"_s, u"DESPESAS DE EXERCÍCIOS ANTERIORES"_s},
        {u"4.4.90.51.00"_s, u"OBRAS E INSTALAÇÕES"_s},
        {u"4.4.90.51.10"_s, u"CONSTRUÇÃO DE ESCOLAS"_s},
        {u"4.4.90.51.11"_s, u"AMPLIAÇÃO DE ESCOLAS"_s},
        {u"4.4.90.51.12"_s, u"REFORMA DE ESCOLAS"_s},
        {u"4.4.90.52.00"_s, u"EQUIPAMENTOS E MATERIAL PERMANENTE"_s},
        {u"4.4.90.61.00"_s, u"AQUISIÇÃO DE IMÓVEIS"_s},
        {u"4.6.90.71.00"_s, u"PRINCIPAL DA DÍVIDA CONTRATUAL RESGATADO"_s},
        {u"9.9.99.99.00"_s, u"RESERVA DE CONTINGÊNCIA"_s},
    };
    return names;
}

QString elementName(const QString& catec)
{
    for (const NamedCode& element : elementNames())
        if (element.code == catec)
            return element.nome;
    return QString();
}

// Built fresh on each call and returned by value, so a caller may reorder or trim its copy without
// touching later calls. The twelve codes shared by every area come first, then the area's own:
// Health adds three (15 in all), Education nine (21), Assistance three (15), Works three (15),
// Charges five (17) and any other area two (14). No code repeats within one pool. Some codes recur
// across areas, such as 3.3.90.32.00 for Health and Assistance and 3.3.90.39.03 for Education and
// Works.
QStringList elementPool(Area area)
{
    QStringList pool = {u"3.1.90.16.00"_s, u"3.1.90.04.00"_s, u"3.3.90.14.00"_s, u"3.3.90.30.00"_s,
                        u"3.3.90.30.16"_s, u"3.3.90.30.01"_s, u"3.3.90.33.00"_s, u"3.3.90.36.00"_s,
                        u"3.3.90.39.00"_s, u"3.3.90.47.00"_s, u"3.3.90.92.00"_s, u"4.4.90.52.00"_s};
    switch (area) {
    case Area::Health: pool << u"3.3.90.30.09"_s << u"3.3.90.32.00"_s << u"3.3.90.39.50"_s; break;
    case Area::Education:
        pool << u"3.3.90.30.07"_s << u"3.3.90.18.00"_s << u"3.3.90.39.01"_s << u"3.3.90.39.02"_s << u"3.3.90.39.03"_s
             << u"3.3.90.39.04"_s << u"4.4.90.51.10"_s << u"4.4.90.51.11"_s << u"4.4.90.51.12"_s;
        break;
    case Area::Assistance: pool << u"3.3.50.43.00"_s << u"3.3.90.32.00"_s << u"3.3.90.48.00"_s; break;
    case Area::Works: pool << u"4.4.90.51.00"_s << u"4.4.90.61.00"_s << u"3.3.90.39.03"_s; break;
    case Area::Charges:
        pool << u"3.1.90.01.00"_s << u"3.1.90.03.00"_s << u"3.2.90.21.00"_s << u"4.6.90.71.00"_s << u"3.1.90.09.00"_s;
        break;
    // Administration, Other, Legislative and any area without its own case share these two extras.
    default: pool << u"3.3.90.46.00"_s << u"3.3.90.39.04"_s; break;
    }
    return pool;
}

// Nine codes, all starting 3.1.90. None appears in any pool elementPool returns; 3.1.90.16.00 in
// the pools is a different text from 3.1.90.16.10 and 3.1.90.16.11 here.
const QStringList& fundTeachingElements()
{
    static const QStringList elements = {u"3.1.90.11.10"_s, u"3.1.90.13.00"_s, u"3.1.90.11.11"_s,
                                         u"3.1.90.11.12"_s, u"3.1.90.11.13"_s, u"3.1.90.11.14"_s,
                                         u"3.1.90.11.15"_s, u"3.1.90.16.10"_s, u"3.1.90.16.11"_s};
    return elements;
}

// Six codes; five are among the twelve every pool starts with, and 3.3.90.39.01 is otherwise only
// in the Education pool.
const QStringList& fundOtherElements()
{
    static const QStringList elements = {u"3.3.90.30.00"_s, u"3.3.90.39.00"_s, u"3.3.90.30.16"_s,
                                         u"3.3.90.39.01"_s, u"4.4.90.52.00"_s, u"3.3.90.36.00"_s};
    return elements;
}

// Eighteen headings, each a code, a name identical to that code's name in revenueCodeNames, a
// whole number from 1 to 45 and two flags. The numbers add up to 129; the largest are 45 for
// 1721.01.02.00 and 33 for 1722.01.01.00. The first flag is false only for 1113.05.01.01,
// 1721.01.02.00 and 1722.01.01.00. The second flag is true only for the last two of those. They
// are also the only headings whose code, with the leading 1 turned into 9, appears in
// revenueCodeNames: 9721.01.02.00 and 9722.01.01.00.
const std::vector<RevenueHeading>& ownRevenue()
{
    static const std::vector<RevenueHeading> headings = {
        {u"1112.02.00.00"_s, u"IMPOSTO PREDIAL E TERRITORIAL URBANO - IPTU"_s, 10, true, false},
        {u"1112.04.31.00"_s, u"IRRF - RENDIMENTOS DO TRABALHO"_s, 4, true, false},
        {u"1112.08.00.00"_s, u"IMPOSTO SOBRE TRANSMISSÃO INTER VIVOS - ITBI"_s, 4, true, false},
        {u"1113.05.01.01"_s, u"ISS - SERVIÇOS EM GERAL"_s, 12, false, false},
        {u"1121.25.00.00"_s, u"TAXA DE LICENÇA PARA FUNCIONAMENTO"_s, 2, true, false},
        {u"1122.90.00.00"_s, u"OUTRAS TAXAS PELA PRESTAÇÃO DE SERVIÇOS"_s, 2, true, false},
        {u"1230.00.00.00"_s, u"CONTRIBUIÇÃO PARA O CUSTEIO DA ILUMINAÇÃO PÚBLICA"_s, 3, true, false},
        {u"1311.00.00.00"_s, u"ALUGUÉIS E ARRENDAMENTOS"_s, 1, true, false},
        {u"1325.01.01.00"_s, u"REMUNERAÇÃO DE DEPÓSITOS DE RECURSOS NÃO VINCULADOS"_s, 1, true, false},
        {u"1600.13.00.00"_s, u"SERVIÇOS ADMINISTRATIVOS"_s, 1, true, false},
        {u"1721.01.02.00"_s, u"COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS"_s, 45, false, true},
        {u"1721.01.05.00"_s, u"COTA-PARTE DO IMPOSTO TERRITORIAL RURAL"_s, 1, true, false},
        {u"1722.01.01.00"_s, u"COTA-PARTE DO ICMS"_s, 33, false, true},
        {u"1722.01.02.00"_s, u"COTA-PARTE DO IPVA"_s, 5, true, false},
        {u"1911.00.00.00"_s, u"MULTAS E JUROS DE MORA DOS TRIBUTOS"_s, 1, true, false},
        {u"1931.11.00.00"_s, u"RECEITA DA DÍVIDA ATIVA DO IPTU"_s, 2, true, false},
        {u"1990.99.00.00"_s, u"OUTRAS RECEITAS CORRENTES"_s, 1, true, false},
        {u"2210.00.00.00"_s, u"ALIENAÇÃO DE BENS MÓVEIS"_s, 1, true, false},
    };
    return headings;
}

// Code and name pairs in ascending code order, each group zero-padded to its width, so lookups
// need the exact text. Besides every ownRevenue code, under the same name, the list holds codes
// that no heading uses, such as 1100.00.00.00, 1112.04.30.00, 1721.33.00.00 and 2471.01.00.00, and
// a run of codes starting with 9.
const std::vector<NamedCode>& revenueCodeNames()
{
    static const std::vector<NamedCode> names = {
        {u"1000.00.00.00"_s, u"RECEITAS CORRENTES"_s},
        {u"1100.00.00.00"_s, u"RECEITA TRIBUTÁRIA"_s},
        {u"1110.00.00.00"_s, u"IMPOSTOS"_s},
        {u"1112.00.00.00"_s, u"IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA"_s},
        {u"1112.02.00.00"_s, u"IMPOSTO PREDIAL E TERRITORIAL URBANO - IPTU"_s},
        {u"1112.04.00.00"_s, u"IMPOSTO SOBRE A RENDA E PROVENTOS"_s},
        {u"1112.04.30.00"_s, u"IMPOSTO DE RENDA RETIDO NAS FONTES"_s},
        {u"1112.04.31.00"_s, u"IRRF - RENDIMENTOS DO TRABALHO"_s},
        {u"1112.08.00.00"_s, u"IMPOSTO SOBRE TRANSMISSÃO INTER VIVOS - ITBI"_s},
        {u"1113.00.00.00"_s, u"IMPOSTOS SOBRE A PRODUÇÃO E A CIRCULAÇÃO"_s},
        {u"1113.05.00.00"_s, u"IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA"_s},
        {u"1113.05.01.00"_s, u"ISS - RECEITA PRINCIPAL"_s},
        {u"1113.05.01.01"_s, u"ISS - SERVIÇOS EM GERAL"_s},
        {u"1120.00.00.00"_s, u"TAXAS"_s},
        {u"1121.00.00.00"_s, u"TAXAS PELO EXERCÍCIO DO PODER DE POLÍCIA"_s},
        {u"1121.25.00.00"_s, u"TAXA DE LICENÇA PARA FUNCIONAMENTO"_s},
        {u"1122.00.00.00"_s, u"TAXAS PELA PRESTAÇÃO DE SERVIÇOS"_s},
        {u"1122.90.00.00"_s, u"OUTRAS TAXAS PELA PRESTAÇÃO DE SERVIÇOS"_s},
        {u"1200.00.00.00"_s, u"RECEITA DE CONTRIBUIÇÕES"_s},
        {u"1230.00.00.00"_s, u"CONTRIBUIÇÃO PARA O CUSTEIO DA ILUMINAÇÃO PÚBLICA"_s},
        {u"1300.00.00.00"_s, u"RECEITA PATRIMONIAL"_s},
        {u"1310.00.00.00"_s, u"RECEITAS IMOBILIÁRIAS"_s},
        {u"1311.00.00.00"_s, u"ALUGUÉIS E ARRENDAMENTOS"_s},
        {u"1320.00.00.00"_s, u"RECEITAS DE VALORES MOBILIÁRIOS"_s},
        {u"1325.00.00.00"_s, u"REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS"_s},
        {u"1325.01.00.00"_s, u"REMUNERAÇÃO DE DEPÓSITOS DE RECURSOS VINCULADOS"_s},
        {u"1325.01.01.00"_s, u"REMUNERAÇÃO DE DEPÓSITOS DE RECURSOS NÃO VINCULADOS"_s},
        {u"1325.01.02.00"_s, u"REMUNERAÇÃO DE DEPÓSITOS DO FUNDEB"_s},
        {u"1600.00.00.00"_s, u"RECEITA DE SERVIÇOS"_s},
        {u"1600.13.00.00"_s, u"SERVIÇOS ADMINISTRATIVOS"_s},
        {u"1700.00.00.00"_s, u"TRANSFERÊNCIAS CORRENTES"_s},
        {u"1720.00.00.00"_s, u"TRANSFERÊNCIAS INTERGOVERNAMENTAIS"_s},
        {u"1721.00.00.00"_s, u"TRANSFERÊNCIAS DA UNIÃO"_s},
        {u"1721.01.00.00"_s, u"PARTICIPAÇÃO NA RECEITA DA UNIÃO"_s},
        {u"1721.01.02.00"_s, u"COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS"_s},
        {u"1721.01.05.00"_s, u"COTA-PARTE DO IMPOSTO TERRITORIAL RURAL"_s},
        {u"1721.33.00.00"_s, u"TRANSFERÊNCIAS DE RECURSOS DO SUS"_s},
        {u"1721.34.00.00"_s, u"TRANSFERÊNCIAS DO FUNDO NACIONAL DE ASSISTÊNCIA SOCIAL"_s},
        {u"1721.35.00.00"_s, u"TRANSFERÊNCIAS DO FNDE"_s},
        {u"1722.00.00.00"_s, u"TRANSFERÊNCIAS DOS ESTADOS"_s},
        {u"1722.01.00.00"_s, u"PARTICIPAÇÃO NA RECEITA DOS ESTADOS"_s},
        {u"1722.01.01.00"_s, u"COTA-PARTE DO ICMS"_s},
        {u"1722.01.02.00"_s, u"COTA-PARTE DO IPVA"_s},
        {u"1724.00.00.00"_s, u"TRANSFERÊNCIAS MULTIGOVERNAMENTAIS"_s},
        {u"1724.01.00.00"_s, u"TRANSFERÊNCIAS DE RECURSOS DO FUNDEB"_s},
        {u"1724.02.00.00"_s, u"COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB"_s},
        {u"1760.00.00.00"_s, u"TRANSFERÊNCIAS DE CONVÊNIOS"_s},
        {u"1761.00.00.00"_s, u"TRANSFERÊNCIAS DE CONVÊNIOS DA UNIÃO"_s},
        {u"1761.01.00.00"_s, u"CONVÊNIOS DA UNIÃO PARA CUSTEIO"_s},
        {u"1900.00.00.00"_s, u"OUTRAS RECEITAS CORRENTES"_s},
        {u"1910.00.00.00"_s, u"MULTAS E JUROS DE MORA"_s},
        {u"1911.00.00.00"_s, u"MULTAS E JUROS DE MORA DOS TRIBUTOS"_s},
        {u"1930.00.00.00"_s, u"RECEITA DA DÍVIDA ATIVA"_s},
        {u"1931.00.00.00"_s, u"RECEITA DA DÍVIDA ATIVA TRIBUTÁRIA"_s},
        {u"1931.11.00.00"_s, u"RECEITA DA DÍVIDA ATIVA DO IPTU"_s},
        {u"1990.00.00.00"_s, u"RECEITAS DIVERSAS"_s},
        {u"1990.99.00.00"_s, u"OUTRAS RECEITAS CORRENTES"_s},
        {u"2000.00.00.00"_s, u"RECEITAS DE CAPITAL"_s},
        {u"2200.00.00.00"_s, u"ALIENAÇÃO DE BENS"_s},
        {u"2210.00.00.00"_s, u"ALIENAÇÃO DE BENS MÓVEIS"_s},
        {u"2400.00.00.00"_s, u"TRANSFERÊNCIAS DE CAPITAL"_s},
        {u"2470.00.00.00"_s, u"TRANSFERÊNCIAS DE CONVÊNIOS"_s},
        {u"2471.00.00.00"_s, u"TRANSFERÊNCIAS DE CONVÊNIOS DA UNIÃO"_s},
        {u"2471.01.00.00"_s, u"CONVÊNIOS DA UNIÃO PARA OBRAS"_s},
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
    return names;
}

// Nine names with no codes attached, so entries are told apart only by their text and position.
const QStringList& revenueDetailNames()
{
    static const QStringList names = {u"EXERCÍCIO CORRENTE"_s, u"EXERCÍCIOS ANTERIORES"_s, u"PARCELAMENTOS"_s,
                                      u"ZONA URBANA"_s,        u"ZONA DE EXPANSÃO"_s,      u"DISTRITOS"_s,
                                      u"COBRANÇA AMIGÁVEL"_s,  u"COBRANÇA JUDICIAL"_s,     u"OUTRAS ORIGENS"_s};
    return names;
}

// Eight names; the first four equal the whole Health list of unitNames in the same order, and the
// last four appear only here.
const QStringList& healthBlockNames()
{
    static const QStringList names = {
        u"ATENÇÃO BÁSICA"_s, u"MÉDIA E ALTA COMPLEXIDADE"_s, u"VIGILÂNCIA EM SAÚDE"_s, u"ASSISTÊNCIA FARMACÊUTICA"_s,
        u"GESTÃO DO SUS"_s,  u"INVESTIMENTOS NA REDE"_s,     u"SAÚDE DA FAMÍLIA"_s,    u"SAÚDE BUCAL"_s};
    return names;
}

// Five names, the same whatever the area.
const QStringList& educationProgramNames()
{
    static const QStringList names = {u"SALÁRIO-EDUCAÇÃO"_s, u"PNAE - ALIMENTAÇÃO ESCOLAR"_s,
                                      u"PNATE - TRANSPORTE ESCOLAR"_s, u"PDDE - DINHEIRO DIRETO NA ESCOLA"_s,
                                      u"PROINFÂNCIA"_s};
    return names;
}

// Six names; the first two equal the first two names of the Assistance list of unitNames, and the
// other four appear only here.
const QStringList& assistanceBlockNames()
{
    static const QStringList names = {u"PROTEÇÃO SOCIAL BÁSICA"_s, u"PROTEÇÃO SOCIAL ESPECIAL"_s,
                                      u"GESTÃO DO SUAS"_s,         u"ÍNDICE DE GESTÃO DESCENTRALIZADA"_s,
                                      u"ACESSUAS TRABALHO"_s,      u"PROGRAMA CRIANÇA FELIZ"_s};
    return names;
}

// Twelve names, while immovableAssetNames has eight, so an index valid for this list may be out of
// range for that one.
const QStringList& movableAssetNames()
{
    static const QStringList names = {u"MÓVEIS E UTENSÍLIOS"_s,
                                      u"VEÍCULOS"_s,
                                      u"MÁQUINAS E EQUIPAMENTOS"_s,
                                      u"EQUIPAMENTOS DE INFORMÁTICA"_s,
                                      u"EQUIPAMENTOS MÉDICO-HOSPITALARES"_s,
                                      u"APARELHOS DE COMUNICAÇÃO"_s,
                                      u"MATERIAL ESCOLAR PERMANENTE"_s,
                                      u"MÁQUINAS RODOVIÁRIAS"_s,
                                      u"ACERVO BIBLIOGRÁFICO"_s,
                                      u"EQUIPAMENTOS ESPORTIVOS"_s,
                                      u"INSTRUMENTOS MUSICAIS"_s,
                                      u"SEMOVENTES"_s};
    return names;
}

// Eight names, with no codes attached.
const QStringList& immovableAssetNames()
{
    static const QStringList names = {u"EDIFÍCIOS"_s,
                                      u"TERRENOS"_s,
                                      u"ESCOLAS"_s,
                                      u"UNIDADES DE SAÚDE"_s,
                                      u"PRAÇAS E PARQUES"_s,
                                      u"VIAS PÚBLICAS"_s,
                                      u"OBRAS EM ANDAMENTO"_s,
                                      u"IMÓVEIS DE USO ESPECIAL"_s};
    return names;
}

// Eight names, with no codes attached.
const QStringList& activeDebtNames()
{
    static const QStringList names = {u"IPTU"_s,
                                      u"ISS"_s,
                                      u"ITBI"_s,
                                      u"TAXAS"_s,
                                      u"CONTRIBUIÇÃO DE MELHORIA"_s,
                                      u"MULTAS ADMINISTRATIVAS"_s,
                                      u"COSIP"_s,
                                      u"OUTROS CRÉDITOS"_s};
    return names;
}

// Ten names; like the other lists, the same static object is returned on every call.
const QStringList& withholdingNames()
{
    static const QStringList names = {u"INSS - CONTRIBUIÇÃO PATRONAL A RECOLHER"_s,
                                      u"INSS RETIDO DE SERVIDORES"_s,
                                      u"IMPOSTO DE RENDA RETIDO"_s,
                                      u"ISS RETIDO DE PRESTADORES"_s,
                                      u"PENSÃO ALIMENTÍCIA"_s,
                                      u"EMPRÉSTIMOS CONSIGNADOS - BANCO DO BRASIL"_s,
                                      u"EMPRÉSTIMOS CONSIGNADOS - CAIXA ECONÔMICA"_s,
                                      u"CONTRIBUIÇÃO SINDICAL"_s,
                                      u"PLANO DE SAÚDE DOS SERVIDORES"_s,
                                      u"PREVIDÊNCIA MUNICIPAL - SEGURADOS"_s};
    return names;
}

}  // namespace kaldademo

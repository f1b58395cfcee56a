/*
 * Holds the fixed table of statement checkboxes, one CatalogueEntry per box, grouped by the tab
 * page it sits on, together with the lookups over that table. buildCatalogue assembles the table
 * once, and statementCatalogue keeps it in a function-local static. findByBox and findByBatchKey
 * scan the table in order and hand back pointers into it. pageShownInYear splits pages by
 * financial year, and findByBatchKey applies it, so a batch key only resolves to an entry whose
 * page exists in that year. Observation codes come in two forms: obs for a fixed pair, obsByYear
 * for a pair that depends on the year.
 */
#include "StatementCatalogue.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

// Builds a fixed observation reference from an ins code and an anexo code, always as an engaged
// optional; obs("13", "1") yields ins "13" and anexo "1". Neither code is checked, so empty
// strings pass through unchanged.
std::optional<ObservationCodes> obs(const QString& ins, const QString& anexo)
{
    return ObservationCodes{ins, anexo};
}

// Builds a year-dependent observation from two "ins/anexo" strings. Both are split the same way
// and handed, with the pivot year, to ByYear, whose own rule decides which of the two pairs a
// given year gets. Each pair is engaged even when its string is empty.
ByYear<std::optional<ObservationCodes>> obsByYear(const QString& upTo, int pivot, const QString& after)
{
    // section(u'/', 0, 0) keeps the text before the first slash and section(u'/', 1) keeps
    // everything after it, so "14/2" becomes ins "14" and anexo "2". A string with no slash gives
    // the whole string as ins and an empty anexo. A second slash stays inside the anexo, so
    // "a/b/c" yields anexo "b/c".
    const auto split = [](const QString& codes) { return obs(codes.section(u'/', 0, 0), codes.section(u'/', 1)); };
    // The braces fill ByYear as first value, pivot, second value, the same order the form and
    // template fields use when they call the ByYear constructor directly, e.g. pivot 2005 for
    // CheckBox46.
    return {split(upTo), pivot, split(after)};
}

// Returns the whole table as a fresh vector. Being in the unnamed namespace, only this file can
// call it, and its only caller here is statementCatalogue, so every QString and ByYear below is
// built on first use only. The using enum declarations let entries name Page and AnnualQuestion
// values bare, as LC101 or General.
std::vector<CatalogueEntry> buildCatalogue()
{
    using enum Page;
    using enum AnnualQuestion;
    // Order matters: both lookups return the first matching entry, so an entry added later with an
    // existing box or batch key stays hidden behind the earlier one. Designated initializers must
    // name fields in the order CatalogueEntry declares them, so a new field goes where it sits in
    // the struct. Some statements sit on two pages with the same form, template and observation
    // codes, as CheckBox34 (Ensino, key ENS/1) and CheckBox45 (IN14-ENSINO, key 14/1).
    // pageShownInYear never shows both pages in one year, so only one of the two resolves from a
    // batch key in any year.
    return {
        // Page LC101: the general instruction.
        {.box = u"CheckBox1"_s, .page = LC101, .caption = u"Anexo 01 - Balancete do Razão (Mensal)"_s,
         .batchKey = u"13/1"_s, .observation = obs(u"13"_s, u"1"_s),
         .form = ByYear<QString>(u"TFrmAnexo01"_s, 2012, u"TFrmAnexo01_2013"_s)},
        {.box = u"CheckBox2"_s, .page = LC101,
         .caption = u"Anexo 02 - Demonstrativo Analítico da Conta Bancos (Mensal)"_s, .batchKey = u"13/2"_s,
         .observation = obs(u"13"_s, u"2"_s), .form = u"TFrmAnexo02"_s, .option = OptionQuestion::ZeroBalances},
        {.box = u"CheckBox3"_s, .page = LC101, .caption = u"Anexo 03 - Conciliação Bancária (Mensal)"_s,
         .batchKey = u"13/3"_s, .action = BoxAction::Message, .monthCheck = MonthCheck::None,
         .message = Message{u"Atenção"_s,
                            u"Para imprimir esse anexo, entre no módulo < CONTAS - CONTA CORRENTE - CONCILIAÇÃO "
                            u"BANCÁRIA >. "_s,
                            core::MessageIcon::Information}},
        {.box = u"CheckBox4"_s, .page = LC101,
         .caption = u"Anexo 04 - Comparativo da Receita Orçada com a Arrecadada (Mensal)"_s, .batchKey = u"13/4"_s,
         .observation = obs(u"13"_s, u"4"_s), .form = u"TFrmAnexo04"_s},
        {.box = u"CheckBox5"_s, .page = LC101,
         .caption = u"Anexo 05 - Demonstrativo da Evolução e Execução Orçamentária (Mensal)"_s,
         .batchKey = u"13/5"_s, .observation = obs(u"13"_s, u"5"_s), .form = u"TFrmAnexo05"_s,
         .templateFile = u"TCE_MV_05.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmAnexo05"_s, u"TCE_MV_05.RTM"_s}},
        {.box = u"CheckBox6"_s, .page = LC101,
         .caption = u"Anexo 06 - Rol de Contratos, Licitações, Justificativas de Dispensas ou Inexigibilidade "
                    u"(Mensal)"_s,
         .batchKey = u"13/6"_s, .observation = obs(u"13"_s, u"6"_s),
         .form = ByYear<QString>(u"TFrmAnexo06"_s, 2008, u"TFrmAnexo06_2009"_s),
         .typedValues = TypedValuesQuestion::Annex06From2009},
        {.box = u"CheckBox10"_s, .page = LC101,
         .caption = u"Anexo 10A - Relação dos Restos a Pagar Processados em 31/12 (Anual)"_s,
         .batchKey = u"13/10A"_s, .annual = General, .observation = obs(u"13"_s, u"10A"_s),
         .form = u"TFrmAnexo10A"_s},
        {.box = u"CheckBox13"_s, .page = LC101,
         .caption = u"Anexo 13 - Inventário do Estoque em Almoxarifado (Anual)"_s, .batchKey = u"13/13"_s,
         .annual = GeneralDefaultYes, .observation = obs(u"13"_s, u"13"_s), .form = u"TFrmAnexo13"_s},
        {.box = u"CheckBox17"_s, .page = LC101,
         .caption = u"Anexo 17 - Relação de Pagamentos Efetuados no Mês (Mensal)"_s, .batchKey = u"13/17"_s,
         .observation = obs(u"13"_s, u"17"_s), .form = u"TFrmAnexo17"_s},
        {.box = u"CheckBox18"_s, .page = LC101,
         .caption = u"Anexo 18 - Quadro demonstrativo das Alterações Orçamentárias (Anual)"_s,
         .batchKey = u"13/18"_s, .annual = General, .observation = obs(u"13"_s, u"18"_s),
         .form = u"TFrmAnexo18"_s, .option = OptionQuestion::Reallocations},
        {.box = u"CheckBox19"_s, .page = LC101,
         .caption = u"Anexo 19 - Relação de Pagamentos efetuados no mês (Mensal)"_s, .batchKey = u"13/19"_s,
         .monthCheck = MonthCheck::MessageOnly, .observation = obs(u"13"_s, u"19"_s), .form = u"TFrmAnexo19"_s},
        {.box = u"CheckBox20"_s, .page = LC101,
         .caption = u"Anexo 20 - Quadro Demonstrativo da Despesa com Pessoal (Mensal)"_s, .batchKey = u"13/20"_s,
         .monthCheck = MonthCheck::MessageOnly, .observation = obs(u"13"_s, u"20"_s), .form = u"TFrmAnexo20"_s},
        {.box = u"CheckBox22"_s, .page = LC101,
         .caption = u"Anexo 22 - Demonstrativo das Contas Componentes do Ativo Financeiro - Realizável (Anual)"_s,
         .batchKey = u"13/22"_s, .annual = General, .observation = obs(u"13"_s, u"22"_s),
         .form = u"TFrmAnexo22"_s},
        {.box = u"CheckBox23"_s, .page = LC101,
         .caption = u"Anexo 08 - Rol de Responsáveis por Desvios, Alcances e Pagamentos Indevidos (Mensal)"_s,
         .batchKey = u"13/8"_s, .observation = obs(u"13"_s, u"8"_s), .form = u"TFrmAnexo08"_s,
         .templateFile = u"TCE_MV_08.RTM"_s},
        {.box = u"CheckBox9"_s, .page = LC101,
         .caption = u"Anexo 10B - Relação dos Restos a Pagar Não Processados em 31/12 (Anual)"_s,
         .batchKey = u"13/10B"_s, .annual = General, .observation = obs(u"13"_s, u"10B"_s),
         .form = u"TFrmAnexo10B"_s},
        {.box = u"CheckBox12"_s, .page = LC101,
         .caption = u"Anexo 23 - Demonstrativo sintético das contas componentes do ativo permanente (Anual)"_s,
         .batchKey = u"13/23"_s, .annual = General, .observation = obs(u"13"_s, u"23"_s),
         .form = u"TFrmAnexo23"_s},
        {.box = u"CheckBox14"_s, .page = LC101,
         .caption = u"Anexo 24 - Demonstrativo da conta valores inscritos no ativo permanente (Anual)"_s,
         .batchKey = u"13/24"_s, .annual = General, .observation = obs(u"13"_s, u"24"_s),
         .form = u"TFrmAnexo24"_s, .typedValues = TypedValuesQuestion::Annex24},
        {.box = u"CheckBox21"_s, .page = LC101,
         .caption = u"Anexo 25 - Demonstrativo das obras realizadas não incorporáveis ao patrimônio (Anual)"_s,
         .batchKey = u"13/25"_s, .annual = General, .observation = obs(u"13"_s, u"25"_s),
         .form = u"TFrmAnexo25"_s},
        {.box = u"CheckBox24"_s, .page = LC101,
         .caption = u"Anexo 38 - Demonstrativo dos rec. financ. de conv. não repassados cujas desp. já empenhadas "
                    u"(Anual)"_s,
         .batchKey = u"13/38"_s, .annual = General, .observation = obs(u"13"_s, u"38"_s),
         .form = u"TFrmAnexo38"_s},
        {.box = u"CheckBox7"_s, .page = LC101,
         .caption = u"Anexo 26 - Relação dos repasses de qualquer nat. efet. pelo poder exec. às emp. púb. e soc. "
                    u"de economia mista (Mensal)"_s,
         .action = BoxAction::NoAction},
        {.box = u"CheckBox11"_s, .page = LC101,
         .caption = u"Anexo 27 - Relação dos repasses recebidos do poder executivo (Mensal)"_s,
         .action = BoxAction::NoAction},
        {.box = u"CheckBox15"_s, .page = LC101,
         .caption = u"Anexo 15 - Inventário físico-financeiro dos bens móveis (Anual)"_s,
         .action = BoxAction::NoAction},
        {.box = u"CheckBox16"_s, .page = LC101,
         .caption = u"Anexo 16 - Inventário físico-financeiro dos bens imóveis (Anual)"_s,
         .action = BoxAction::NoAction},

        // Page EMENDA29: health up to 2004.
        {.box = u"CheckBox29"_s, .page = Emenda29,
         .caption = u"Anexo 01 - Especificação dos impostos e Transferências - Saúde"_s, .batchKey = u"EC29/1"_s,
         .action = BoxAction::Message, .monthCheck = MonthCheck::None,
         .message = Message{u"Atenção"_s,
                            u"Para se ter um acompanhamento periódico do percentual aplicado na saúde! Entre no "
                            u"módulo Principal do KALDA no menu LC101 - Modelos STN - Anexos 560 - Anexo nº XVII "_s,
                            core::MessageIcon::None}},
        {.box = u"CheckBox30"_s, .page = Emenda29,
         .caption = u"Anexo 02 - Especificação das despesas pagas - Saúde"_s, .batchKey = u"EC29/2"_s,
         .form = u"TFrmAnexo02SD"_s},
        {.box = u"CheckBox31"_s, .page = Emenda29,
         .caption = u"Anexo 03 - Especificação dos restos a pagar pagos - Saúde"_s, .batchKey = u"EC29/3"_s,
         .form = u"TFrmAnexo03SD"_s},
        {.box = u"CheckBox32"_s, .page = Emenda29,
         .caption = u"Anexo 04 - Especificação das Despesas Realizadas - Saúde"_s, .batchKey = u"EC29/4"_s,
         .form = u"TFrmAnexo04SD"_s},
        {.box = u"CheckBox33"_s, .page = Emenda29,
         .caption = u"Anexo 05 - Especificação dos Restos a Pagar - Saúde"_s, .action = BoxAction::NoAction},

        // Page ENSINO: education up to 2004.
        {.box = u"CheckBox34"_s, .page = Ensino,
         .caption = u"Anexo 01 - Demonstrativo das Receitas de Impostos e Transferências"_s,
         .batchKey = u"ENS/1"_s, .observation = obs(u"14"_s, u"1"_s), .form = u"TFrmEnsino1"_s,
         .templateFile = u"TCE_MV_E1.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmEnsino1"_s, u"TCE_MV_E1.RTM"_s}},
        {.box = u"CheckBox35"_s, .page = Ensino,
         .caption = u"Anexo 02 - Despesas Pagas c/ Manut. e Desenv. do Ensino Excluído Fundef ( EI , EF )"_s,
         .batchKey = u"ENS/2"_s, .form = u"TFrmEnsino2"_s, .templateFile = u"TCE_MV_E2.RTM"_s},
        {.box = u"CheckBox36"_s, .page = Ensino,
         .caption = u"Anexo 03 - Especificação dos Restos a Pagar Pagos ( EI , EF  e Conta=FA) "_s,
         .batchKey = u"ENS/3"_s, .form = u"TFrmEnsino3"_s},
        {.box = u"CheckBox37"_s, .page = Ensino,
         .caption = u"Anexo 04 - Especif. Restos a Pagar Pagos com Recursos Arrecadados no Ano Subsequente ( EI , "
                    u"EF  e Conta<>FA) "_s,
         .batchKey = u"ENS/4"_s, .form = u"TFrmEnsino4"_s},
        {.box = u"CheckBox38"_s, .page = Ensino,
         .caption = u"Anexo 05 - Despesas Realizadas com Manut. e Desenv. do Ensino Custeada com Recursos de "
                    u"Convênios"_s,
         .batchKey = u"ENS/5"_s, .form = u"TFrmEnsino5"_s},
        {.box = u"CheckBox39"_s, .page = Ensino, .caption = u"Anexo 06 - Demonstrativo das Receitas do Fundef"_s,
         .batchKey = u"ENS/6"_s, .form = u"TFrmEnsino6"_s},
        {.box = u"CheckBox40"_s, .page = Ensino,
         .caption = u"Anexo 07 - Despesas Realizadas c/ Recursos do Fundef na Remun. do Magistério  e Cap. Prof. "
                    u"Leigos"_s,
         .batchKey = u"ENS/7"_s, .form = u"TFrmEnsino7"_s},
        {.box = u"CheckBox41"_s, .page = Ensino,
         .caption = u"Anexo 08 - Despesas Diversas Realizadas com Recursos do Fundef no Ensino Fundamental"_s,
         .batchKey = u"ENS/8"_s, .form = u"TFrmEnsino8"_s},
        {.box = u"CheckBox42"_s, .page = Ensino,
         .caption = u"Anexo 09 -(a) Demonstrativo de Resultados Físicos-Financeiros Gerais - Despesa Empenhada"_s,
         .batchKey = u"ENS/9A"_s, .form = u"TFrmEnsino9a"_s, .modal = true},
        {.box = u"CheckBox43"_s, .page = Ensino,
         .caption = u"Anexo 09 -(b) Demonstrativo de Resultados Físicos-Financeiros Gerais - Despesa Paga"_s,
         .batchKey = u"ENS/9B"_s, .form = u"TFrmEnsino9B"_s, .modal = true},
        {.box = u"CheckBox44"_s, .page = Ensino, .caption = u"INSTRUÇÕES"_s, .action = BoxAction::TypedValues},

        // Page IN14-SAÚDE.
        {.box = u"CheckBox57"_s, .page = In14Saude,
         .caption = u"Anexo 12 - Receitas de Impostos e Transf. p/ calculo das aplicações em ações e serviços "
                    u"públicos de saúde (Mensal)"_s,
         .batchKey = u"14/12"_s, .observation = obs(u"14"_s, u"12"_s), .form = u"TFrmSaude12_2005"_s,
         .templateFile = u"TCE_MV_S12.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmSaude12_2005"_s, u"TCE_MV_S12.RTM"_s}},
        {.box = u"CheckBox58"_s, .page = In14Saude,
         .caption = u"Anexo 13 - Despesas em ações e serviços públicos de saúde excluindo convênio, PAB, MAC/AIH, "
                    u"SIA/SUS, e outros rec. Vinc. (Mensal)"_s,
         .batchKey = u"14/13"_s, .observation = obs(u"14"_s, u"13"_s), .form = u"TFrmSaude13_2005"_s,
         .templateFile = u"TCE_MV_S13.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmSaude13_2005"_s, u"TCE_MV_S13.RTM"_s}},
        {.box = u"CheckBox59"_s, .page = In14Saude,
         .caption = u"Anexo 14 - Despesas inscr. RP pagas recur. vinc. a ações e serv. saúde exc conv, PAB, "
                    u"MAC/AIH, SIA/SUS, e outros rec. Vinc. (Mensal)"_s,
         .batchKey = u"14/14"_s, .observation = obs(u"14"_s, u"14"_s), .form = u"TFrmSaude14_2005"_s,
         .templateFile = u"TCE_MV_S14.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmSaude14_2005"_s, u"TCE_MV_S14.RTM"_s}},
        {.box = u"CheckBox60"_s, .page = In14Saude,
         .caption = u"Anexo 15 - Despesas inscr. RP pagas recur. arrec. exerc. subseq.  excl. conv, PAB, MAC/AIH, "
                    u"SIA/SUS, e outros rec. Vinc. (Mensal)"_s,
         .batchKey = u"14/15"_s, .observation = obs(u"14"_s, u"15"_s), .form = u"TFrmSaude15_2005"_s,
         .templateFile = u"TCE_MV_S15.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmSaude15_2005"_s, u"TCE_MV_S15.RTM"_s}},
        {.box = u"CheckBox61"_s, .page = In14Saude,
         .caption = u"Anexo 16 - Despesas inscr. RP com recur. vinc. as ações de saúde  exc. conv, PAB, MAC/AIH, "
                    u"SIA/SUS, e outros rec. Vinc. (Anual)"_s,
         .batchKey = u"14/16"_s, .annual = HealthEducation, .observation = obs(u"14"_s, u"16"_s),
         .form = u"TFrmSaude16_2005"_s, .templateFile = u"TCE_MV_S16.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmSaude16_2005"_s, u"TCE_MV_S16.RTM"_s}},
        {.box = u"CheckBox25"_s, .page = In14Saude,
         .caption = u"Anexo 13A - Despesas em ações e serviços públicos de saúde excluindo conv., PAB, MAC/AIH, "
                    u"SIA/SUS, e outros rec. Vinc. (Mensal)"_s,
         .batchKey = u"17/13A"_s, .observation = obs(u"17"_s, u"13A"_s), .form = u"TFrmSaude13_2005A"_s,
         .templateFile = u"TCE_MV_S13A.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmSaude13_2005"_s, u"TCE_MV_S13.RTM"_s}},

        // Page IN14-ENSINO.
        {.box = u"CheckBox45"_s, .page = In14Ensino,
         .caption = u"Anexo 01 - Demonstrativo das Receitas de Impostos e Transferências (Mensal)"_s,
         .batchKey = u"14/1"_s, .observation = obs(u"14"_s, u"1"_s), .form = u"TFrmEnsino1"_s,
         .templateFile = u"TCE_MV_E1.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmEnsino1"_s, u"TCE_MV_E1.RTM"_s}},
        {.box = u"CheckBox46"_s, .page = In14Ensino,
         .caption = u"Anexo 02 - Demonstrativo das Despesas Pagas com Ensino Infantil - Excl. FUNDEB (Mensal)"_s,
         .batchKey = u"14/2"_s, .observation = obsByYear(u"14/2"_s, 2005, u"17/2"_s),
         .form = ByYear<QString>(u"TFrmEnsino2_2005"_s, 2005, u"TFrmEnsino2_2006"_s),
         .templateFile = ByYear<QString>(u"TCE_MV_E2.RTM"_s, 2005, u"TCE_MV_E2_2006.RTM"_s),
         .layoutMenu = LayoutMenu{ByYear<QString>(u"TFrmEnsino2_2005"_s, 2005, u"TFrmEnsino2_2006"_s), ByYear<QString>(u"TCE_MV_E2.RTM"_s, 2005, u"TCE_MV_E2_2006.RTM"_s)}},
        {.box = u"CheckBox55"_s, .page = In14Ensino, .caption = u"Digitar/Importar Valores Anexos 08 e 09 (Mensal)"_s,
         .action = BoxAction::TypedValues},
        {.box = u"CheckBox47"_s, .page = In14Ensino,
         .caption = u"Anexo 03 - Demonstrativo das Despesas Pagas com Manut. e Desenv. do Ensino Fundamental/Médio - "
                    u"Excl. FUNDEB (Mensal)"_s,
         .batchKey = u"14/3"_s, .observation = obs(u"14"_s, u"3"_s),
         .form = ByYear<QString>(u"TFrmEnsino3_2005"_s, 2006, u"TFrmEnsino3_2007"_s),
         .templateFile = u"TCE_MV_E3.RTM"_s,
         .layoutMenu = LayoutMenu{ByYear<QString>(u"TFrmEnsino3_2005"_s, 2006, u"TFrmEnsino3_2007"_s), u"TCE_MV_E3.RTM"_s}},
        {.box = u"CheckBox48"_s, .page = In14Ensino,
         .caption = u"Anexo 04 - Despesas Inscr. restos a pagar pagas com recursos vinc. manut. Desenv. Ens. "
                    u"Excluindo FUNDEB (Mensal)"_s,
         .batchKey = u"14/4"_s, .observation = obs(u"14"_s, u"4"_s), .form = u"TFrmEnsino4_2005"_s,
         .templateFile = u"TCE_MV_E4.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmEnsino4_2005"_s, u"TCE_MV_E4.RTM"_s}},
        {.box = u"CheckBox49"_s, .page = In14Ensino,
         .caption = u"Anexo 05 - Despesas Inscr. restos a pagar pagas com recursos arrecadados no exerc. subsequente "
                    u"excluindo FUNDEB (Mensal)"_s,
         .batchKey = u"14/5"_s, .observation = obs(u"14"_s, u"5"_s), .form = u"TFrmEnsino5_2005"_s,
         .templateFile = u"TCE_MV_E5.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmEnsino5_2005"_s, u"TCE_MV_E5.RTM"_s}},
        {.box = u"CheckBox50"_s, .page = In14Ensino,
         .caption = u"Anexo 06 - Despesas Inscr. restos a pagar com recursos vinculados a manut. e desenv. do ensino "
                    u"excluindo FUNDEB (Anual)"_s,
         .batchKey = u"14/6"_s, .annual = HealthEducation, .observation = obs(u"14"_s, u"6"_s),
         .form = u"TFrmEnsino6_2005"_s, .templateFile = u"TCE_MV_E6.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmEnsino6_2005"_s, u"TCE_MV_E6.RTM"_s}},
        {.box = u"CheckBox51"_s, .page = In14Ensino, .caption = u"Anexo 07 - Receitas do FUNDEB (Mensal)"_s,
         .batchKey = u"14/7"_s, .observation = obs(u"14"_s, u"7"_s), .form = u"TFrmEnsino7_2005"_s,
         .templateFile = u"TCE_MV_E7.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmEnsino7_2005"_s, u"TCE_MV_E7.RTM"_s}},
        {.box = u"CheckBox52"_s, .page = In14Ensino,
         .caption = u"Anexo 08 - Despesas pagas com recursos do FUNDEB na remuneração do Magistério (60% do FUNDEB) "
                    u"(Mensal)"_s,
         .batchKey = u"14/8"_s, .observation = obs(u"14"_s, u"8"_s),
         .form = ByYear<QString>(u"TFrmEnsino8_2005"_s, 2005, u"TFrmEnsino8_2006"_s),
         .templateFile = ByYear<QString>(u"TCE_MV_E8.RTM"_s, 2005, u"TCE_MV_E8_2006.RTM"_s),
         .layoutMenu = LayoutMenu{u"TFrmEnsino8_2005"_s, u"TCE_MV_E8.RTM"_s}},
        {.box = u"CheckBox53"_s, .page = In14Ensino,
         .caption = u"Anexo 09 - Despesas pagas com recursos do FUNDEB na educação básica (40% do FUNDEB) (Mensal)"_s,
         .batchKey = u"14/9"_s, .observation = obs(u"14"_s, u"9"_s),
         .form = ByYear<QString>(u"TFrmEnsino9_2005"_s, 2005, u"TFrmEnsino9_2006"_s),
         .templateFile = ByYear<QString>(u"TCE_MV_E9.RTM"_s, 2005, u"TCE_MV_E9_2006.RTM"_s),
         .layoutMenu = LayoutMenu{u"TFrmEnsino9_2005"_s, u"TCE_MV_E9.RTM"_s}},
        {.box = u"CheckBox54"_s, .page = In14Ensino,
         .caption = u"Anexo 10 - Despesas inscritas em restos a pagar pagos com recursos vinculados ao FUNDEB "
                    u"(Mensal)"_s,
         .batchKey = u"14/10"_s, .observation = obs(u"14"_s, u"10"_s), .form = u"TFrmEnsino10_2005"_s,
         .templateFile = u"TCE_MV_E10.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmEnsino10_2005"_s, u"TCE_MV_E10.RTM"_s}},
        {.box = u"CheckBox56"_s, .page = In14Ensino,
         .caption = u"Anexo 11 - Despesas inscritas em restos a pagar com recursos vinculados ao FUNDEB (Anual)"_s,
         .batchKey = u"14/11"_s, .annual = HealthEducation, .observation = obs(u"14"_s, u"11"_s),
         .form = u"TFrmEnsino11_2005"_s, .templateFile = u"TCE_MV_E11.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmEnsino11_2005"_s, u"TCE_MV_E11.RTM"_s}},
        {.box = u"CheckBox26"_s, .page = In14Ensino,
         .caption = u"Anexo 03A - Demonstrativo das Despesas Pagas com Manut. e Desenv. do Ensino Fundamental/Médio - "
                    u"Excl. FUNDEB (Mensal)"_s,
         .batchKey = u"14/3A"_s, .observation = obs(u"14"_s, u"3A"_s), .form = u"TFrmEnsino3A_2006"_s,
         .templateFile = u"TCE_MV_E3A.RTM"_s,
         .layoutMenu = LayoutMenu{ByYear<QString>(u"TFrmEnsino3_2005"_s, 2006, u"TFrmEnsino3_2007"_s), u"TCE_MV_E3.RTM"_s}},
        // Anexo 10A shares the observation row of Anexo 10.
        {.box = u"CheckBox27"_s, .page = In14Ensino,
         .caption = u"Anexo 10A - Demonstrativo das Desp. Inscritas em Restos a Pagar Pagas com Rec. FUNDEB Arrec. "
                    u"Exerc. Subseq. (Mensal)"_s,
         .batchKey = u"14/10A"_s, .observation = obs(u"14"_s, u"10"_s), .form = u"TFrmEnsino10A_2005"_s,
         .templateFile = u"TCE_MV_E10A.RTM"_s},
        {.box = u"CheckBox28"_s, .page = In14Ensino,
         .caption = u"Anexo 08A - Despesas pagas com recursos do FUNDEB na remuneração do Magistério (60% do FUNDEB) "
                    u"(Mensal)"_s,
         .batchKey = u"22/8A"_s, .observation = obs(u"22"_s, u"8A"_s), .form = u"TFrmEnsino8A_2007"_s,
         .templateFile = u"TCE_MV_E8A.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmEnsino8_2005"_s, u"TCE_MV_E8.RTM"_s}},
        {.box = u"CheckBox62"_s, .page = In14Ensino,
         .caption = u"Anexo 09A - Despesas pagas com recursos do FUNDEB na educação básica (40% do FUNDEB) "
                    u"(Mensal)"_s,
         .batchKey = u"22/9A"_s, .observation = obs(u"22"_s, u"9A"_s), .form = u"TFrmEnsino9A_2007"_s,
         .templateFile = u"TCE_MV_E9A.RTM"_s,
         .layoutMenu = LayoutMenu{u"TFrmEnsino9_2005"_s, u"TCE_MV_E9.RTM"_s}},
        {.box = u"CheckBox63"_s, .page = In14Ensino,
         .caption = u"Anexo 11A - Demonstrativo consolidado das receitas do FUNDEB (Anual)"_s,
         .batchKey = u"14/11A"_s, .annual = HealthEducation, .observation = obs(u"14"_s, u"11A"_s),
         .form = u"TFrmEnsino11A"_s, .templateFile = u"TCE_MV_E11A.RTM"_s},
        {.box = u"CheckBox64"_s, .page = In14Ensino,
         .caption = u"Anexo 11B - Demonstrativo consolidado da aplicação dos recursos do FUNDEB (Anual)"_s,
         .batchKey = u"14/11B"_s, .annual = HealthEducation, .observation = obs(u"14"_s, u"11B"_s),
         .form = u"TFrmEnsino11B"_s, .templateFile = u"TCE_MV_E11B.RTM"_s},
        {.box = u"CheckBox65"_s, .page = In14Ensino,
         .caption = u"Anexo 11C - Demonstrativo da movimentação financeira do FUNDEB (Anual)"_s,
         .batchKey = u"14/11C"_s, .annual = HealthEducation, .observation = obs(u"14"_s, u"11C"_s),
         .form = u"TFrmEnsino11C"_s, .templateFile = u"TCE_MV_E11C.RTM"_s},

        // Page GERENCIAIS: managerial analyses.
        {.box = u"CheckBox66"_s, .page = Gerenciais,
         .caption = u"Quadro Simplificado para Análise da Aplicação de Recursos (Educação e Saúde)"_s,
         .batchKey = u"99/1"_s, .observation = obs(u"99"_s, u"1"_s), .form = u"TFrmGerAnaliseAplicacao"_s,
         .templateFile = u"GER_ANALISE_APLICACAO.RTM"_s},
        {.box = u"CheckBox67"_s, .page = Gerenciais,
         .caption = u"Quadro Comparativo para Análise da Execução Orçamentária (Por Orgão)"_s, .batchKey = u"99/2"_s,
         .observation = obs(u"99"_s, u"2"_s), .form = u"TFrmGerAnaliseExecOrcOrgao"_s,
         .templateFile = u"GER_ANALISE_EXECORC_ORGAO.RTM"_s},
        {.box = u"CheckBox68"_s, .page = Gerenciais,
         .caption = u"Quadro Comparativo para Análise da Execução Orçamentária (Por Função)"_s, .batchKey = u"99/3"_s,
         .observation = obs(u"99"_s, u"3"_s), .form = u"TFrmGerAnaliseExecOrcFuncao"_s,
         .templateFile = u"GER_ANALISE_EXECORC_FUNCAO.RTM"_s},
        {.box = u"CheckBox69"_s, .page = Gerenciais,
         .caption = u"Quadro Comparativo para Análise da Execução Orçamentária (Por Programa)"_s,
         .batchKey = u"99/4"_s, .observation = obs(u"99"_s, u"4"_s), .form = u"TFrmGerAnaliseExecOrcPrograma"_s,
         .templateFile = u"GER_ANALISE_EXECORC_PROGRAMA.RTM"_s},
    };
}

}  // namespace

// Returns the one shared table; every pointer that findByBox and findByBatchKey return points into
// it.
const std::vector<CatalogueEntry>& statementCatalogue()
{
    // A function-local static is built on the first call and, by the language's rules, only once
    // even if several threads make that first call together. Being const, the vector never grows
    // or reallocates, so the entry pointers handed out stay valid until the program ends.
    static const std::vector<CatalogueEntry> catalogue = buildCatalogue();
    // Callers get a reference and must not keep a copy around expecting it to track later changes;
    // the table never changes anyway.
    return catalogue;
}

// Finds the entry whose box equals the given name exactly. The comparison is case-sensitive, so
// "checkbox1" does not find "CheckBox1". Unlike findByBatchKey it ignores the year, so it also
// finds entries on pages hidden in the current year.
const CatalogueEntry* findByBox(const QString& box)
{
    // Linear scan in table order, stopping at the first match.
    for (const CatalogueEntry& entry : statementCatalogue())
        if (entry.box == box)
            return &entry;
    // No entry carries that box, for instance an empty name or a box the table does not list;
    // callers get nullptr and must check for it.
    return nullptr;
}

// Decides by financial year which tab pages exist, with the cutover between 2004 and 2005. In 2004
// Emenda29 and Ensino are shown and the two IN14 pages are not; in 2005 it is the other way round.
bool pageShownInYear(Page page, int year)
{
    // These pages hold statements up to 2004 inclusive. A year of 0, the RunContext default, also
    // falls here, so they show for it.
    if (page == Page::Emenda29 || page == Page::Ensino)
        return year <= 2004;
    // The IN14 pages from 2005 on. This is exactly the complement of the test above, so for any
    // year one of the two pairs is shown, never both and never neither.
    if (page == Page::In14Saude || page == Page::In14Ensino)
        return year > 2004;
    // Every other page, LC101 and Gerenciais among them, is shown whatever the year, including
    // zero or negative years.
    return true;
}

// Resolves a batch key such as "13/1" or "ENS/9A" to its entry for the given year. A batch run
// therefore only reaches statements whose page exists in that year.
const CatalogueEntry* findByBatchKey(const QString& key, int year)
{
    // Each entry is tested three ways: it has a batch key, the key matches ignoring case, and its
    // page is shown in the year. The emptiness test keeps entries with an empty batch key from
    // ever matching, even an empty key. For example, "ens/1" with year 2003 finds CheckBox34,
    // while the same key with year 2006 fails the page test and the scan moves on.
    for (const CatalogueEntry& entry : statementCatalogue())
        if (!entry.batchKey.isEmpty() && entry.batchKey.compare(key, Qt::CaseInsensitive) == 0
            && pageShownInYear(entry.page, year))
            return &entry;
    // No entry matched: the key is unknown or empty, or its page is hidden that year, like "14/1"
    // for 2004 or "EC29/2" for 2005.
    return nullptr;
}

}  // namespace veror

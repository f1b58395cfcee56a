/*
 * Gives the function comparison its record and grouping: SPX_MV_GER_ANALISE_FUNCAO, with pages
 * keyed by FUNCAO and lines by PROJATIV.
 */
#include "TFrmGerAnaliseExecOrcFuncao.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmGerAnaliseExecOrcFuncao::Info = {
    .form = u"TFrmGerAnaliseExecOrcFuncao"_s,
    .layout = u":/layouts/ger_analise_execorc_funcao.json"_s,
    .name = u"Gerencial - Análise da Execução Orçamentária (Por Função)"_s,
    .period = PeriodRule::YearToDate};

// The widths size the dataset's string fields, FUNCAO at 2 and PROJATIV at 4, while FUNCAONOME and
// PROJATIVNOME get 60.
TFrmGerAnaliseExecOrcFuncao::TFrmGerAnaliseExecOrcFuncao(StatementServices& services, const RunContext& context)
    : BudgetExecutionComparison(Info,
                                {.procedure = u"SPX_MV_GER_ANALISE_FUNCAO"_s,
                                 .pageKeys = {{u"FUNCAO"_s, 2}},
                                 .pageName = u"FUNCAONOME"_s,
                                 .lineKey = {u"PROJATIV"_s, 4},
                                 .lineName = u"PROJATIVNOME"_s},
                                services, context)
{}

}  // namespace veror

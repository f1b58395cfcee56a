/*
 * Gives the program comparison its record and grouping: SPX_MV_GER_ANALISE_PROGRAMA, with pages
 * keyed by PROGRAMA and lines by PROJATIV.
 */
#include "TFrmGerAnaliseExecOrcPrograma.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmGerAnaliseExecOrcPrograma::Info = {
    .form = u"TFrmGerAnaliseExecOrcPrograma"_s,
    .layout = u":/layouts/ger_analise_execorc_programa.json"_s,
    .name = u"Gerencial - Análise da Execução Orçamentária (Por Programa)"_s,
    .period = PeriodRule::YearToDate};

// PROGRAMA, the line key of the organ comparison, is the page key here at the same width of 4; the
// lines are PROJATIV (4) with PROJATIVNOME (60).
TFrmGerAnaliseExecOrcPrograma::TFrmGerAnaliseExecOrcPrograma(StatementServices& services, const RunContext& context)
    : BudgetExecutionComparison(Info,
                                {.procedure = u"SPX_MV_GER_ANALISE_PROGRAMA"_s,
                                 .pageKeys = {{u"PROGRAMA"_s, 4}},
                                 .pageName = u"PROGRAMANOME"_s,
                                 .lineKey = {u"PROJATIV"_s, 4},
                                 .lineName = u"PROJATIVNOME"_s},
                                services, context)
{}

}  // namespace veror

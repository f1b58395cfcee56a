/*
 * Gives the organ comparison its record and grouping: SPX_MV_GER_ANALISE_ORGAO, with pages keyed
 * by PODER and ORGAO together and lines by PROGRAMA.
 */
#include "TFrmGerAnaliseExecOrcOrgao.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmGerAnaliseExecOrcOrgao::Info = {
    .form = u"TFrmGerAnaliseExecOrcOrgao"_s,
    .layout = u":/layouts/ger_analise_execorc_orgao.json"_s,
    .name = u"Gerencial - Análise da Execução Orçamentária (Por Orgão)"_s,
    .period = PeriodRule::YearToDate};

// With two page keys, the dataset's fields run PODER (2), ORGAO (3), ORGAONOME (60), PROGRAMA (4),
// PROGRAMANOME (60).
TFrmGerAnaliseExecOrcOrgao::TFrmGerAnaliseExecOrcOrgao(StatementServices& services, const RunContext& context)
    : BudgetExecutionComparison(Info,
                                {.procedure = u"SPX_MV_GER_ANALISE_ORGAO"_s,
                                 .pageKeys = {{u"PODER"_s, 2}, {u"ORGAO"_s, 3}},
                                 .pageName = u"ORGAONOME"_s,
                                 .lineKey = {u"PROGRAMA"_s, 4},
                                 .lineName = u"PROGRAMANOME"_s},
                                services, context)
{}

}  // namespace veror

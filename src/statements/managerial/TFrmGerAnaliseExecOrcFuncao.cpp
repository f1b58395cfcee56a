#include "TFrmGerAnaliseExecOrcFuncao.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmGerAnaliseExecOrcFuncao::Info = {
    .form = u"TFrmGerAnaliseExecOrcFuncao"_s,
    .layout = u":/layouts/ger_analise_execorc_funcao.json"_s,
    .name = u"Gerencial - Análise da Execução Orçamentária (Por Função)"_s,
    .period = PeriodRule::YearToDate,
    .header = HeaderStyle::Today};

TFrmGerAnaliseExecOrcFuncao::TFrmGerAnaliseExecOrcFuncao(StatementServices& services, const RunContext& context)
    : BudgetExecutionComparison(Info,
                                {.pageKeys = {{u"FUNCAO"_s, 2}},
                                 .pageNameTable = u"TABFUNCAO"_s,
                                 .pageName = u"FUNCAONOME"_s,
                                 .lineKey = {u"PROJATIV"_s, 4},
                                 .lineNameTable = u"TABPROJATIV"_s,
                                 .lineName = u"PROJATIVNOME"_s},
                                services, context)
{}

}  // namespace veror

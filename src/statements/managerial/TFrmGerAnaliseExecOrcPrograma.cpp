#include "TFrmGerAnaliseExecOrcPrograma.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmGerAnaliseExecOrcPrograma::Info = {
    .form = u"TFrmGerAnaliseExecOrcPrograma"_s,
    .layout = u":/layouts/ger_analise_execorc_programa.json"_s,
    .name = u"Gerencial - Análise da Execução Orçamentária (Por Programa)"_s,
    .period = PeriodRule::YearToDate,
    .header = HeaderStyle::Today};

TFrmGerAnaliseExecOrcPrograma::TFrmGerAnaliseExecOrcPrograma(StatementServices& services, const RunContext& context)
    : BudgetExecutionComparison(Info,
                                {.pageKeys = {{u"PROGRAMA"_s, 4}},
                                 .pageNameTable = u"TABPROGRAMA"_s,
                                 .pageName = u"PROGRAMANOME"_s,
                                 .lineKey = {u"PROJATIV"_s, 4},
                                 .lineNameTable = u"TABPROJATIV"_s,
                                 .lineName = u"PROJATIVNOME"_s},
                                services, context)
{}

}  // namespace veror

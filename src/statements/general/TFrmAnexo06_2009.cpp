/*
 * Fills the contracts-and-tenders lines from the typed file instead of a query. compute replaces
 * the shared lines dataset with the opened file, then installs a row filter on year, month and
 * vínculo, so rows outside the selection are hidden, not removed.
 */
#include "TFrmAnexo06_2009.h"

#include "core/DataModule.h"
#include "typed/TypedFile.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmAnexo06_2009::Info = {.form = u"TFrmAnexo06_2009"_s,
                                              .layout = u":/layouts/anexo06.json"_s,
                                              .name = u"Anexo 06"_s,
                                              .period = PeriodRule::Movement};

TFrmAnexo06_2009::TFrmAnexo06_2009(StatementServices& services, const RunContext& context)
    : ContractsAndTenders(Info, services, context,
                          core::Dataset(typed::mvin13tc06File().tableName, typed::mvin13tc06File().fields), true)
{}

void TFrmAnexo06_2009::compute()
{
    // The file is read in its own order, VINGRUPO;LICIT_DATA;LICIT_MODALIDADE;LICIT_NUMERO.
    // Run without the typed values prepared, the file is created empty as the typing
    // window would, and the month prints blank.
    core::Dataset& file = mutableLines();
    // The assignment replaces the whole dataset, fields and table name included, with the file
    // opened from the folder RETORNA_DIRETORIO gives for "D".
    file = typed::TypedFile(typed::mvin13tc06File(), services().dm.folders().RETORNA_DIRETORIO(u"D"_s)).open();
    const QString grupo = context().vinculo.grupo.trimmed();
    const QString codigo = grupo.isEmpty() ? QString() : context().vinculo.codigo.trimmed();
    const int ano = file.fieldIndex(u"ANO");
    const int mes = file.fieldIndex(u"MES");
    const int vingrupo = file.fieldIndex(u"VINGRUPO");
    const int vincodigo = file.fieldIndex(u"VINCODIGO");
    // The column indexes, the trimmed group and code, the year and the month are all captured by
    // value now. Stored cells are compared untrimmed, so a VINGRUPO of " 01" fails a typed group
    // "01".
    file.setFilter([=, year = year(), month = month()](const core::Dataset& table, int row) {
        return table.value(row, ano).toInt() == year && table.value(row, mes).toInt() == month
            && (grupo.isEmpty() || table.value(row, vingrupo).toString() == grupo)
            && (codigo.isEmpty() || table.value(row, vincodigo).toString() == codigo);
    });
}

}  // namespace veror

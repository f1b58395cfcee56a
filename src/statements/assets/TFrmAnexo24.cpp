#include "TFrmAnexo24.h"

#include "core/DataModule.h"
#include "typed/TypedFile.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmAnexo24::Info = {.form = u"TFrmAnexo24"_s,
                                         .layout = u":/layouts/anexo24.json"_s,
                                         .name = u"Anexo 24"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo24::TFrmAnexo24(StatementServices& services, const RunContext& context)
    : AssetRegister(Info, services, context, typed::TypedFile(typed::mvin13tc24File(), QString()).emptyTable())
{}

void TFrmAnexo24::compute()
{
    // The file is read in its order, company and security number; a missing one has
    // no securities yet.
    lines() = typed::TypedFile(typed::mvin13tc24File(), services().dm.folders().RETORNA_DIRETORIO(u"D"_s)).open();
    // The securities are kept per binding: a chosen group and code select theirs
    // exactly, each one on its own.
    const QString grupo = context().vinculo.grupo.trimmed();
    const QString codigo = context().vinculo.codigo.trimmed();
    if (!grupo.isEmpty() || !codigo.isEmpty()) {
        const int grupoField = lines().fieldIndex(u"VINGRUPO");
        const int codigoField = lines().fieldIndex(u"VINCODIGO");
        lines().setFilter([=](const core::Dataset& table, int row) {
            return (grupo.isEmpty() || table.value(row, grupoField).toString() == grupo)
                && (codigo.isEmpty() || table.value(row, codigoField).toString() == codigo);
        });
    }
    lines().first();
}

void TFrmAnexo24::bind(ReportBinding& report)
{
    totalOnlyGroupsOfSeveralLines(report, u"rodapeEmpresa"_s, u"NMEMPRESA"_s);
    AssetRegister::bind(report);
}

}  // namespace veror

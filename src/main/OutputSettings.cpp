/*
 * Reads the printing options from CONFIG.INI into a RunContext and, when asked, looks up the
 * expense-ordering officer named by the run's vínculo group.
 */
#include "OutputSettings.h"

#include "RunContext.h"

#include "core/ConfigIni.h"
#include "core/fb/Query.h"

using namespace Qt::StringLiterals;

namespace veror {

Officer GetOrdenador(fb::Connection& connection, const QString& vinculoGroup)
{
    // The entity code is a number: a group that is not one names no entity.
    bool isNumber = false;
    // " 12 " is read as 12; blank or non-numeric text gives an empty Officer without querying.
    const int entity = vinculoGroup.trimmed().toInt(&isNumber);
    if (!isNumber)
        return {};
    fb::Query query(connection,
                    u"SELECT NOME_ORDENA, CARGO_ORDENA, CPF_ORDENA FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"_s);
    query.bind(u"EMPRESA"_s, entity);
    query.execute();
    Officer officer;
    // Only the first row counts; any further rows are read and dropped, so a unit with no row
    // leaves name and office empty.
    if (query.next())
        officer = {query.value(0).toString(), query.value(1).toString()};
    while (query.next()) {
    }
    return officer;
}

void ConfigReport(RunContext& context, const QString& programFolder, fb::Connection& connection)
{
    const core::ConfigIni config = core::ConfigIni::read(programFolder);
    context.preview = config.preview();
    context.copies = config.impCopias;
    const Officer officer =
        config.impOrdenador.toUpper() == u"SIM"_s ? GetOrdenador(connection, context.vinculo.grupo) : Officer{};
    context.officerName = officer.name;
    context.officerOffice = officer.office;
    context.tc02Ordem = config.tc02Ordem;
}

}  // namespace veror

/*
 * Fills a statement's title and signature texts from the client record and the run context in one
 * static call, returning a fresh ReportHeader each time.
 */
#include "ReportHeader.h"

#include "MainWindowRules.h"
#include "RunContext.h"

#include "core/DateText.h"

using namespace Qt::StringLiterals;

namespace veror {

ReportHeader ReportHeader::PREENCHE_CABECALHO(const ClientRecord& client, const RunContext& context, HeaderStyle style,
                                              const QDate& periodEnd, const QDate& today, bool substituteGroup)
{
    ReportHeader header;
    // The group text counts as typed even when it is only blanks.
    header.entity = substituteGroup && !context.vinculo.grupo.isEmpty() ? context.groupName : client.CLNT1;
    header.reference = NomeMes(context.month) + u'/' + QString::number(context.year);
    if (style == HeaderStyle::Today) {
        header.city = client.CID;
        header.date = core::longDateText(today);
    } else {
        // In this style date stays empty and the city line carries the date: the stored city is
        // trimmed and upper-cased, so " Recife " becomes "RECIFE, " plus periodEnd's text, and
        // today goes unused.
        header.city = client.CID.trimmed().toUpper() + u", "_s + core::dayMonthYearText(periodEnd);
    }
    header.accountantName = client.CONN;
    header.accountantOffice = client.CON;
    header.mayorName = client.PREN;
    header.mayorOffice = client.PRE;
    header.officerName = context.officerName;
    header.officerOffice = context.officerOffice;
    // A name or an office alone is enough to show the officer line.
    header.officerLineVisible = !context.officerName.isEmpty() || !context.officerOffice.isEmpty();
    return header;
}

}  // namespace veror

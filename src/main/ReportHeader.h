#pragma once

#include "ClientRecord.h"

#include <QDate>
#include <QString>

namespace veror {

struct RunContext;

// How the place-and-date line of a statement is written.
enum class HeaderStyle {
    Today,      // city as stored, and today's long date on a line of its own
    PeriodEnd,  // "CITY IN CAPITALS, 31 de março de 2016" (the period's last day)
};

// The texts of a statement's title block and signature block (`PREENCHE_CABECALHO`).
struct ReportHeader {
    QString entity;     // entity name, or the chosen vínculo group's name
    QString reference;  // "Março/2016"
    QString city;       // city line (with the date in the period-end style)
    QString date;       // long date of today (today style only)
    QString accountantName, accountantOffice;
    QString mayorName, mayorOffice;
    QString officerName, officerOffice;
    bool officerLineVisible = false;  // the officer signs only when one is configured

    // substituteGroup: whether this statement prints the vínculo group's name instead of
    // the entity when a group was typed.
    static ReportHeader PREENCHE_CABECALHO(const ClientRecord& client, const RunContext& context, HeaderStyle style,
                                           const QDate& periodEnd, const QDate& today, bool substituteGroup = true);
};

}  // namespace veror

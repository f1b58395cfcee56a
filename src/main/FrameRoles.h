#pragma once

#include <QString>

// What the frame fills in a statement's layout, by the role an element carries rather
// than by its name, so a layout may name its elements as it likes and a user's template
// that dropped one simply goes without it.
namespace veror::role {

inline const QString Entity = QStringLiteral("entity");        // entity, or the vínculo group's name
inline const QString Reference = QStringLiteral("reference");  // "Março/2016"
inline const QString City = QStringLiteral("city");            // city line (with the date at period end)
inline const QString Date = QStringLiteral("date");            // today's long date
inline const QString AccountantName = QStringLiteral("accountantName");
inline const QString AccountantOffice = QStringLiteral("accountantOffice");
inline const QString MayorName = QStringLiteral("mayorName");
inline const QString MayorOffice = QStringLiteral("mayorOffice");
inline const QString OfficerName = QStringLiteral("officerName");
inline const QString OfficerOffice = QStringLiteral("officerOffice");
inline const QString OfficerLine = QStringLiteral("officerLine");  // the officer's signature rule
inline const QString Observation = QStringLiteral("observation");  // the observation memo

}  // namespace veror::role

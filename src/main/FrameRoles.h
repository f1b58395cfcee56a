#pragma once

#include <QString>

// What the statement frame fills in a layout: the `role` of an element. The frame finds
// its elements by role, so a layout may name them as it likes.
namespace veror::FrameRole {

inline const QString Entity = QStringLiteral("entity");        // entity or vínculo group name
inline const QString Reference = QStringLiteral("reference");  // "Março/2016"
inline const QString City = QStringLiteral("city");            // place (and date) line
inline const QString Date = QStringLiteral("date");            // today's long date
inline const QString AccountantName = QStringLiteral("accountantName");
inline const QString AccountantOffice = QStringLiteral("accountantOffice");
inline const QString MayorName = QStringLiteral("mayorName");
inline const QString MayorOffice = QStringLiteral("mayorOffice");
inline const QString OfficerName = QStringLiteral("officerName");  // expense-ordering officer
inline const QString OfficerOffice = QStringLiteral("officerOffice");
inline const QString OfficerLine = QStringLiteral("officerLine");  // his signature rule
inline const QString Observation = QStringLiteral("observation");  // the statement's observation memo

}  // namespace veror::FrameRole

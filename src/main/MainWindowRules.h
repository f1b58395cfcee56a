#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace veror {

// The notebook pages of the main window, one per instruction, in their order.
enum class Page { LC101, Emenda29, Ensino, In14Saude, In14Ensino, Gerenciais };

QString pageName(Page page);

// "Janeiro" ... "Dezembro", index 1 to 12 (`NomeMes`).
QString NomeMes(int month);
// "03 - Março": the month as the month list shows it.
QString monthCaption(int month);

// The entries of the instruction list for a financial year. The fourth entry reaches
// the managerial statements in every year.
inline constexpr int ManagerialEntry = 3;
QStringList instructionEntries(int year);

// The page an instruction entry shows; up to 2004 the health and education entries show
// the amendment-29 and old education pages.
Page pageForInstruction(int entryIndex, int year);
// Choosing an instruction from 2005 on clears the vínculo; up to 2004 it stays.
bool instructionChangeClearsVinculo(int year);

// The month preselected when the window opens: January in January of the financial
// year, the month before the current one later in that year, December for a past year,
// none for a year still to come.
std::optional<int> preselectedMonth(const QDate& today, int year);

// From 2007 the typed values of annexes 08 and 09 are no longer asked for.
bool typedValuesBoxVisible(int year);

}  // namespace veror

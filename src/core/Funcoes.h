#pragma once

#include <QString>

#include <cstdint>

namespace core {

// The small shared routines every part of the program uses.

// The program's version, 8.21.16.8 for this build. Empty prefix: the version alone;
// otherwise prefix + " (" + version + ")".
QString VERSAO_EXE(const QString& prefix);

// Day number of the last day of the month (28 to 31), Gregorian leap years.
int ULTIMO_DIA(std::uint16_t month, std::uint16_t year);

// The text read as an integer and written back, padded with "0" on the left up to
// width ("7" → "07", "007" → "7" → "07"); a longer number is never cut. Text that is
// not an integer raises core::ConversionError.
QString ZEROS_ESQUERDA(const QString& text, int width);

// Rounded to `decimals` places, to the nearest, ties away from zero.
double ARREDONDA(double value, int decimals);

// Folder registered under a legacy database alias. No such registry exists on this
// platform, so the answer is always empty and file dialogs open in their default folder.
QString CAMINHO_ALIAS(const QString& aliasName);

}  // namespace core

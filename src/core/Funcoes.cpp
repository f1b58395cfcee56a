/*
 * Holds small shared helpers: version text, last day of a month, zero padding, rounding and the
 * alias folder.
 */
#include "Funcoes.h"

#include "Decimal.h"
#include "Error.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace core {

QString VERSAO_EXE(const QString& prefix)
{
    // VEROR_VERSION is a macro that the build must define, as a string literal.
    const QString version = QStringLiteral(VEROR_VERSION);
    if (prefix.trimmed().isEmpty())
        return version;
    return prefix + u" ("_s + version + u')';
}

int ULTIMO_DIA(std::uint16_t month, std::uint16_t year)
{
    // Takes the day before the first of the next month. For December, the next month is January of
    // the following year, so the result is 31.
    int nextMonth = month + 1;
    int nextYear = year;
    if (nextMonth > 12) {
        nextMonth = 1;
        ++nextYear;
    }
    return QDate(nextYear, nextMonth, 1).addDays(-1).day();
}

QString ZEROS_ESQUERDA(const QString& text, int width)
{
    bool ok = false;
    // Surrounding spaces are allowed: " 7 " reads as 7. Signs are handled by toLongLong.
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(u"'"_s + text + u"' is not a valid integer value"_s);
    QString result = QString::number(number);
    if (result.size() < width)
        result.prepend(QString(width - result.size(), u'0'));
    return result;
}

double ARREDONDA(double value, int decimals)
{
    // Rounds through Decimal, so 2.675 gives 2.68 rather than the 2.67 that binary rounding would
    // give.
    return Decimal::fromDouble(value, decimals).toDouble();
}

QString CAMINHO_ALIAS(const QString& /*aliasName*/)
{
    return {};
}

}  // namespace core

/*
 * Turns a core::Value into the text an element prints, choosing by the alternative the value
 * holds. Null gives empty text and a string is returned as it stands. Dates and date-times go
 * through the mask as a date pattern, or through a default pattern when there is no mask. Numbers
 * go through the number mask compiled once in the constructor; that mask's decimals also fix the
 * rounding printedAmount uses and the zero test behind blankWhenZero.
 */
#include "ValueFormatter.h"

#include <core/DateText.h>

#include <variant>

using namespace Qt::StringLiterals;

namespace report {

ValueFormatter::ValueFormatter(const QString& mask, bool blankWhenZero) : m_mask(mask), m_blankWhenZero(blankWhenZero)
{
    // An empty mask leaves both m_numberMask and m_decimals unset, so numbers print through
    // core::formatFloat and amounts are never rescaled.
    if (!mask.isEmpty()) {
        m_numberMask = core::NumberMask::compile(mask);
        m_decimals = m_numberMask->decimals();
    }
}

core::Decimal ValueFormatter::printedAmount(const core::Value& value) const
{
    const core::Decimal amount = value.toDecimal();
    // With no decimals known, the amount comes back exactly as the value holds it.
    return m_decimals ? amount.rescaled(*m_decimals) : amount;
}

QString ValueFormatter::format(const core::Value& value) const
{
    const auto& storage = value.storage();
    if (std::holds_alternative<std::monostate>(storage))
        return {};
    if (std::holds_alternative<QString>(storage))
        return std::get<QString>(storage);
    if (std::holds_alternative<QDate>(storage)) {
        const QDate date = std::get<QDate>(storage);
        return m_mask.isEmpty() ? core::shortDateText(date) : date.toString(m_mask);
    }
    if (std::holds_alternative<QDateTime>(storage)) {
        const QDateTime moment = std::get<QDateTime>(storage);
        return m_mask.isEmpty() ? moment.toString(u"dd/MM/yyyy HH:mm:ss"_s) : moment.toString(m_mask);
    }
    if (std::holds_alternative<double>(storage)) {
        const double number = std::get<double>(storage);
        // A double is converted to a Decimal at the mask's decimals (15 without a mask) before the
        // zero test, so a small remainder that would print as zero is left blank.
        if (m_blankWhenZero && core::Decimal::fromDouble(number, m_decimals.value_or(15)).isZero())
            return {};
        return m_numberMask ? m_numberMask->format(number) : core::formatFloat(QString(), number);
    }
    // Any alternative not handled above is read as a decimal amount.
    const core::Decimal amount = value.toDecimal();
    if (m_blankWhenZero && printedAmount(value).isZero())
        return {};
    return m_numberMask ? m_numberMask->format(amount) : core::formatFloat(QString(), amount);
}

}  // namespace report

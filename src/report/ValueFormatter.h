#pragma once

#include <core/Decimal.h>
#include <core/NumberMask.h>
#include <core/Value.h>

#include <QString>

#include <optional>

namespace report {

// The text of one value as an element prints it, compiled once per element.
// Numbers go through the number mask (pt-BR separators), dates through the mask as a
// date pattern ("dd/MM/yyyy" by default), texts as they stand, null as "".
// blankWhenZero prints "" for a number that rounds to zero at the mask's decimals.
class ValueFormatter {
public:
    // Throws core::Error for a number mask that cannot be compiled.
    explicit ValueFormatter(const QString& mask = {}, bool blankWhenZero = false);

    QString format(const core::Value& value) const;
    // The exact amount a number prints as: rounded to the mask's decimals (unrounded
    // when the mask has no decimal point or there is no mask). Totals add these, so a
    // total always equals the sum of the lines it prints under.
    core::Decimal printedAmount(const core::Value& value) const;

private:
    QString m_mask;
    std::optional<core::NumberMask> m_numberMask;
    std::optional<int> m_decimals;
    bool m_blankWhenZero;
};

}  // namespace report

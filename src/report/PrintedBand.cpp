#include "PrintedBand.h"

#include "ValueFormatter.h"

#include <QRegularExpression>

#include <variant>

using namespace Qt::StringLiterals;

namespace report {

namespace {

bool isNumber(const core::Value& value)
{
    const auto& storage = value.storage();
    return std::holds_alternative<std::int64_t>(storage) || std::holds_alternative<core::Decimal>(storage)
        || std::holds_alternative<double>(storage);
}

// "00000", "00": a number printed as a code of fixed width, read as text.
bool padsCode(const QString& mask)
{
    return mask.startsWith(u'0') && !mask.contains(u'.') && !mask.contains(u',');
}

// The amount a text prints, when the whole text is one in the pt-BR form: "1.234,56",
// "-0,50", " -1.234,56", "12,50%". The mask it would print with comes along.
std::optional<std::pair<core::Decimal, QString>> printedAmount(const QString& text)
{
    static const QRegularExpression amount(u"^\\s*(-?)\\s*(\\d{1,3}(?:\\.\\d{3})+|\\d+),(\\d+)\\s*(%?)\\s*$"_s);
    const QRegularExpressionMatch match = amount.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString digits = match.captured(1) + QString(match.captured(2)).remove(u'.') + u'.' + match.captured(3);
    const std::optional<core::Decimal> parsed = core::Decimal::parse(digits);
    if (!parsed)
        return std::nullopt;
    const QString mask = u"#,0."_s + QString(match.captured(3).size(), u'0') + match.captured(4);
    return std::pair{*parsed, mask};
}

}  // namespace

PrintedCell printedCell(const Element& element, const QRectF& rect, const QString& text, const core::Value& value,
                        bool fromValue, const ValueFormatter& formatter)
{
    const QString& mask = element.mask;
    PrintedCell cell;
    cell.text = text;
    cell.rect = rect;
    cell.align = element.align;
    cell.bold = element.font.bold;
    cell.heading = element.role == ColumnHeadingRole;
    if (fromValue && isNumber(value) && !padsCode(mask)) {
        cell.type = PrintedCell::Type::Number;
        // The figure as printed: a double is formatted from its 15 significant digits, which
        // may round the last decimal otherwise than the value's exact conversion would.
        const auto printed = printedAmount(text);
        cell.amount = printed ? printed->first : formatter.printedAmount(value);
        cell.mask = mask;
    } else if (fromValue && std::holds_alternative<QDate>(value.storage())) {
        cell.type = PrintedCell::Type::Date;
        cell.date = std::get<QDate>(value.storage());
        cell.mask = mask.isEmpty() ? u"dd/MM/yyyy"_s : mask;
    } else if (const auto amount = printedAmount(text)) {
        cell.type = PrintedCell::Type::Number;
        std::tie(cell.amount, cell.mask) = *amount;
    }
    return cell;
}

}  // namespace report

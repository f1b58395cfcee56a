/*
 * Imports a month of staff categories from the payroll export and writes them into the staff pay
 * lines of a results dataset. read checks that the four export columns exist, keeps the rows whose
 * MESANO equals the month as "MM/YYYY", validates their head count and amount and sorts them by
 * name, descending; apply then removes the month's group-1 lines other than the "3.1" heading,
 * zeroes the first heading's month amount and appends one line per category.
 */
#include "PayrollImport.h"

#include "typed/ParadoxTable.h"

#include "core/Error.h"

#include <QDir>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

// read throws when any of these columns is missing from the file.
const QString Columns[] = {u"MESANO"_s, u"DESCCARGO"_s, u"QTDFUNC"_s, u"VALORMES"_s};

// The heading line of the staff pay group is recognised by this prefix alone.
bool isStaffPayHeading(const QString& name)
{
    return name.startsWith(u"3.1"_s);
}

// A head count or an amount the typed file can hold: a finite number short of the
// thousands of billions; anything else is a damaged or mistyped export.
double plausibleNumber(const core::Dataset& payroll, int row, const QString& field, const QString& path)
{
    // The value is read as a double: NaN, an infinity or a magnitude of 1e12 or more throws,
    // naming the record counted from 1.
    const core::Value value = payroll.value(row, payroll.fieldIndex(field));
    const double number = value.toDouble();
    if (std::isfinite(number) && std::abs(number) < 1e12)
        return number;
    throw core::Error(u"O arquivo \""_s + QDir::toNativeSeparators(path) + u"\" tem, no registro "_s
                      + QString::number(row + 1) + u", campo "_s + field + u", o valor \""_s + value.toString()
                      + u"\", que não é um número válido. Corrija-o na folha de pagamento e gere o arquivo "
                        u"novamente."_s);
}

}  // namespace

std::vector<PayrollCategory> PayrollImport::read(const QString& path, int month, int year)
{
    const core::Dataset payroll = typed::ParadoxTable::read(path);
    for (const QString& column : Columns)
        if (payroll.findField(column) < 0)
            throw core::Error(u"O arquivo \""_s + QDir::toNativeSeparators(path) + u"\" não tem a coluna "_s + column
                              + u": não é a exportação da folha de pagamento para este anexo."_s);
    // Month 3, for instance, gives "03/" followed by the year, matching the export's MESANO text.
    const QString mesano = QString::number(month).rightJustified(2, u'0') + u'/' + QString::number(year);
    const int mesanoField = payroll.fieldIndex(u"MESANO"), name = payroll.fieldIndex(u"DESCCARGO");
    std::vector<PayrollCategory> categories;
    for (int row = 0; row < payroll.totalRowCount(); ++row) {
        // Rows of other months are skipped before any validation, so a bad value there raises
        // nothing.
        if (payroll.value(row, mesanoField).toString() != mesano)
            continue;
        const double count = plausibleNumber(payroll, row, u"QTDFUNC"_s, path);
        const double amount = plausibleNumber(payroll, row, u"VALORMES"_s, path);
        // The head count is rounded to the nearest integer, halves away from zero (12.5 gives 13);
        // the amount is kept with two decimals.
        categories.push_back({payroll.value(row, name).toString(), static_cast<std::int64_t>(std::llround(count)),
                              core::Decimal::fromDouble(amount, 2)});
    }
    // Stable, so categories with equal names keep their order in the file.
    std::stable_sort(categories.begin(), categories.end(),
                     [](const PayrollCategory& a, const PayrollCategory& b) { return a.name > b.name; });
    return categories;
}

void PayrollImport::apply(core::Dataset& table, int month, const std::vector<PayrollCategory>& categories)
{
    // The filter is cleared so that every row of the table is visited and can be deleted.
    table.clearFilter();
    const int mes = table.fieldIndex(u"MES"), grupo = table.fieldIndex(u"GRUPO"), nome = table.fieldIndex(u"NOME"),
              linha = table.fieldIndex(u"LINHA"), quant = table.fieldIndex(u"QUANT"),
              empmes = table.fieldIndex(u"EMPMES");
    const auto staffPay = [&](int row) {
        return table.value(row, mes).toInt() == month && table.value(row, grupo).toInt() == 1;
    };
    table.first();
    bool headingZeroed = false;
    // After deleteRow the loop does not call next(): it reads whatever row then stands at the
    // cursor.
    while (!table.eof()) {
        const int row = table.recNo();
        if (!staffPay(row)) {
            table.next();
        } else if (!isStaffPayHeading(table.value(row, nome).toString())) {
            table.deleteRow();
        } else {
            // Only the first heading met is zeroed; any later one keeps its amount.
            if (!headingZeroed)
                table.setValue(empmes, core::Decimal(0, 2));
            headingZeroed = true;
            table.next();
        }
    }
    // The appended lines are numbered from 3 upwards in the sorted order of the categories.
    int number = 3;
    for (const PayrollCategory& category : categories) {
        table.appendRow();
        table.setValue(mes, month);
        table.setValue(linha, number++);
        table.setValue(grupo, 1);
        table.setValue(nome, category.name);
        table.setValue(quant, category.count);
        table.setValue(empmes, category.amount);
    }
}

}  // namespace veror

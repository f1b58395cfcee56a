#pragma once

#include "core/Dataset.h"
#include "core/Decimal.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace veror {

// A staff category of the payroll system's export "C_ANEXO9.DB" for one month.
struct PayrollCategory {
    QString name;          // DESCCARGO
    std::int64_t count;    // QTDFUNC, head count
    core::Decimal amount;  // VALORMES, amount of the month
};

// The import of the staff categories the payroll system exports into the month's
// staff pay lines (group 1) of the physical-financial results.
class PayrollImport {
public:
    // The categories of `month`/`year` (MESANO "MM/YYYY"), by name in descending order.
    // Throws core::Error with a Portuguese message when the file cannot be read whole
    // or lacks one of the four columns of the export.
    static std::vector<PayrollCategory> read(const QString& path, int month, int year);

    // Replaces the month's staff pay lines by the categories: the line beginning "3.1"
    // stays, with a zero month amount, so that the categories take its place in the
    // group's sums; every other group-1 line of the month goes; one line per category
    // follows, numbered 3, 4, 5... Rows of other groups and months are untouched.
    // The table's filter is cleared.
    static void apply(core::Dataset& table, int month, const std::vector<PayrollCategory>& categories);
};

}  // namespace veror

/*
 * Keeps the month's rows of the physical-financial results file in step with the accounting data.
 * recalcular empties the month and appends the fixed lines and the fund's element lines, priced by
 * PhysicalFinancialLines. RECALCULA_ACUMULADO gives each of the month's rows its year-to-date sum
 * and percentage, then appends fresh group-4 totals. monthRows copies out the month's lines or
 * totals for printing. Each operation opens the file, works on the whole Dataset and writes it all
 * back, so nothing is shared between calls except the file.
 */
#include "PhysicalFinancialResults.h"

#include "main/Period.h"
#include "report/Progress.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;

// Group of the total lines A to H; rows in groups below it are the statement lines the user may
// type over.
constexpr int TotalsGroup = 4;

// Column indexes are looked up once per opened table, so the loops below read cells by index
// rather than by name.
struct Fields {
    int mes, linha, grupo, nome, empmes, empano, perce;

    explicit Fields(const core::Dataset& table)
        : mes(table.fieldIndex(u"MES")), linha(table.fieldIndex(u"LINHA")), grupo(table.fieldIndex(u"GRUPO")),
          nome(table.fieldIndex(u"NOME")), empmes(table.fieldIndex(u"EMPMES")), empano(table.fieldIndex(u"EMPANO")),
          perce(table.fieldIndex(u"PERCE"))
    {}
};

// The cursor advances only when the row stays; after deleteRow the loop tests the row now at the
// cursor again, so no row is skipped.
void deleteRows(core::Dataset& table, const std::function<bool(int row)>& drop)
{
    table.first();
    while (!table.eof()) {
        if (drop(table.recNo()))
            table.deleteRow();
        else
            table.next();
    }
}

// The sum of EMPMES over the rows that `take` accepts.
Decimal sumOfMonth(const core::Dataset& table, const Fields& f, const std::function<bool(int row)>& take)
{
    // An empty selection returns this zero.
    Decimal sum(0, 2);
    for (int row = 0; row < table.totalRowCount(); ++row)
        if (take(row))
            sum += table.value(row, f.empmes).toDecimal();
    return sum;
}

}  // namespace

// basis.amount decides whether the lines count committed or paid amounts.
PhysicalFinancialResults::PhysicalFinancialResults(const PhysicalFinancialBasis& basis, fb::Connection& connection,
                                                   const core::Folders& folders, int month, int year)
    : m_basis(basis), m_lines(connection, basis.amount), m_folders(folders), m_month(month), m_year(year)
{}

typed::TypedFile PhysicalFinancialResults::file() const
{
    return typed::TypedFile(m_basis.file(), m_folders.RETORNA_DIRETORIO(u"D"_s));
}

// Returns true as soon as one row of the month has a group below 4, so a month holding only total
// lines counts as empty.
bool PhysicalFinancialResults::holdsMonthLines(const core::Dataset& table, int month)
{
    const Fields f(table);
    for (int row = 0; row < table.totalRowCount(); ++row)
        if (table.value(row, f.mes).toInt() == month && table.value(row, f.grupo).toInt() < TotalsGroup)
            return true;
    return false;
}

bool PhysicalFinancialResults::hasMonthLines() const
{
    return holdsMonthLines(file().open(), m_month);
}

bool PhysicalFinancialResults::recalcular(core::Prompter& prompter, report::Progress* progress)
{
    const typed::TypedFile mvx9 = file();
    core::Dataset table = mvx9.open();
    // Asks only when the month already has lines; the default is No, and any answer but Yes
    // returns false with the file untouched.
    if (holdsMonthLines(table, m_month)
        && prompter.ask(u"Os dados digitados manualmente desse mês serão perdidos!"_s,
                        u"Deseja realmente recalcular o mês "_s + QString::number(m_month), false, core::Answer::No)
            != core::Answer::Yes)
        return false;
    const Fields f(table);
    // Drops every row of the month, totals included, and writes at once; if an amount query below
    // throws, the file keeps the month with no rows.
    deleteRows(table, [&](int row) { return table.value(row, f.mes).toInt() == m_month; });
    mvx9.write(table);

    // Fixed lines come first and element lines after them, which is the order they are appended
    // and later shown; the progress gets one step per line.
    std::vector<PhysicalFinancialLine> lines = PhysicalFinancialLines::fixedLines();
    const std::vector<PhysicalFinancialLine> elements = m_lines.elementLines();
    lines.insert(lines.end(), elements.begin(), elements.end());
    if (progress)
        progress->start(QString(), static_cast<int>(lines.size()));
    const Period period = Period::of(PeriodRule::Calendar, m_month, m_year);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PhysicalFinancialLine& line = lines[i];
        table.appendRow();
        table.setValue(f.mes, m_month);
        // Every computed line gets LINHA 0, so the later sort on MES;GRUPO;LINHA leaves lines of
        // one group in appended order.
        table.setValue(f.linha, 0);
        table.setValue(f.grupo, line.group);
        table.setValue(f.nome, line.caption);
        table.setValue(f.empmes, line.condition ? m_lines.amount(*line.condition, period) : Decimal(0, 2));
        // EMPANO stays zero until RECALCULA_ACUMULADO fills it.
        table.setValue(f.empano, Decimal(0, 2));
        if (progress)
            progress->step(static_cast<int>(i) + 1);
    }
    mvx9.write(table);
    return true;
}

void PhysicalFinancialResults::RECALCULA_ACUMULADO()
{
    const typed::TypedFile mvx9 = file();
    core::Dataset table = mvx9.open();
    const Fields f(table);
    // Only this month's totals go; other months keep theirs.
    deleteRows(table, [&](int row) {
        return table.value(row, f.mes).toInt() == m_month && table.value(row, f.grupo).toInt() == TotalsGroup;
    });
    // Lines match by caption across groups and months: an imported staff category
    // named like a fixed line adds up with it.
    for (int row = 0; row < table.totalRowCount(); ++row) {
        if (table.value(row, f.mes).toInt() != m_month)
            continue;
        const QString name = table.value(row, f.nome).toString();
        // Year-to-date matches on NOME over months 1 to this one. Example: a caption with 100.00
        // in month 1 and 50.00 in month 2 gets EMPANO 150.00 in month 2 and PERCE 50/150*100 =
        // 33.33.
        const Decimal year = sumOfMonth(table, f, [&](int other) {
            return table.value(other, f.mes).toInt() <= m_month && table.value(other, f.nome).toString() == name;
        });
        const Decimal month = table.value(row, f.empmes).toDecimal();
        // setValue writes to the current row, so the cursor is moved there first.
        table.goTo(row);
        table.setValue(f.empano, year);
        // A zero year-to-date gives 0 rather than a division by zero.
        table.setValue(f.perce, year.isZero() ? 0.0 : month.toDouble() / year.toDouble() * 100);
    }
    // Totals are appended after the loop, so they never receive year-to-date values themselves.
    appendTotals(table);
    mvx9.write(table);
}

// A and B come from the fund's revenue, C/D and G/H sum EMPMES of groups 1 and 3 for the month or
// months up to it, and E/F are always zero. Each value goes to EMPANO.
void PhysicalFinancialResults::appendTotals(core::Dataset& table) const
{
    const Fields f(table);
    const auto groupSum = [&](int group, bool yearToDate) {
        return sumOfMonth(table, f, [&](int row) {
            const int mes = static_cast<int>(table.value(row, f.mes).toInt());
            return table.value(row, f.grupo).toInt() == group && (yearToDate ? mes <= m_month : mes == m_month);
        });
    };
    const std::pair<QString, Decimal> totals[] = {
        {u"A) TOTAL DA RECEITA DO FUNDEF NO MÊS"_s, m_lines.fundRevenue(m_month, m_month)},
        {u"B) TOTAL DA RECEITA DO FUNDEF ACUMULADA NO ANO"_s, m_lines.fundRevenue(1, m_month)},
        {u"C) DESPESAS TOTAIS COM REMUNERAÇÃO DO MAGISTÉRIO NO MÊS"_s, groupSum(1, false)},
        {u"D) DESPESAS TOTAIS COM REMUNERAÇÃO DO MAGISTÉRIO NO ANO"_s, groupSum(1, true)},
        {u"E) DESPESAS TOTAIS COM CAPAC.DE PROFESSORES LEIGOS NO MÊS"_s, Decimal(0, 2)},
        {u"F) DESPESAS TOTAIS COM CAPAC.DE PROFESSORES LEIGOS NO ANO"_s, Decimal(0, 2)},
        {u"G) DESPESAS TOTAIS COM OUTRAS AÇÕES DO ENS. FUND. NO MÊS "_s, groupSum(3, false)},
        {u"H) DESPESAS TOTAIS COM OUTRAS AÇÕES DO ENS. FUND. NO ANO"_s, groupSum(3, true)},
    };
    // LINHA runs 1 to 8 so the sort keeps A to H in order.
    int linha = 0;
    for (const auto& [caption, value] : totals) {
        table.appendRow();
        table.setValue(f.mes, m_month);
        table.setValue(f.linha, ++linha);
        table.setValue(f.grupo, TotalsGroup);
        table.setValue(f.nome, caption);
        table.setValue(f.empano, value);
    }
}

// Copies matching rows field by field into an empty table of the same file; with totals only group
// 4 is taken, otherwise groups below 4.
core::Dataset PhysicalFinancialResults::monthRows(bool totals) const
{
    const core::Dataset table = file().open();
    const Fields f(table);
    core::Dataset rows = file().emptyTable();
    for (int row = 0; row < table.totalRowCount(); ++row) {
        const std::int64_t grupo = table.value(row, f.grupo).toInt();
        if (table.value(row, f.mes).toInt() != m_month || (totals ? grupo != TotalsGroup : grupo >= TotalsGroup))
            continue;
        rows.appendRow();
        for (int field = 0; field < table.fieldCount(); ++field)
            rows.setValue(field, table.value(row, field));
    }
    rows.sortBy(u"MES;GRUPO;LINHA");
    // The caller receives the cursor on the first row.
    rows.first();
    return rows;
}

core::Dataset PhysicalFinancialResults::monthLines() const
{
    return monthRows(false);
}

core::Dataset PhysicalFinancialResults::monthTotals() const
{
    return monthRows(true);
}

}  // namespace veror

/*
 * Drives the physical-financial statement window and its report. compute makes sure the month has
 * lines (recomputing when it has none), refreshes the year-to-date amounts and copies the month's
 * lines and totals from the results object. bind sums the lines by group and overall for the
 * percentages, fills the captions from the basis and the total lines A to H with their ratios, and
 * hands the lines to the report.
 */
#include "PhysicalFinancialForm.h"

#include "PhysicalFinancialWindow.h"

#include "core/DataModule.h"
#include "core/NumberMask.h"
#include "main/ReportBinding.h"

#include <map>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;

// The second section of the mask formats negative amounts with a leading minus.
const QString MoneyMask = u"#,0.00;-#,0.00"_s;

// 100 × month ÷ year, "0,00" when the year adds up to nothing.
QString share(const Decimal& month, const Decimal& year)
{
    // Computed in double; a year that sums to zero gives "0,00" instead of a division by zero.
    return core::formatFloat(u"#,0.00"_s, year.isZero() ? 0.0 : month.toDouble() * 100 / year.toDouble());
}

}  // namespace

PhysicalFinancialForm::PhysicalFinancialForm(const StatementInfo& info, const PhysicalFinancialBasis& basis,
                                             StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_basis(basis),
      m_results(basis, services.dm.Conexao(), services.dm.folders(), context.month, context.year),
      m_lines(m_results.file().emptyTable()), m_totals(m_results.file().emptyTable())
{}

void PhysicalFinancialForm::compute()
{
    // Recomputes only a month without lines, but always refreshes the accumulated amounts before
    // the datasets are copied.
    if (!m_results.hasMonthLines())
        m_results.recalcular(services().prompter, services().progress);
    m_results.RECALCULA_ACUMULADO();
    m_lines = m_results.monthLines();
    m_totals = m_results.monthTotals();
}

void PhysicalFinancialForm::btncalcularClick()
{
    // recalcular returns false when the question is declined, and then nothing is shown.
    if (m_results.recalcular(services().prompter, services().progress))
        SpeedButton1Click();
}

void PhysicalFinancialForm::prepareTyping()
{
    if (!m_results.hasMonthLines())
        SpeedButton1Click();
}

void PhysicalFinancialForm::showModal(QWidget* parent)
{
    PhysicalFinancialWindow window(*this, parent);
    window.exec();
}

void PhysicalFinancialForm::bind(ReportBinding& report)
{
    report.setText(u"anexo"_s, m_basis.annexMark);
    report.setText(u"valorTitulo"_s, m_basis.valueHeading);
    report.setText(u"baseTitulo"_s, m_basis.basisHeading);
    report.setText(u"tituloTotais2"_s, m_basis.totalsTitleLine);

    // The group's sums, by group, for its subtotal's percentage.
    std::map<std::int64_t, std::pair<Decimal, Decimal>> groups;
    Decimal month(0, 2), year(0, 2);
    const int grupo = m_lines.fieldIndex(u"GRUPO"), empmes = m_lines.fieldIndex(u"EMPMES"),
              empano = m_lines.fieldIndex(u"EMPANO");
    // try_emplace starts a new group at zero. For example two group-1 rows of 100/400 and 50/100
    // leave group 1 at 150/500, so its subtotal prints "30,00".
    for (int row = 0; row < m_lines.totalRowCount(); ++row) {
        auto& [groupMonth, groupYear] =
            groups.try_emplace(m_lines.value(row, grupo).toInt(), Decimal(0, 2), Decimal(0, 2)).first->second;
        groupMonth += m_lines.value(row, empmes).toDecimal();
        groupYear += m_lines.value(row, empano).toDecimal();
        month += m_lines.value(row, empmes).toDecimal();
        year += m_lines.value(row, empano).toDecimal();
    }
    // The map is copied into the hook so that it outlives this call; a row whose group is not in
    // it keeps its own text.
    report.onBeforePrint(u"percSubtotal"_s, [groups](report::ElementPrint& print) {
        if (const auto found = groups.find(print.row.value(u"GRUPO").toInt()); found != groups.end())
            print.text = share(found->second.first, found->second.second);
    });
    report.setText(u"percTotal"_s, share(month, year));
    bindTotals(report);
    report.addTable(u"qrMVX9"_s, m_lines);
}

void PhysicalFinancialForm::bindTotals(ReportBinding& report) const
{
    // Lines A to H, in the order their running number gives them.
    std::vector<Decimal> values;
    // Each total row i prints into the labels totalN and valorTotalN, with N = i + 1.
    const int nome = m_totals.fieldIndex(u"NOME"), empano = m_totals.fieldIndex(u"EMPANO");
    for (int row = 0; row < m_totals.totalRowCount(); ++row) {
        const QString line = QString::number(row + 1);
        report.setText(u"total"_s + line, m_totals.value(row, nome).toString());
        report.setText(u"valorTotal"_s + line, core::formatFloat(MoneyMask, m_totals.value(row, empano).toDecimal()));
        values.push_back(m_totals.value(row, empano).toDecimal());
    }
    // With fewer than eight total lines the totals print but no ratio does.
    if (values.size() < 8)
        return;
    const auto ratio = [](const QString& caption, const Decimal& part, const Decimal& whole) {
        // Callers divide only by A or B after checking that it is not zero.
        return caption + core::formatFloat(u"#,0.00"_s, part.toDouble() * 100 / whole.toDouble());
    };
    // The references stay valid because values is not changed after this point.
    const Decimal &a = values[0], &b = values[1];
    if (!a.isZero()) {
        report.setText(u"CA"_s, ratio(u"C/A = "_s, values[2], a));
        report.setText(u"EA"_s, ratio(u"E/A = "_s, values[4], a));
        report.setText(u"GA"_s, ratio(u"G/A = "_s, values[6], a));
    }
    if (!b.isZero()) {
        report.setText(u"DB"_s, ratio(u"D/B = "_s, values[3], b));
        report.setText(u"FB"_s, ratio(u"F/B = "_s, values[5], b));
        report.setText(u"HB"_s, ratio(u"H/B = "_s, values[7], b));
    }
}

}  // namespace veror

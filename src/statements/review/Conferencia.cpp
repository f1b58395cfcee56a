/*
 * compute asks reviewStatements for the month's review, keeps it, and turns each check into one
 * row of the conferencias dataset. bind hands that table to the report, writes each minimum into
 * its own numbered text elements, and joins the warnings and notes into the single avisos text.
 * bind reads the kept review, so compute runs first. resultText and minimumText supply the words
 * printed for a check and for a minimum.
 */
#include "Conferencia.h"

#include "main/ReportBinding.h"

#include "core/NumberMask.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

std::vector<core::FieldDef> conferenciaFields()
{
    return {
        {u"DESCRICAO"_s, FieldType::String, 120},  {u"DEMONSTRATIVO_A"_s, FieldType::String, 40},
        {u"VALOR_A"_s, FieldType::Decimal, 15, 2}, {u"DEMONSTRATIVO_B"_s, FieldType::String, 40},
        {u"VALOR_B"_s, FieldType::Decimal, 15, 2}, {u"DIFERENCA"_s, FieldType::Decimal, 15, 2},
        {u"RESULTADO"_s, FieldType::String, 10},
    };
}

// Thousands separator and two decimals, with a leading minus for negatives.
const QString Money = u"#,0.00;-#,0.00"_s;

// The element names of the minimums' rows: "minimo1Base", "minimo2Aplicado"...
QString minimumElement(int index, const QString& column)
{
    // The index counts from 0 and the element number from 1, so index 0 with "Base" gives
    // "minimo1Base".
    return u"minimo%1%2"_s.arg(index + 1).arg(column);
}

}  // namespace

const StatementInfo Conferencia::Info = {.form = u"Conferencia"_s,
                                         .layout = u":/layouts/conferencia.json"_s,
                                         .name = u"Conferência"_s,
                                         .period = PeriodRule::Calendar,
                                         .groupNameAsEntity = false};

Conferencia::Conferencia(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_conferencias(u"conferencias"_s, conferenciaFields())
{}

QString Conferencia::resultText(bool agrees)
{
    return agrees ? u"confere"_s : u"DIVERGE"_s;
}

QString Conferencia::minimumText(bool meets)
{
    return meets ? u"atende"_s : u"NÃO ATENDE"_s;
}

void Conferencia::compute()
{
    // Only the exact text "Sim" turns on the annual checks; any other text, including an empty
    // one, passes false.
    m_review = reviewStatements(services(), context(), context().option == u"Sim"_s);
    m_conferencias.emptyTable();
    for (const StatementCheck& check : m_review.checks) {
        m_conferencias.appendRow();
        m_conferencias.setValue(u"DESCRICAO", check.description);
        m_conferencias.setValue(u"DEMONSTRATIVO_A", check.first.source);
        m_conferencias.setValue(u"VALOR_A", check.first.amount);
        m_conferencias.setValue(u"DEMONSTRATIVO_B", check.second.source);
        m_conferencias.setValue(u"VALOR_B", check.second.amount);
        // First minus second, so a negative value means the second statement prints more;
        // RESULTADO says "confere" only when it is exactly zero.
        m_conferencias.setValue(u"DIFERENCA", check.difference());
        m_conferencias.setValue(u"RESULTADO", resultText(check.agrees()));
    }
    m_conferencias.first();
}

void Conferencia::bindMinimums(ReportBinding& report) const
{
    // One set of six elements per minimum, numbered from 1 in the review's order.
    for (int i = 0; i < static_cast<int>(m_review.minimums.size()); ++i) {
        const MinimumApplication& minimum = m_review.minimums[i];
        report.setText(minimumElement(i, u"Descricao"_s), minimum.description);
        report.setText(minimumElement(i, u"Base"_s), core::formatFloat(Money, minimum.base));
        report.setText(minimumElement(i, u"Aplicado"_s), core::formatFloat(Money, minimum.applied));
        // percent() already rounds to two decimals, so the mask only adds separators before " %"
        // is appended.
        report.setText(minimumElement(i, u"Percentual"_s), core::formatFloat(Money, minimum.percent()) + u" %"_s);
        // minimumPercent is an int, so ",00" is added by hand: 25 prints "25,00 %".
        report.setText(minimumElement(i, u"Minimo"_s), QString::number(minimum.minimumPercent) + u",00 %"_s);
        report.setText(minimumElement(i, u"Resultado"_s), minimumText(minimum.meets()));
    }
}

void Conferencia::bind(ReportBinding& report)
{
    report.addTable(u"conferencias"_s, m_conferencias);
    bindMinimums(report);
    // Warnings come before notes, one per line; with neither, avisos is set to an empty text.
    QStringList lines;
    for (const QString& warning : m_review.warnings)
        lines << u"ATENÇÃO: "_s + warning;
    for (const QString& note : m_review.notes)
        lines << u"Nota: "_s + note;
    report.setText(u"avisos"_s, lines.join(u'\n'));
}

}  // namespace veror

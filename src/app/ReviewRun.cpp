/*
 * Produces the month's conferência through the PDF sink and prints its results. runReview names
 * the file CONFERENCIA-MM.pdf, runs the check, and on success writes one line per check, minimum,
 * warning and note to the standard output. As with statements, the sink's written count tells
 * whether the page was produced.
 */
#include "ReviewRun.h"

#include "PdfSink.h"

#include "core/AppException.h"
#include "core/NumberMask.h"
#include "statements/review/Conferencia.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

QString money(const core::Decimal& amount)
{
    return core::formatFloat(u"#,0.00;-#,0.00"_s, amount);
}

}  // namespace

QStringList reviewLines(const veror::MonthReview& review)
{
    QStringList lines;
    for (const veror::StatementCheck& check : review.checks)
        lines << u"%1: %2: %3 %4; %5 %6; diferença %7"_s.arg(
            veror::Conferencia::resultText(check.agrees()), check.description, check.first.source,
            money(check.first.amount), check.second.source, money(check.second.amount), money(check.difference()));
    for (const veror::MinimumApplication& minimum : review.minimums)
        lines << u"%1: %2: base %3; aplicado %4; %5 % (mínimo %6 %)"_s.arg(
            veror::Conferencia::minimumText(minimum.meets()), minimum.description, money(minimum.base),
            money(minimum.applied), money(minimum.percent()), QString::number(minimum.minimumPercent));
    for (const QString& warning : review.warnings)
        lines << u"ATENÇÃO: "_s + warning;
    for (const QString& note : review.notes)
        lines << u"Nota: "_s + note;
    return lines;
}

std::optional<bool> runReview(veror::StatementServices& services, PdfSink& sink, core::AppException& handler,
                              veror::RunContext context, bool annualAnyway)
{
    // The option is "Sim" only when the annual statement is forced, otherwise empty. Any
    // observation the caller's context held is dropped, which touches only this copy of the
    // context.
    context.option = annualAnyway ? u"Sim"_s : QString();
    context.observation.clear();
    // The month is padded to two digits: month 3 gives CONFERENCIA-03.pdf.
    sink.setFileName(u"CONFERENCIA-%1.pdf"_s.arg(context.month, 2, 10, QChar(u'0')));
    const int before = sink.written();
    veror::Conferencia conferencia(services, context);
    try {
        conferencia.SpeedButton1Click();
    } catch (const std::exception& e) {
        handler.handle(e);
    }
    // A thrown error has already gone to the handler, and a run that wrote nothing returns no
    // verdict, so the caller can tell a missing page from a divergence.
    if (sink.written() == before) {
        QTextStream(stderr) << u"Não gerado: Conferência dos demonstrativos"_s << u'\n';
        return std::nullopt;
    }
    QTextStream out(stdout);
    for (const QString& line : reviewLines(conferencia.review()))
        out << line << u'\n';
    return conferencia.review().allAgree();
}

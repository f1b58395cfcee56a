#pragma once

#include "main/RunContext.h"

#include <QStringList>

#include <optional>

namespace core {
class AppException;
}
namespace veror {
struct MonthReview;
struct StatementServices;
}  // namespace veror
class PdfSink;

// The conferência of a batch run: DIR/CONFERENCIA-MM.pdf through the frame of every
// statement, and one line per check on the standard output. True when every check
// agrees, false when one diverges, nothing when the page could not be produced (the
// error has gone to the handler).
std::optional<bool> runReview(veror::StatementServices& services, PdfSink& sink, core::AppException& handler,
                              veror::RunContext context, bool annualAnyway);

// The lines a review prints: the checks, the minimums and the warnings.
QStringList reviewLines(const veror::MonthReview& review);

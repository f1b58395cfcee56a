#pragma once

#include "core/Decimal.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace veror {

// A figure as a statement prints it, with the statement's code and the column or line
// it comes from ("TC-02 Total Geral").
struct PrintedFigure {
    QString source;
    core::Decimal amount{0, 2};
};

// Two statements that must print the same amount.
struct StatementCheck {
    QString description;
    PrintedFigure first;
    PrintedFigure second;

    core::Decimal difference() const { return first.amount - second.amount; }
    bool agrees() const { return difference().isZero(); }
};

// A constitutional minimum: what was applied against the share of its base the law asks.
struct MinimumApplication {
    QString description;
    core::Decimal base{0, 2};
    core::Decimal applied{0, 2};
    int minimumPercent = 0;

    // applied / base in percent, two decimals; 0 without a base (as the statements print it).
    core::Decimal percent() const;
    bool meets() const;
};

// The month's statements checked against each other: the checks, the minimums, the
// warnings (bank accounts below zero) and the notes (checks left out, and why).
struct MonthReview {
    std::vector<StatementCheck> checks;
    std::vector<MinimumApplication> minimums;
    QStringList warnings;
    QStringList notes;

    bool allAgree() const;
};

}  // namespace veror

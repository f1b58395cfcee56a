#pragma once

#include <QString>

#include <optional>

// The files a batch run makes of each statement: the PDF, the spreadsheet or both.
struct OutputFormats {
    bool pdf = true;
    bool xlsx = false;

    // "pdf", "xlsx", "pdf,xlsx" (in any order, any case); nothing for anything else.
    static std::optional<OutputFormats> parse(const QString& text);
};

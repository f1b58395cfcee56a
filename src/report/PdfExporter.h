#pragma once

#include "Page.h"

#include <QString>

#include <vector>

namespace report {

// Writes laid-out pages to a PDF file: fonts embedded, text selectable, one PDF page
// per page (each with its own size and orientation). Throws core::Error with the
// path when the file cannot be written.
class PdfExporter {
public:
    static void write(const std::vector<Page>& pages, const QString& path, const QString& title);
};

}  // namespace report

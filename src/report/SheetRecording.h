#pragma once

#include "PrintedBand.h"
#include "XlsxExporter.h"

#include <vector>

namespace report {

// The bands of a report kept as they were laid out, for a spreadsheet written later:
// the preview's "Exportar planilha", which holds the whole report anyway.
class SheetRecording : public PrintedBandListener {
public:
    explicit SheetRecording(ReportLayout layout) : m_layout(std::move(layout)) {}

    void printed(const PrintedBand& band) override { m_bands.push_back(band); }
    // Throws core::Error when the file cannot be written.
    void write(const QString& path, const QString& title) const { XlsxExporter::write(m_bands, m_layout, path, title); }

private:
    ReportLayout m_layout;
    std::vector<PrintedBand> m_bands;
};

}  // namespace report

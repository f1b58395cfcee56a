#pragma once

#include "BandRenderer_p.h"

#include <QBuffer>
#include <QByteArray>
#include <QTemporaryFile>

#include <vector>

namespace report {

// The laid-out bands of a report between layout and output, kept in a temporary file.
// "Página N de M" needs the page count before the first page is drawn, and the count is
// known only once every band is laid out; held in memory, the bands of a thousand-page
// statement would take hundreds of megabytes. Written once in print order, read back
// mostly in the same order (a group header repeated on the pages its group continues
// on is read again), by this process only: the records are the raw bytes of plain
// structs. Falls back to memory when no temporary file can be made.
class BandSpool {
public:
    BandSpool();

    void append(const LaidBand& band);
    // The band appended index-th (from 0).
    LaidBand read(int index);

private:
    QTemporaryFile m_file;
    QBuffer m_memory;
    QIODevice* m_device = nullptr;
    std::vector<qint64> m_offsets;      // where each band's record starts
    std::vector<qint64> m_recordSizes;  // and its length
    bool m_atEnd = true;                // the device stands where the next band goes
    QByteArray m_record;                // the band being written or read
    std::vector<Font> m_fonts;          // the spool names a text's font by its index here
};

}  // namespace report

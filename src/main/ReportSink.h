#pragma once

#include "RunContext.h"

#include "report/Page.h"

#include <QString>

#include <vector>

namespace veror {

// Where a statement's laid-out pages go: the preview or the printer in the window, a
// PDF file in batch runs, a list in tests.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // `name` identifies the statement ("Anexo 01"), for window titles and file names.
    virtual void deliver(const QString& name, std::vector<report::Page> pages, const RunContext& context) = 0;
};

}  // namespace veror

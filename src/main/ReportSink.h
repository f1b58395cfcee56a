#pragma once

#include "RunContext.h"

#include "report/Page.h"
#include "report/ReportRun.h"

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
    // The frame hands over the bound report. An output that writes pages as they come
    // takes them one at a time; the others take them whole, as laid out here.
    virtual void print(const QString& name, report::ReportRun& report, const RunContext& context)
    {
        deliver(name, report.pages(), context);
    }
};

}  // namespace veror

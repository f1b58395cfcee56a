#pragma once

#include "main/ReportSink.h"

class QWidget;

// The window's output: the preview when the settings ask for it, otherwise the default
// printer with the configured copies.
class ScreenSink : public veror::ReportSink {
public:
    void setParent(QWidget* parent) { m_parent = parent; }
    void deliver(const QString& name, std::vector<report::Page> pages, const veror::RunContext& context) override;

private:
    QWidget* m_parent = nullptr;
};

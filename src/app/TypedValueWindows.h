#pragma once

#include "main/StatementRunner.h"

class QWidget;

namespace core {
class AppException;
class DataModule;
class Prompter;
}  // namespace core

// The typed-value windows as the main window opens them: Anexos 06 and 24 edited (or
// only prepared) before their statements, annexes 08 and 09 of IN 14 edited on request.
class TypedValueWindows : public veror::TypedValuesWindows {
public:
    TypedValueWindows(core::DataModule& dm, core::Prompter& prompter, core::AppException& handler)
        : m_dm(dm), m_prompter(prompter), m_handler(handler)
    {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void editXml(const QString& annex, const veror::RunContext& context, bool edit) override;
    void editIn14(const QString& annex, int year, int month) override;

private:
    core::DataModule& m_dm;
    core::Prompter& m_prompter;
    core::AppException& m_handler;
    QWidget* m_parent = nullptr;
};

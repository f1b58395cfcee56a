#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

#include <vector>

namespace veror {

// The health expense statements of IN 14 (annexes XIII to XVI): what the municipality
// spent on public health with its own resources, one statement per question the court
// asks (what was executed, what was paid, which restos a pagar were paid and from
// which account, which were left at 31 December). Each one is a single query into
// QREMPENHOS over the calendar month; the parameters a statement's SQL names are bound
// from the period and the vínculo:
//   :INICIO      first day of the month
//   :FIM         last day of the month (for the installed procedures, which take dates)
//   :DIASEGUINTE the day after it, the open end of a half-open period
//   :VINGRUPO, :VINCODIGO the vínculo group and code as typed, without surrounding blanks
class HealthExpenseForm : public AnnexForm {
public:
    const core::Dataset& QREMPENHOS() const { return m_qrEmpenhos; }
    void compute() override;

protected:
    HealthExpenseForm(const StatementInfo& info, QString sql, std::vector<core::FieldDef> fields,
                      StatementServices& services, const RunContext& context);

    void bind(ReportBinding& report) override;
    core::Dataset& qrEmpenhos() { return m_qrEmpenhos; }
    // The year from which the court no longer asks for the resource (and date) columns.
    bool hidesResourceColumns() const { return year() > 2005; }

private:
    QString m_sql;
    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

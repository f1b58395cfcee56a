#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

#include <QString>

namespace veror {

// What the annual asset statements (Anexos 22, 23, 24, 25 and 38) share: one result
// table printed line by line under a grand total, signed by the mayor and the
// accountant only (these statements have no expense-ordering officer).
class AssetRegister : public AnnexForm {
public:
    // The lines of the statement, in print order (exposed for the tests).
    const core::Dataset& lines() const { return m_lines; }

protected:
    AssetRegister(const StatementInfo& info, StatementServices& services, const RunContext& context,
                  core::Dataset lines);

    core::Dataset& lines() { return m_lines; }

    // Fills the lines from one of the installed procedures that take the vínculo as
    // IN_VINGRUPO and IN_VINCODIGO (an empty text selects every binding).
    void readProcedure(const QString& procedure);

    // Hides the footer of a group when the group holds a single line: its total would
    // only repeat that line.
    void totalOnlyGroupsOfSeveralLines(ReportBinding& report, const QString& footer, const QString& field);

    void bind(ReportBinding& report) override;

private:
    core::Dataset m_lines;
};

}  // namespace veror

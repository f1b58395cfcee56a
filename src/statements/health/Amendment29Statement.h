#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

#include <vector>

namespace fb {
class Query;
}

namespace veror {

// The amendment-29 health statements (Anexos 02, 03 and 04 SD, up to 2004): lists of the
// health payments or commitments of the reference month, one line each, with a grand
// total, for the follow-up of the constitutional minimum in health.
//
// Their shared frame: the month starts on its first day, in January on the 2nd (1
// January holds the opening entries, which are no payment nor commitment of the year);
// the entity line always shows the entity, because these lists ignore the vínculo;
// the city and today's long date stand over the mayor's and the accountant's
// signatures. Each statement gives its query over the period; the frame runs it into
// `qrEmpenhos`, the table its layout prints.
class Amendment29Statement : public AnnexForm {
public:
    // One row per line, in print order (exposed for the tests).
    const core::Dataset& qrEmpenhos() const { return m_qrEmpenhos; }
    void compute() final;

protected:
    // A statement of the page: its class name, built-in layout and window name.
    static StatementInfo frame(const QString& form, const QString& layout, const QString& name);

    // fields: the columns of the statement's query.
    Amendment29Statement(const StatementInfo& info, std::vector<core::FieldDef> fields, StatementServices& services,
                         const RunContext& context);

    // The statement's query and the binding of its period parameters.
    virtual QString sql() const = 0;
    virtual void bindPeriod(fb::Query& query) const = 0;
    // Hooks of the statement's own on the printed lines.
    virtual void bindLines(ReportBinding& report) const;

private:
    void bind(ReportBinding& report) final;

    core::Dataset m_qrEmpenhos;
};

}  // namespace veror

#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 06 - Rol de Contratos, Licitações, Justificativas de Dispensas ou
// Inexigibilidade: what the forms of every year share. The roll lists the commitments
// of the month that come from a tender, a contract, a waiver or an unenforceability,
// one line each (process, modality, tender number and date, contract number and dates,
// contractor, object, value), under the legend of the modality codes, with the city,
// today's date and the mayor's and the accountant's signatures.
//
// The years differ only in where the lines come from: up to 2008 the commitments
// themselves, from 2009 the typed values the user may have corrected
// ("MVIN13TC06.XML"). Both fill a table with the columns of that file, which the one
// layout prints (pipeline "licitacoes").
class ContractsAndTenders : public AnnexForm {
public:
    // The roll's lines, in print order (exposed for the tests).
    const core::Dataset& lines() const { return m_lines; }

protected:
    // `listsPregao`: whether the legend explains the code "PR", which only the typed
    // values (from 2009) give.
    ContractsAndTenders(const StatementInfo& info, StatementServices& services, const RunContext& context,
                        core::Dataset lines, bool listsPregao);

    core::Dataset& mutableLines() { return m_lines; }

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_lines;
    bool m_listsPregao;
};

}  // namespace veror

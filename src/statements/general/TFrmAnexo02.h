#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

#include <map>

namespace veror {

// Anexo 02 - Demonstrativo Analítico da Conta Bancos: every bank account of the
// entity (chart groups 311 and 312) with its balance at the end of the month, the sum
// of its cash movements of the year up to that month, grouped by the four-digit chart
// group with a total per group and a grand total.
//
// Reads from the run: the answer to "print zero balances?" in `option` ("Não" leaves
// accounts with a zero balance out, any other answer prints them) and the ordering
// setting `tc02Ordem`.
class TFrmAnexo02 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo02(StatementServices& services, const RunContext& context);

    // The ORDER BY column list of an ordering setting: 0 group and accounting code,
    // 1 group and account number, 2 group, bank and account number, other values the
    // group alone.
    static QString orderColumns(int tc02Ordem);

    // One row per bank account, in print order (exposed for the tests).
    const core::Dataset& qrAnalitico() const { return m_qrAnalitico; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;
    QString analiticoSql(const QString& vinculoCondition) const;
    // `ppVariable1`: the account's position in the whole result, 1 for the first row.
    std::map<QString, int> rowNumbersByAccount() const;

    core::Dataset m_qrAnalitico;
};

}  // namespace veror
